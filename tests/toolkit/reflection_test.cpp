/*
 * Checks access to enum values and to the fields and properties of registered types. Small local
 * types are registered first, and the tests then list, set and clone them by name. The main
 * distinction is between an object's static type, its real class and its base class, since the
 * helpers differ in which of them they look at.
 */
#include "toolkit/reflection.h"

#include "scene.h"
#include "toolkit/drag_over_distance.h"
#include "toolkit/enums.h"

namespace kk {
namespace {

using namespace EnumMaskUtility;
using namespace QxExtensionMethods;
using namespace QxUtils;
using namespace testing;

// Read as unsigned, -1 is the largest value, so the order is Fig, Plum, Odd whatever the order of
// declaration. Mask bits select these positions: 0b101 means Fig and Odd.
enum class Fruit { Odd = -1, Plum = 5, Fig = 2 };
KK_ENUM(Fruit, Odd, Plum, Fig);

struct Runner {
  virtual ~Runner() = default;

  float speed = 1.5f;
  std::string name = "a";
  int hidden = 0;
};
// The getter of `broken` throws, so a clone succeeds only if a failing property is passed over.
KK_RECORD(Runner, speed, name)
    .Property(
        "broken", [](Runner&) -> int { Fail("unreadable"); }, [](Runner&, int) {})
    .Property(
        "hidden", [](Runner& r) { return r.hidden; }, [](Runner& r, int v) { r.hidden = v; });

struct Sprinter : Runner {
  int laps = 0;
  bool fit = false;
  Fruit snack = Fruit::Fig;
};
KK_CLASS(Sprinter, Runner, laps, fit, snack);

TEST(Enums, PositionsFollowTheUnsignedOrder) {
  EXPECT_EQ(GetEnumValueByIndex<Fruit>(0), Fruit::Fig);
  EXPECT_THROW(GetEnumValueByIndex<Fruit>(3), std::out_of_range);
  EXPECT_EQ(GetEnumIndexByValue(Fruit::Odd), 2);
  EXPECT_EQ(GetEnumIndexByValue(Fruit{3}), -1);
  EXPECT_THAT(GetEnumValues<Fruit>(0b101), ElementsAre(Fruit::Fig, Fruit::Odd));
  EXPECT_EQ(GetRandomEnum(0b010, Fruit::Odd), Fruit::Plum);
  EXPECT_EQ(GetRandomEnum(0, Fruit::Odd), Fruit::Odd);
}

TEST(Enums, BitsWrapAt32) {
  int mask = 1;
  // Bit numbers wrap: 32 is bit 0, and -1 is bit 31, the sign bit.
  EXPECT_TRUE(IsEnumPositive(mask, 32));
  SetPositive(mask, -1);
  EXPECT_LT(mask, 0);
  SetNegative(mask, 31);
  EXPECT_EQ(mask, 1);
}

TEST(Reflection, ListsAndSetsFields) {
  EXPECT_EQ(VarsToString(Runner()), "speed: 1.50, name: a");

  Sprinter sprinter;
  Runner& asRunner = sprinter;
  // SetVar looks at the real class and finds `laps`, and it ignores unknown names.
  // SetInstanceVarByName goes by the static type here.
  SetVar(asRunner, "laps", 3);
  SetVar(asRunner, "name", "b");
  SetVar(asRunner, "unknown", 1);
  SetInstanceVarByName(asRunner, "laps", 9);  // not a field of Runner
  SetInstanceVarByName(asRunner, "speed", "2.25");
  SetInstanceVarByName(sprinter, "fit", "True");
  EXPECT_EQ(VarsToString(asRunner, true), "3, true, Fig, 2.25, b");

  SetInstanceVarByName(sprinter, "laps", 6.5);
  EXPECT_EQ(sprinter.laps, 6);
  // SetVar doesn't turn an int into a float, while SetInstanceVarByName converts and fails only
  // when the value can't be read or doesn't fit.
  EXPECT_THROW(SetVar(sprinter, "speed", 1), Error);
  EXPECT_THROW(SetInstanceVarByName(sprinter, "laps", "many"), Error);
  EXPECT_THROW(SetInstanceVarByName(sprinter, "laps", 1e20), Error);
}

TEST(Reflection, ClonesKeepTheirClassAndTheirReadableProperties) {
  const auto sprinter = std::make_shared<Sprinter>();
  sprinter->hidden = sprinter->laps = 7;
  const auto clones = DeepClone<Runner>({sprinter, nullptr});
  EXPECT_EQ(clones.at(1), nullptr);
  const auto& clone = dynamic_cast<Sprinter&>(*clones[0]);
  EXPECT_EQ(clone.hidden, 7);
  EXPECT_EQ(clone.laps, 0);
}

TEST_F(ToolkitTest, CopyingAComponentTakesOnlyItsOwnClasssMembers) {
  Stage("  From: {DragObjectOverDistanceAction: {distance: 4, restrictX: true}}\n  To: {}");
  const auto copy = AddComponent(Find("To"), Find<DragObjectOverDistanceAction>("From"));
  EXPECT_EQ(copy->distance, 4);
  // restrictX comes from the base class, so it keeps its default.
  EXPECT_FALSE(copy->restrictX);
  EXPECT_FALSE(AddComponent(Find("To"), Find<DragObject2D>("From")));
}

}  // namespace
}  // namespace kk
