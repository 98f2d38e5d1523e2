#pragma once

#include <array>

#include "engine/scene/component.h"

namespace merrodale {

class Image;

/// The bubble over a figure's head. It shows a chosen emoji for a while, or random ones from time to time.
class ZoneRoleEmoji : public Component {
public:
    static constexpr std::array emojiRes{"emoji_happy", "emoji_love",  "emoji_cool",
                                         "emoji_angry", "emoji_laugh", "emoji_wow"};
    static constexpr int kHappy = 0;
    static constexpr int kAngry = 3;
    static constexpr int kAnyEmoji = -1;

    /// Adds a hidden bubble at head height above `figure`.
    static ZoneRoleEmoji& AddTo(Node& figure, bool randomEmoji);

    /// An index outside `emojiRes` takes a random one. With no seconds it stays until it is closed.
    void SetEmoji(int index, float seconds);
    void CloseEmoji();
    bool IsShow() const;

    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    bool randomEmoji = false;
    /// Seconds between two random emojis, and seconds that one stays.
    std::array<float, 2> intervalRange{8, 30};
    std::array<float, 2> duringRange{2, 3};

private:
    void DrawInterval();

    Node* bubble = nullptr;
    Image* emojiImg = nullptr;
    float interval = 0;
    float during = 0;
};

}  // namespace merrodale
