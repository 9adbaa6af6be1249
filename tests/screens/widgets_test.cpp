/*
 * Checks three small interface widgets by loading short scenes and reading back what the widgets
 * did to the objects beside them. Each test builds its own scene text, and the expected numbers
 * follow from the values in that text.
 */
#include "screens/widgets.h"

#include <set>

#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using WidgetsTest = test::SceneTest;

TEST_F(WidgetsTest, RandomImagesComeFromOneSet) {
  for (const auto name : {"a1", "a2", "b1", "b2"}) AddSprite(name, {2, 1});
  Load(R"(
objects:
  Group:
    QxRandomImageGroup: {images: [A, B], spriteSets: [{sprites: [a1, a2]}, {sprites: [b1, b2]}]}
    children: {$i: {each: [A, B], RectTransform: {size: 5}, Image: {}}}
)");
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    // Joining both names shows a mixed pick: a group that chose per image would sooner or later
    // give "a1b2".
    seen.insert(Find<Image>("A")->sprite->name + Find<Image>("B")->sprite->name);
    // Switching the group off and on makes it pick again; twenty rounds make it very unlikely that
    // one set never turns up.
    Find("Group")->SetActive(false);
    Find("Group")->SetActive(true);
  }
  EXPECT_THAT(seen, testing::ElementsAre("a1a2", "b1b2"));
  // The size of 5 from the scene is replaced by the sprite's own: 2 by 1 units become 200 by 100.
  EXPECT_EQ(Find<RectTransform>("A")->Size(), Vec2(200, 100));
}

TEST_F(WidgetsTest, ASliderOpensAnImage) {
  Load(R"(
objects:
  S:
    Image: {}
    Slider: {onValueChanged: QxSliderOpen.OnValueChange}
    QxSliderOpen: {body: ., minValue: 0.2, maxValue: 0.8}
)");
  Find<Slider>("S")->SetValue(0.25f);
  // 0.2 + 0.25 * (0.8 - 0.2) = 0.35.
  EXPECT_FLOAT_EQ(Find<Image>("S")->fillAmount, 0.35f);
}

TEST_F(WidgetsTest, OnlyAndroidMakesRoomForTheCutOut) {
  ui::SetSafeInsets(120, 0);
  // Android ends 120 below the top, 1920 - 120 = 1800, while iOS reaches the full 1920. The offset
  // of -50 shows in neither result.
  for (const auto [kind, top] :
       {std::pair(PlatformKind::Android, 1800), {PlatformKind::Ios, 1920}}) {
    platform::CurrentSettings().platform = kind;
    Load(R"(objects: {C: {Canvas: {}, children: {
              Panel: {RectTransform: {anchor: fill, offsetMax: -50}, NotchFix: {}}}}})");
    Step(3);
    EXPECT_NEAR(ui::ScreenRect(Find("Panel")).Max().y, top, 0.01);
  }
}

}  // namespace
}  // namespace kk
