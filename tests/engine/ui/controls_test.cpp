/*
 * Drives the UI controls with simulated presses and checks both what the controls do and what the
 * game's own pointer input still sees. Most tests hand LoadOnCanvas a snippet of children, which
 * it wraps in a 1080 by 1920 canvas with a raycaster, hooking every button to one click counter
 * before it steps a frame. Click and Drag then press, move and release in screen pixels. The last
 * test has no canvas and sends the same presses to a collider through a raycaster on the camera.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/page_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/scene_test.h"

namespace kk {
namespace {

using enum EventTriggerType;

// A box without a position is centred here, so at size 200 it covers x from 440 to 640.
const Vec2 kMiddle(540, 960);

class ControlsTest : public test::SceneTest {
 protected:
  // One canvas unit is one pixel.
  void LoadOnCanvas(const std::string& children) {
    Load(
        "templates: {box: {RectTransform: {size: 200}, Image: {}}}\n"
        "objects: {Canvas: {Canvas: {referenceSize: [1080, 1920]}, GraphicRaycaster: {}, "
        "children: {" +
        children + "}}}");
    // All buttons share one counter, and loading does not reset it; a test that loads repeatedly
    // must clear it or expect a running total.
    for (const auto button : FindAll<Button>()) button->onClick.Add([this] { ++clicks; });
    Step();
  }

  void Click(Vec2 point) {
    PressScreen(point);
    Release();
  }

  // Moves in equal steps, the last landing exactly on `from + by`, and lets go at once. Fewer
  // frames over the same distance make a faster flick: 200 pixels in 5 frames is 40 a frame.
  void Drag(Vec2 from, Vec2 by, int frames) {
    PressScreen(from);
    for (int i = 1; i <= frames; ++i) MoveScreen(from + by * (float(i) / float(frames)));
    Release();
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AButtonShowsItsPressHidesItFromTheLevelAndWorksInAPause) {
  LoadOnCanvas("A: {Button: {}, children: {Face: {use: box}}}");
  Time::SetScale(0);

  PressScreen(kMiddle);
  // The button takes the press, so the level's input must not see it.
  EXPECT_FALSE(input::PointerHeld());
  EXPECT_EQ(Find<Button>("A")->Depth(), 1);
  Release();
  EXPECT_EQ(clicks, 1);
  Pass(0.2f);
  EXPECT_EQ(Find<Button>("A")->Depth(), 0);

  Drag(kMiddle, {300, 0}, 2);
  EXPECT_EQ(clicks, 1) << "released beside it";

  PressScreen({10, 10});
  EXPECT_TRUE(input::PointerPressed());
}

TEST_F(ControlsTest, WhatStopsAPressAndWhatLetsItThrough) {
  // B comes after A and so lies over it. The box moved by 120 starts 20 pixels right of the
  // middle, and a margin of 30 reaches back over it. The mask spans 35 to 85 right of the middle,
  // cutting off the part of C that would cover it.
  const struct {
    std::string cover;
    int clicks;
  } cases[] = {
      {"use: box", 0},
      {"use: box, Button: {interactable: false}", 0},
      {"use: box, Button: {enabled: false}", 0},
      {"use: box, CanvasGroup: {alpha: 0}", 0},
      {"use: box, scale: [1, 1, 0]", 0},
      {"use: box, position: [120, 0], Image: {hitMargin: 30}", 0},
      {"use: box, position: [120, 0]", 1},
      {"use: box, scale: 0", 1},
      {"use: box, Image: {raycastTarget: false}", 1},
      {"CanvasGroup: {blocksRaycasts: false}, children: {C: {use: box}}", 1},
      {"GraphicRaycaster: {enabled: false}, children: {C: {use: box}}", 1},
      {"RectMask: {}, RectTransform: {size: 50, position: [60, 0]}, children: {C: {use: box}}", 1},
  };
  for (const auto& [cover, expected] : cases) {
    clicks = 0;
    LoadOnCanvas("A: {use: box, Button: {}}, B: {" + cover + "}");
    EXPECT_EQ(ui::IsPressable(Find("A")), expected == 1) << cover;
    Click(kMiddle);
    EXPECT_EQ(clicks, expected) << cover;
  }
}

TEST_F(ControlsTest, TheHigherCanvasTakesThePress) {
  Load(R"(
templates: {sheet: {GraphicRaycaster: {}, Image: {}}}
objects:
  High: {use: sheet, Canvas: {sortingOrder: 1}}
  Low: {use: sheet, Canvas: {}}
  Decoration: {Image: {}, Canvas: {sortingOrder: 2}}
)");
  // High wins by its sorting order although Low is declared later; Decoration is higher still but
  // has no raycaster.
  EXPECT_EQ(ui::HitTest(kMiddle), Find("High"));
}

TEST_F(ControlsTest, ASliderKeepsItsGripAndStopsAtItsEnd) {
  LoadOnCanvas(R"(S: {RectTransform: {size: [600, 100]}, Image: {},
      Slider: {handleRect: Handle, fillRect: Fill},
      children: {Fill: {RectTransform: {anchor: fill}}, Handle: {use: box}}})");
  std::vector<float> values;
  Find<Slider>("S")->onValueChanged.Add([&](float value) { values.push_back(value); });

  // The track runs from 240 to 840 and the press is 60 right of the handle's centre. That gap is
  // kept: the pointer at 600 puts the handle at 540, which is 0.5, and at 900 puts it at 840,
  // which is 1. The last move, to 1200, changes nothing and so reports nothing.
  Drag({300, 960}, {900, 0}, 3);
  EXPECT_THAT(values, testing::ElementsAre(testing::FloatEq(0.5f), 1));

  // The handle is now at the far end, so this press misses it and brings its centre to the
  // pointer: (390 - 240) / 600 = 0.25, a quarter of the 600 wide fill.
  Click({390, 960});
  EXPECT_FLOAT_EQ(ui::ScreenRect(Find("Handle")).Center().x, 390);
  EXPECT_FLOAT_EQ(ui::ScreenRect(Find("Fill")).width, 150);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
  LoadOnCanvas(R"(G: {ToggleGroup: {}},
      A: {use: box, position: [-300, 0], Toggle: {group: ../G, isOn: true}},
      B: {use: box, Toggle: {group: ../G, graphic: Mark}, children: {Mark: {use: box}}})");
  EXPECT_FALSE(Find<Image>("Mark")->Enabled());
  Click(kMiddle);
  // The second click hits a toggle that is already on, which the group keeps on.
  Click(kMiddle);
  EXPECT_FALSE(Find<Toggle>("A")->IsOn());
  EXPECT_TRUE(Find<Toggle>("B")->IsOn());
  EXPECT_TRUE(Find<Image>("Mark")->Enabled());
}

TEST_F(ControlsTest, AListSettlesOnAPageAndItsDragIsNoClick) {
  // From page 1, a slow drag of 200 falls back while a quick one turns the page. The drag of 2500
  // goes beyond the first page and settles on it.
  const struct {
    float distance;
    int frames, page;
  } cases[] = {{-200, 90, 1}, {-200, 5, 2},   {200, 5, 0}, {-350, 120, 2},
               {350, 120, 0}, {-600, 120, 2}, {2500, 9, 0}};
  for (const auto& [distance, frames, page] : cases) {
    LoadOnCanvas(R"(Dots: {ToggleGroup: {}, children: {D$i: {each: 0..3, Toggle: {group: ..}}}},
        List: {PageList: {content: ., pagination: ../Dots, startingPage: 1},
               children: {P$i: {each: 0..3, use: box, Button: {}}}})");
    Drag(kMiddle, {distance, 0}, frames);
    Pass(1);

    EXPECT_TRUE(Find<PageList>("List")->IsSettled());
    EXPECT_EQ(ui::HitTest(kMiddle), Find("List")->Child(page)) << distance << " in " << frames;
    EXPECT_TRUE(Find("Dots")->Child(page)->Get<Toggle>()->IsOn());
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(ControlsTest, CollidersGetEventsWhileTheRaycasterIsOn) {
  Load(R"(
objects:
  Camera: {z: -10, Camera: {}, Physics2DRaycaster: {}}
  Bulb: {SpriteRenderer: {sortingOrder: 1}, CircleCollider2D: {radius: 1}, EventTrigger: {}}
  NearerButDrawnBelow: {z: -1, CircleCollider2D: {radius: 1}}
)");
  std::vector<EventTriggerType> heard;
  // Drag needs its qualifier because the fixture's own Drag method hides the enumerator here.
  for (const auto type : {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
                          BeginDrag, EventTriggerType::Drag, EndDrag}) {
    Find<EventTrigger>("Bulb")
        ->triggers.emplace_back(type, Event<PointerEvent>{})
        .callback.Add([&heard, type](PointerEvent) { heard.push_back(type); });
  }

  PressScreen(kMiddle);
  EXPECT_TRUE(input::PointerHeld());
  Release();
  EXPECT_THAT(std::exchange(heard, {}),
              testing::ElementsAre(PointerEnter, PointerDown, PointerUp, PointerClick));

  // There is no second PointerEnter, as the pointer has stayed over the bulb since the first
  // click.
  Drag(kMiddle, {400, 0}, 1);
  EXPECT_THAT(std::exchange(heard, {}),
              testing::ElementsAre(PointerDown, PointerExit, BeginDrag, EventTriggerType::Drag,
                                   PointerUp, EndDrag));

  Find<Physics2DRaycaster>("Camera")->SetEnabled(false);
  Click(kMiddle);
  EXPECT_THAT(heard, testing::IsEmpty());
}

}  // namespace
}  // namespace kk
