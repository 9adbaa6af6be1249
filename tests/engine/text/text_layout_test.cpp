/*
 * Lays out short texts in the game's font and checks the bounds, sizes, colours and positions of
 * the glyphs. Width measures a text in the default style and supplies the reference lengths for
 * kerning, wrapping and alignment.
 */
#include "engine/text/text_layout.h"

#include "engine/render/text_renderer.h"
#include "support/scene_test.h"

namespace kk {
namespace {

struct TextLayoutTest : test::SceneTest {
  static float Width(std::string_view text) {
    return LayoutText(GameFont(), text, {}).bounds.width;
  }
};

TEST_F(TextLayoutTest, Kerns) { EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.01f); }

TEST_F(TextLayoutTest, TagsNestAndStrayOnesAreShown) {
  const auto glyphs =
      LayoutText(GameFont(), "<size=50><color=#ff0000>1</color><size=50%>2</size>3</size>4", {20})
          .glyphs;
  ASSERT_EQ(glyphs.size(), 4u);
  // A percentage refers to the style's size and not to the enclosing tag: 50% of 20 is 10, not 25.
  // Closing it returns to 50.
  EXPECT_THAT((std::array{glyphs[0].size, glyphs[1].size, glyphs[2].size, glyphs[3].size}),
              testing::ElementsAre(50, 10, 50, 20));
  EXPECT_EQ(glyphs[0].color, colors::kRed);
  EXPECT_FALSE(glyphs[1].color);

  for (const std::string_view text : {"", "a<b", "<size=x>", "<size=>", "<color=#12>", "\xff"}) {
    // Malformed tags and a stray byte come out as text, one glyph for each byte.
    EXPECT_EQ(LayoutText(GameFont(), text, {}).glyphs.size(), text.size()) << text;
  }
}

TEST_F(TextLayoutTest, WrapsAlignsAndShrinks) {
  TextStyle style{.alignment = TextAlignment::TopRight, .box = {0, 0, Width("one two") + 0.1f, 9}};
  const TextLayout wrapped = LayoutText(GameFont(), "one two six\nten", style);
  EXPECT_NEAR(wrapped.bounds.height, 3 * GameFont().LineHeight(), 1e-4);
  EXPECT_LT(Distance(wrapped.bounds.Max(), style.box.Max()), 1e-4);
  // The space at the line break leaves no glyph: "one two" takes 0 to 6, and 7 is the s of "six",
  // set to the right.
  EXPECT_NEAR(wrapped.glyphs.at(7).position.x, style.box.width - Width("six"), 0.02);

  style.wrap = false;
  style.shrinkToFit = true;
  // The shrunk line may be up to 0.2 narrower than the box but not wider.
  EXPECT_NEAR(LayoutText(GameFont(), "one two six", style).bounds.width, style.box.width - 0.1,
              0.1);
}

TEST_F(TextLayoutTest, AFileThatIsNoFontThrows) { EXPECT_THROW(Font::Load("/dev/null"), Error); }

}  // namespace
}  // namespace kk
