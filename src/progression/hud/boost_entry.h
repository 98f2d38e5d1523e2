#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace merrodale {

class ClipPlayer;
class Clock;
class Text;
struct MoneyUpData;

/// A menu's way to its double-income boost. It counts a running boost down, and calls for attention with a bubble in
/// the first seconds of every minute.
class BoostEntry : public Component {
public:
    using Record = std::function<const MoneyUpData&()>;

    BoostEntry(const Clock& clock, Record boost) : clock(clock), boost(std::move(boost)) {}

    void OnEnable() override { CheckMoneyUpCountDown(); }
    void CheckMoneyUpCountDown();

    Node* objMoneyUpCountDown = nullptr;
    Text* textMoneyUpCountDown = nullptr;
    ClipPlayer* animationMoneyUp = nullptr;  // the bubble

private:
    const Clock& clock;
    Record boost;
    bool isCalling = false;
};

}  // namespace merrodale
