#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/panel.h"

namespace merrodale {
class Text;
}

namespace merrodale::kit {

/// The colours of plates. Text is dark and plain on the last three, and white and outlined on the others.
enum Tone { kGreen, kBlue, kGold, kRed, kPurple, kPink, kTeal, kOrange, kIndigo, kGrey, kNavy, kPaper, kWhite, kLilac };

constexpr Color kInk = Color::Hex(0x252350);
constexpr Color kDimming = Color::Hex(0x16143A, 0.68f);

struct Swatch {
    Color top;
    Color bottom;
    Color lip;
    Color dark;  // outlines the text on it; on a light plate, the colour of captions
};

const Swatch& SwatchOf(Tone tone);
constexpr bool IsLight(Tone tone) {
    return tone >= kPaper;
}

enum class Finish { kButton, kCard, kFrame, kPill, kBarFill, kFlat };

PanelStyle StyleOf(Tone tone, Finish finish, float radius);

/// A coloured background that the texts on it take their colours from.
class Plate : public Component {
public:
    /// The tone of the nearest plate at or above the node. The world counts as dark.
    static Tone ToneUnder(const Node& node);

    Plate(Panel& panel, Tone tone, Finish finish, float radius);

    /// Repaints the plate and its texts, as for a card that shows a rarity.
    void SetTone(Tone value);
    Tone GetTone() const { return tone; }

private:
    Panel& panel;
    Tone tone;
    Finish finish;
};

/// Colours a text for its role and for the plate that it lies on.
class Ink : public Component {
public:
    enum class Role { kPlain, kMuted, kGain, kGolden, kOutlined };

    Ink(Text& text, Role role) : text(text), role(role) {}

    void Apply();

private:
    Text& text;
    Role role;
};

}  // namespace merrodale::kit
