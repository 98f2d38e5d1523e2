/*
 * Checks how marked-up text becomes glyphs, and how text is then measured, wrapped and shrunk to
 * fit a rectangle. The parser is called directly, while the layout tests put a Text on the
 * fixture's canvas and compare its sizes with its own natural size, so they need no measurements
 * of a particular font.
 */
#include "engine/widgets/text.h"

#include <gmock/gmock.h>

#include "engine/widgets/font.h"
#include "support/widget_fixture.h"

namespace merrodale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RichText, KeepsWhatIsNotATag) {
    // Unknown tags, bad values and a lone "<" stay as text, while a closing tag with nothing to
    // close vanishes. The cut-off sequence E2 98 gives one replacement character, not two.
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite=3> 5<color=#EA0048>/9</color>", " 5/9"},
        {"1 < 2 <b> <size=big> <color=red> <", "1 < 2 <b> <size=big> <color=red> <"},
        {"</color></size>Café\r\n★🌿", "Café\n★🌿"},
        {"a\xE2\x98z\xFF", "a\uFFFDz\uFFFD"},
    };
    for (const auto& [rich, plain] : cases) {
        EXPECT_EQ(PlainText(ParseRichText(rich)), plain);
    }
}

TEST(RichText, TagsNestAndHoldWhenUnclosed) {
    const auto glyphs = ParseRichText("<color=#FF0000>a<color=#0000FF>b</color>c</color><size=24><sprite=21>d");
    ASSERT_EQ(glyphs.size(), 5);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000FF));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(glyphs[3].sprite, 21);
    EXPECT_EQ(glyphs[4].color, std::nullopt);
    EXPECT_EQ(glyphs[4].size, 24);
}

using TextTest = WidgetFixture;

TEST_F(TextTest, WrapsAtSpacesAndShrinksIntoItsRectangle) {
    Text& text = canvas.AddChild().Add<Text>(TextStyle{.size = 40});
    text.SetText("harvest harvest harvest");
    const Vec2 natural(text.NaturalWidth(), text.HeightAt(1000));

    EXPECT_LE(text.Extent(natural * Vec2(0.7f, 1)).size.x, natural.x * 0.7f + 1);
    EXPECT_GE(text.ShrinkIn(natural * Vec2(0.7f, 1)), text.style.leastShrink);
    EXPECT_EQ(text.LeastWidth(), natural.x * text.style.leastShrink);
    // Given less room than that, it shrinks on rather than spill onto its neighbours.
    const Vec2 cramped = natural * Vec2(0.3f, 1);
    EXPECT_LE(text.Extent(cramped).size.x, cramped.x + 1);
    EXPECT_LT(text.ShrinkIn(cramped), text.style.leastShrink);

    text.style.wraps = true;
    EXPECT_EQ(text.HeightAt(natural.x), natural.y);
    // Two of the three words need about two thirds of the width and fit into 0.7; just one fits
    // into 0.4, which makes three lines.
    EXPECT_EQ(text.HeightAt(natural.x * 0.7f), 2 * natural.y);
    EXPECT_EQ(text.HeightAt(natural.x * 0.4f), 3 * natural.y);
}

TEST_F(TextTest, CharacterThatNoFaceHasIsAQuestionMark) {
    Font& font = engine.Service<Font>();
    const auto shape = [&](char32_t character) { return font.Rasterize(character, 30, 0).bitmap.pixels; };
    EXPECT_EQ(shape(0x10FF00), shape(U'?'));
    // Guards against a font that draws everything as the question mark.
    EXPECT_NE(shape(U'ж'), shape(U'?'));
}

TEST_F(TextTest, UnknownInlineSpriteIsAnErrorWithoutDrawing) {
    // 32 is the last index that exists, so just 33 is reported.
    canvas.AddChild().Add<Text>().SetText("<sprite=0><sprite=32><sprite=33>");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("33")));
}

}  // namespace
}  // namespace merrodale
