#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/panel.h"

namespace merrodale {
class Text;
}

namespace merrodale::kit {

/// The colours of plates. Text is dark and plain on the last three, and white and outlined on the others.
enum Tone { kGreen, kBlue, kGold, kRed, kPurple, kPink, kTeal, kOrange, kIndigo, kGrey, kNavy, kPaper, kWhite, kLilac };

struct Swatch {
    Color top;
    Color bottom;
    Color lip;
    Color dark;  // outlines the text on it; on a light plate, the colour of captions
};

constexpr Swatch Hexes(unsigned top, unsigned bottom, unsigned lip, unsigned dark) {
    return {Color::Hex(top), Color::Hex(bottom), Color::Hex(lip), Color::Hex(dark)};
}

constexpr bool IsLight(Tone tone) {
    return tone >= kPaper;
}

enum class Finish { kButton, kCard, kFrame, kPill, kBarFill, kFlat };

/// Everything that gives the kit its look. Elements take it from the nearest Skin above them as they are built.
struct Theme {
    static const Theme& Standard();
    static const Theme& Of(const Node& node);

    PanelStyle StyleOf(Tone tone, Finish finish, float radius) const;

    std::array<Swatch, kLilac + 1> swatches;  // by tone
    Color ink;
    Color paperText;
    Color dimming;
    Color pageTop;  // the ground of a full page
    Color pageBottom;
    std::optional<Tone> frameTone = {};  // for every frame, whatever its header asks for
};

/// Dresses whatever is built beneath its node from now on in another theme.
class Skin : public Component {
public:
    explicit Skin(Theme theme) : theme(std::move(theme)) {}

    const Theme theme;
};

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
