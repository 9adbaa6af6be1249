/*
 * Moves beans between the four jars of Level39 and checks the deal, the count of beans in their
 * own jars and the win. In and IsIn judge by position alone, so beans must have settled before
 * they are asked; SetUp and DropInto wait for that. A bean's type is the index of the jar it
 * belongs to, and countAcceptBeans is the number of beans that are home.
 */
#include "levels/main/sort_beans/sort_beans.h"

#include <set>

#include "engine/audio/audio_source.h"
#include "levels/level_test.h"

namespace kk::WqScripts {
namespace {

class SortBeans : public test::LevelTest {
 protected:
  void SetUp() override {
    Play("Level39");
    hand().Wait(2);  // for the beans to settle
  }

  Hand& hand() { return session().hand(); }
  static Ref<Level39> Level() { return Find<Level39>("/Stage"); }
  static Ref<BoxController> Jar(int type) { return Level()->boxTfs.at(type); }

  static bool IsIn(const Ref<BeanController>& bean, int jar) {
    // The inside of a jar as a box around its object: less than 0.73 to either side, and from 0.2
    // below to 1.9 above. A bean lying on the rim, which is 2.12 up, is not in the jar.
    const Vec2 at = bean->object()->Position2D() - Jar(jar)->object()->Position2D();
    return std::abs(at.x) < 0.73f && at.y > -0.2f && at.y < 1.9f;
  }
  static std::vector<Ref<BeanController>> In(int jar) {
    std::vector<Ref<BeanController>> found;
    for (const auto& bean : FindAll<BeanController>()) {
      if (IsIn(bean, jar)) found.push_back(bean);
    }
    return found;
  }
  void DropInto(const Ref<BeanController>& bean, int jar) {
    // Let go 3 above the jar's object, clear of the rim, so that the bean drops in through the
    // opening.
    hand().DragOnto(bean, Spot(Jar(jar)->object()->Position2D() + Vec2(0, 3)));
    hand().Wait(0.8f);
  }
};

// Jar k gets the beans k*3 to k*3+2 of the deal, whose types go round the four jars.
TEST_F(SortBeans, EachJarIsDealtThreeBeansOfMixedTypesOneOfThemItsOwn) {
  EXPECT_EQ(FindAll<BeanController>().size(), 12);
  for (int jar = 0; jar < 4; ++jar) {
    std::multiset<int> types;
    for (const auto& bean : In(jar)) types.insert(bean->typeBean);
    // Jar 1, for example, gets beans 3, 4 and 5, whose types are 3, 0 and 1. Multisets are
    // compared because the order in the jar does not matter but a repeated type does.
    EXPECT_EQ(types, (std::multiset{(3 * jar) % 4, (3 * jar + 1) % 4, (3 * jar + 2) % 4})) << jar;
  }
  EXPECT_EQ(Level()->countAcceptBeans, 4);
}

// Pressed down into the narrow gap between two jars, a bean rolls off into one of them or rests
// on their rims.
TEST_F(SortBeans, NoBeanWedgesBetweenTwoJars) {
  const auto bean = In(0).front();
  const float rims = Jar(0)->object()->Position().y + 2.12f;
  for (int left = 0; left < 3; ++left) {
    const float gap =
        (Jar(left)->object()->Position().x + Jar(left + 1)->object()->Position().x) / 2;
    ASSERT_TRUE(hand().Grab(bean));
    hand().MoveTo(Spot(Vec2(gap, -1)));
    hand().MoveTo(Spot(Vec2(gap, -3.8f)));
    hand().Wait(0.5f);
    hand().Release();
    hand().Wait(1.5f);
    const Vec2 rest = bean->object()->Position2D();
    // Both conditions must hold for a bean to count as wedged: within 0.3 of the middle of the gap
    // and lower than the rims.
    EXPECT_FALSE(std::abs(rest.x - gap) < 0.3f && rest.y < rims) << left << ": " << rest.y;
  }
}

TEST_F(SortBeans, TheCountFollowsOnlyBeansGoingInAndOutOfTheirOwnJars) {
  const auto first = In(0);
  const auto own =
      std::ranges::find_if(first, [](const auto& bean) { return bean->typeBean == 0; });
  ASSERT_NE(own, first.end());
  const Ref<BeanController> bean = *own;
  DropInto(bean, 2);
  EXPECT_EQ(Level()->countAcceptBeans, 3);

  DropInto(bean, 3);  // from one wrong jar to another
  EXPECT_EQ(Level()->countAcceptBeans, 3);
  DropInto(bean, 0);
  EXPECT_EQ(Level()->countAcceptBeans, 4);
}

TEST_F(SortBeans, TheLastBeanInItsJarWinsWithAllTheOthersIn) {
  const auto solve = playtest::SolverOf("Level39");
  // Stops one short of all twelve, to see that eleven do not end the level. The limit on moves
  // keeps a solver that makes no progress from looping for ever.
  for (int moves = 0; moves < 60 && Level()->countAcceptBeans < 11; ++moves) solve(hand());
  ASSERT_EQ(Level()->countAcceptBeans, 11);
  EXPECT_FALSE(IsEnding());
  for (int moves = 0; moves < 10 && !IsEnding(); ++moves) solve(hand());
  EXPECT_TRUE(IsEnding());
}

// The level leaves the sound routing alone, so the scene must route every source itself.
TEST_F(SortBeans, EverySoundIsUnderTheEffectsSwitch) {
  std::vector<Ref<AudioSource>> sources;
  for (const auto& bean : FindAll<BeanController>()) sources.push_back(bean->Get<AudioSource>());
  for (const char* root : {"/Stage", "/Jars", "/Cat"}) {
    for (const auto& source : Find(root)->GetAllInChildren<AudioSource>(Among::All)) {
      sources.push_back(source);
    }
  }
  // One source for each of the 12 beans and 5 under the three roots. The exact number keeps the
  // loop below from passing on an incomplete list.
  ASSERT_EQ(sources.size(), 12 + 5);
  for (const auto& source : sources) {
    EXPECT_EQ(source->group, "Master/SFX") << source->object()->Path();
  }
}

}  // namespace
}  // namespace kk::WqScripts
