/*
 * Turns a tone and a finish into panel styles, and a text's role into its colours. Theme::Of finds
 * the theme for a node, Plate styles a panel from it and remembers the tone, and Ink looks up the
 * nearest Plate to colour its text. Colours are written when a component is built or told to
 * change, not looked up again on each frame, so a plate has to be in place before the texts on it
 * are inked.
 */
#include "ui/kit/theme.h"

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace merrodale::kit {
namespace {

// Indexed by Tone, so the rows must keep the order of the enum. A new tone needs a row here, and
// its place matters: IsLight counts everything from kPaper on as light.
constexpr std::array kSwatches{
    Hexes(0xA6EE45, 0x45BE2C, 0x2C8E2A, 0x1C6420),  // green
    Hexes(0x62C8FF, 0x2B86EA, 0x1F5FBE, 0x173F8C),  // blue
    Hexes(0xFFDF52, 0xFFA21F, 0xD9740F, 0x84420C),  // gold
    Hexes(0xFF8275, 0xEA3A45, 0xB3233C, 0x7C1630),  // red
    Hexes(0xC596FF, 0x8B56E8, 0x6638BC, 0x44228C),  // purple
    Hexes(0xFF8FC2, 0xE5469A, 0xB22C7A, 0x7C1A58),  // pink
    Hexes(0x55E5CC, 0x17AEA2, 0x0F837F, 0x0B5860),  // teal
    Hexes(0xFFB95C, 0xF57F2A, 0xC55A18, 0x7E3410),  // orange
    Hexes(0x93A2FF, 0x6165E2, 0x4746B4, 0x2C2C7C),  // indigo
    Hexes(0xCBD0E2, 0x969DBA, 0x6F7698, 0x464B6E),  // grey
    Hexes(0x2C2B62, 0x3D3C80, 0x1F1D48, 0x1C1A42),  // navy
    Hexes(0xFFFAEC, 0xFFECC8, 0xE2C590, 0x96704A),  // paper
    Hexes(0xFFFFFF, 0xFFFBF2, 0xE2C896, 0x96704A),  // white
    Hexes(0xF5EDFF, 0xE6D8FC, 0xC0A4EC, 0x7A56B8),  // lilac
};

constexpr Color kWhiteText{};

}  // namespace

const Theme& Theme::Standard() {
    static const Theme kStandard{
        .swatches = kSwatches,
        .ink = Color::Hex(0x252350),
        .paperText = Color::Hex(0x4A3A6A),
        .dimming = Color::Hex(0x14146E, 0.7f),
        .pageTop = Color::Hex(0x5A55CF),
        .pageBottom = Color::Hex(0x2C2C7C),
    };
    return kStandard;
}

// The reference points into the Skin where there is one, so it is good only as long as that
// component lives.
const Theme& Theme::Of(const Node& node) {
    const Skin* skin = node.GetInParents<Skin>();
    return skin ? skin->theme : Standard();
}

PanelStyle Theme::StyleOf(Tone tone, Finish finish, float radius) const {
    const Swatch& swatch = swatches[tone];
    PanelStyle style{.radius = radius, .outline = ink, .lip = swatch.lip, .top = swatch.top, .bottom = swatch.bottom};
    switch (finish) {
        case Finish::kButton:
            style.shadow = 7;
            style.outlineWidth = 4;
            // The lip follows the radius: a button of radius 36 gets one of about 11.5.
            style.lipHeight = radius * 0.32f;
            style.rimWidth = 3;
            style.gloss = 0.17f;
            style.glint = true;
            break;
        case Finish::kCard:
            style.outlineWidth = 4;
            style.lipHeight = IsLight(tone) ? 5 : 10;
            // Light cards lie flat, with an outline in their own lip colour and a thinner lip.
            // Dark ones keep the ink outline and gain a shadow and a rim.
            if (IsLight(tone)) {
                style.outline = swatch.lip;
            } else {
                style.shadow = 8;
                style.rimWidth = 4;
            }
            break;
        case Finish::kFrame:
            // Moves the top colour 30% of the way to the bottom one, for a gentler gradient over a
            // large panel.
            style.top = Lerp(swatch.top, swatch.bottom, 0.3f);
            style.shadow = 14;
            style.outlineWidth = 6;
            style.rimWidth = 4;
            break;
        case Finish::kPill:
            style.outlineWidth = 4;
            style.rimWidth = tone == kNavy ? 0 : 2;
            break;
        case Finish::kBarFill: style.gloss = 0.35f; break;
        case Finish::kFlat: break;
    }
    return style;
}

// Without a plate the answer is kNavy, which gives light, outlined text.
Tone Plate::ToneUnder(const Node& node) {
    const Plate* plate = node.GetInParents<Plate>();
    return plate ? plate->tone : kNavy;
}

Plate::Plate(Panel& panel, Tone tone, Finish finish, float radius) : panel(panel), tone(tone), finish(finish) {
    panel.style = Theme::Of(panel.GetNode()).StyleOf(tone, finish, radius);
}

void Plate::SetTone(Tone value) {
    // Also keeps any hand-made changes to the panel's style when the tone stays the same.
    if (value == tone) return;
    tone = value;
    // The radius is read back from the panel, as the Plate does not store it. Anything else that
    // was changed in the style by hand is overwritten.
    panel.style = Theme::Of(panel.GetNode()).StyleOf(tone, finish, panel.style.radius);
    // Each Ink looks up its own nearest plate, so a text on a plate nested inside this one keeps
    // the colours of the inner plate.
    for (Ink* ink : GetNode().GetAllInChildren<Ink>()) {
        ink->Apply();
    }
}

void Ink::Apply() {
    const Theme& theme = Theme::Of(GetNode());
    const Tone tone = Plate::ToneUnder(GetNode());
    const bool onLight = IsLight(tone);
    const Color dark = theme.swatches[tone].dark;
    // The outline for the plain case, set before the switch because kGolden and kOutlined may
    // replace it.
    text.style.outline = onLight ? kClear : dark;
    switch (role) {
        case Role::kPlain: text.color = onLight ? theme.paperText : kWhiteText; break;
        // On a light plate this is the swatch's dark colour; on a dark one, white with 12% of the
        // plate's top colour mixed in.
        case Role::kMuted: text.color = onLight ? dark : Lerp(kWhiteText, theme.swatches[tone].top, 0.12f); break;
        case Role::kGain: text.color = onLight ? Color::Hex(0x2FA524) : Color::Hex(0xB4F55A); break;
        case Role::kGolden:
            text.color = Color::Hex(0xFFFBD8);
            text.style.foot = Color::Hex(0xFFD45E);
            // Pale gold letters would fade into a light plate, so they get a dark outline:
            // purple's on lilac, gold's on paper and white.
            if (onLight) text.style.outline = theme.swatches[tone == kLilac ? kPurple : kGold].dark;
            break;
        case Role::kOutlined:
            text.color = kWhiteText;
            text.style.outline = theme.ink;
            break;
    }
}

}  // namespace merrodale::kit
