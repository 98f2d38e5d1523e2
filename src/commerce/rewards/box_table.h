#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/named_enum.h"

namespace merrodale {

class Archive;
class AssetLibrary;

/// What a box holds: two manager draws and a third item, or whatever one draw of clips or administrators gives.
NAMED_ENUM(BoxContents, Managers, Clips, Administrators);

/// One kind of box: what it holds, how it looks, and what opening it counts towards.
struct BoxObject {
    struct Range {
        int Min = 0;
        int Max = 0;

        void Serialize(Archive& archive);
    };

    std::vector<std::string> BoxIds;
    BoxContents Contents = BoxContents::Managers;

    std::string ManagerGroup;
    Range Cards;  // in each of the first two items
    /// The third item: with a chance of one in three more cards, if there is a range for them; otherwise diamonds, if
    /// there is a range for them; otherwise hire cards or seconds of income, with equal chances.
    Range BonusCards;
    Range Diamonds;
    Range HireCards;
    int CoinSeconds = 0;

    std::string Model;
    std::string OpeningClip;
    std::string LoopClip;
    std::string PassTask;
    std::string WestWorldEvent;

    void Serialize(Archive& archive);
};

/// Every kind of box.
class BoxTable {
public:
    explicit BoxTable(const AssetLibrary& assets);

    /// Null for an id that is no box.
    const BoxObject* Find(std::string_view boxId) const;
    /// For its looks, which even an id that is no box needs.
    const BoxObject& FindOrPlainest(std::string_view boxId) const;

private:
    std::vector<BoxObject> boxes;
};

}  // namespace merrodale
