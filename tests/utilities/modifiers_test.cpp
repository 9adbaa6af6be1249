/*
 * Checks values built from contributions that are registered under a source id, and the timers and
 * tweens that add or remove such contributions. A holder combines what its sources gave and
 * reports changes through a callback, which the tests count in calls. Countdowns, tweens and
 * delays run as routines on a component, so the simulated clock must advance before they finish,
 * unless they have nothing to wait for.
 */
#include "utilities/color_blend.h"
#include "utilities/component_extension.h"
#include "utilities/utilities_test.h"

namespace kk {
namespace {

using ColorBlend = ColorBlendModifierWithRegisteredSource;

class HostedTest : public test::SceneTest {
 protected:
  HostedTest() { Load("objects: {Host: {}}"); }
  Ref<Component> NewComponent() { return Find("Host")->Add<Component>(); }

  int calls = 0;
  // Captures the fixture, so it may be called only while the test is alive.
  const std::function<void()> count = [this] { ++calls; };
};
using ModifierTest = HostedTest;
using DelayTest = HostedTest;

TEST_F(ModifierTest, AFlagHoldsUntilItsLastSourceLeaves) {
  BoolModifierWithRegisteredSource flag(count);
  flag.AddModifier(Find("Host"));
  // The same source again changes nothing and makes no call.
  flag.AddModifier(Find("Host"));
  EXPECT_EQ(calls, 1);
  flag.AddModifier(-7);
  // An object is registered under its instance id, so the id alone is enough to remove it.
  flag.RemoveModifier(Find("Host")->InstanceId());
  // Removing a source that was never added still makes a call, which brings the count to 4.
  flag.RemoveModifier(-8);
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(calls, 4);
  flag.RemoveModifier(-7);
  EXPECT_FALSE(flag.Value());
  EXPECT_ANY_THROW(flag.AddModifier(Ref<Object>()));
}

TEST_F(ModifierTest, NumbersCombine) {
  FloatMulModifierWithRegisteredSource product;
  FloatAddModifierWithRegisteredSource sum;
  FloatMinModifierWithRegisteredSource least(10);
  FloatMaxModifierWithRegisteredSource most(5);
  // Each row gives the value with no source, with 3 and 7, and with 3 alone. The start value of
  // the last two takes part in the result: without the 7, the largest of 5 and 3 is 5.
  const std::tuple<FloatModifierWithRegisteredSource&, float, float, float> cases[] = {
      {product, 1, 21, 3}, {sum, 0, 10, 3}, {least, 10, 3, 3}, {most, 5, 7, 5}};
  for (const auto& [holder, empty, both, first] : cases) {
    EXPECT_EQ(holder.Value(), empty);
    holder.AddModifier(1, 3);
    holder.AddModifier(2, 7);
    EXPECT_EQ(holder.Value(), both);
    holder.RemoveModifier(2);
    EXPECT_EQ(holder.Value(), first);
  }

  Vector2AddModifierWithRegisteredSource offset(count);
  offset.AddModifier(1, {1, 2});
  offset.AddModifier(2, {3, 4});
  // A second value from source 1 replaces its first, so the sum is (0, 1) + (3, 4).
  offset.AddModifier(1, {0, 1});
  offset.RemoveModifier(3);
  EXPECT_THAT(offset.Value(), IsAt(3, 5));
  EXPECT_EQ(calls, 3);
}

TEST_F(ModifierTest, TiesGoToTheFirstSlotAndTheLastFreedSlotIsReused) {
  const Ref<Component> x = NewComponent(), y = NewComponent(), z = NewComponent();
  ComponentOverrideWithRegisteredSource<Component> top(count);
  top.AddModifier(1, x, 2);
  top.AddModifier(2, y, 2);
  top.AddModifier(3, x, 2);
  EXPECT_EQ(top.ValueHighestPriority(), x);
  // Two later entries of equal priority leave the first on top, so they cause no call.
  EXPECT_EQ(calls, 1);
  top.RemoveModifier(1);
  // The first and then the third slot are now free. The slot freed last is filled first, which
  // puts the next entry behind y.
  top.RemoveModifier(3);
  top.AddModifier(4, z, 2);  // the third slot
  EXPECT_EQ(top.ValueHighestPriority(), y);
  top.AddModifier(5, z, 2);  // the first
  // Now z also holds the first slot and wins the tie. The calls were for x, y and z coming out on
  // top.
  EXPECT_EQ(top.ValueHighestPriority(), z);
  EXPECT_EQ(calls, 3);
}

TEST_F(ModifierTest, ACountdownRestarts) {
  BoolModifierWithRegisteredSource flag(count);
  ModifierBoolCountdown countdown(NewComponent(), flag);
  countdown.Add(5, 2);
  Pass(1);
  // Adding the same source again starts its two seconds afresh, so the flag lasts until 3 seconds
  // rather than 2. It stays true meanwhile, and no extra call is made.
  countdown.Add(5, 2);
  Pass(1.9f);
  EXPECT_TRUE(flag.Value());
  Pass(0.2f);
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(calls, 2);

  FloatMulModifierWithRegisteredSource speed(count);
  // A duration of zero adds the factor and removes it within this call, which accounts for two
  // more calls.
  ModifierFloatCountdown(NewComponent(), speed).Add(1, 0.5f, 0);
  EXPECT_EQ(speed.Value(), 1);
  EXPECT_EQ(calls, 4);
}

TEST_F(ModifierTest, AFloatTweenBeginsAtOneAndEndsWhereItsCurveDoes) {
  // The tween must not use the change callback, so any use of it fails the test.
  FloatAddModifierWithRegisteredSource sum([] { ADD_FAILURE(); });
  NewComponent()->Start(sum.IETween(1, 11, Curve::Linear(0, 0, 1, 0.8f), 1, count));
  EXPECT_EQ(sum.Value(), 1);
  Pass(0.5f);
  // Halfway along, the curve is at 0.4: 1 + 0.4 * 10 = 5. It ends at 0.8, so the value stays at 9
  // and never gets to 11.
  EXPECT_NEAR(sum.Value(), 5, 0.01);
  Pass(0.6f);
  EXPECT_FLOAT_EQ(sum.Value(), 9);
  EXPECT_EQ(calls, 1);
}

TEST_F(ModifierTest, ColoursBlendInOrder) {
  const ColorBlend least(colors::kWhite, ColorBlendOperation::Min, ColorBlendFactor::One,
                         ColorBlendFactor::One);
  // The function receives the result so far and then the newer colour, so returning the second
  // keeps the last one added.
  const ColorBlend last(colors::kWhite, [](Color, Color dst) { return dst; });
  const Color red{1, 0, 0, 1}, glass{0, 0, 1, 0.5f};
  std::tuple<ColorBlend, Color, Color, Color> cases[] = {
      {ColorBlend::Additive(), red, glass, {1, 0, 1, 1.5f}},
      {ColorBlend::AlphaBlend(), red, glass, {1, 0, 0.5f, 1.25f}},
      {ColorBlend::AlphaBlend(), glass, red, {1, 0, 0.125f, 1.0625f}},
      {ColorBlend::Multiply(), {0.5f, 1, 1, 1}, {0.5f, 0.5f, 1, 1}, {0.25f, 0.5f, 1, 1}},
      {least, {0.2f, 0.8f, 1, 1}, {0.5f, 0.1f, 1, 1}, {0.2f, 0.1f, 1, 1}},
      {last, red, glass, glass}};
  for (auto& [holder, first, second, result] : cases) {
    // Without sources the value is clear, even for the holders built with white.
    EXPECT_EQ(holder.Value(), colors::kClear);
    holder.AddModifier(1, first);
    holder.AddModifier(2, second);
    EXPECT_THAT(holder.Value(), IsAt(result.r, result.g, result.b, result.a));
  }
}

TEST_F(ModifierTest, AColourTweenMayRunThroughAPauseOrTakeNoTime) {
  ColorBlend tint = ColorBlend::Additive();
  Time::SetScale(0);
  NewComponent()->Start(tint.IETween(1, colors::kRed, colors::kBlue, 1, true, count));
  Pass(0.5f);
  // The argument true makes the tween use unscaled time, so it is halfway while the game stands
  // still.
  EXPECT_THAT(tint.Value(), IsAt(0.5f, 0, 0.5f, 1));
  Pass(0.6f);
  EXPECT_EQ(tint.Value(), colors::kBlue);
  EXPECT_EQ(calls, 1);
  NewComponent()->Start(tint.IETween(1, colors::kGreen, 0));
  // With no duration the target is set as soon as the routine starts, and it replaces the blue of
  // the same source.
  EXPECT_EQ(tint.Value(), colors::kGreen);
}

TEST_F(DelayTest, WithNothingToWaitForTheActionRunsAtOnce) {
  // A null host is accepted here because the action runs within the call and no routine is needed.
  EXPECT_FALSE(ComponentExtension::WaitToDo(nullptr, count, 0));
  EXPECT_FALSE(ComponentExtension::WaitToDoUntil(nullptr, count, [] { return true; }));
  EXPECT_TRUE(ComponentExtension::WaitFrames(NewComponent(), count, 0));
  // An empty action is skipped, so the count below comes from the three calls above.
  ComponentExtension::WaitToDo(nullptr, {}, -1);
  EXPECT_EQ(calls, 3);
}

TEST_F(DelayTest, APauseHoldsSecondsButNotFrames) {
  Time::SetScale(0);
  ComponentExtension::WaitToDo(NewComponent(), count, 1);
  ComponentExtension::WaitFrames(NewComponent(), count, 3);
  Step(2);
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  // These two seconds pass while paused and do not count toward the delay of one second.
  Pass(2);
  Time::SetScale(1);
  Pass(0.9f);
  EXPECT_EQ(calls, 1);
  Pass(0.2f);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace kk
