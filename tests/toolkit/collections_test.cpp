/*
 * Checks list and map helpers, the lazy moving of a section, and random picks. Since draws differ
 * from run to run, the random tests repeat each one many times and compare the set of distinct
 * results, which shows both that every expected result occurs and that no other does.
 */
#include "toolkit/collections.h"

#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "helpers.h"
#include "toolkit/move_section.h"
#include "toolkit/random_picks.h"

namespace kk::QxExtensionMethods {
namespace {

using namespace QxUtils;
using std::vector;
using namespace testing;

// The different results of many draws.
template <class Draw>
auto Outcomes(Draw draw) {
  std::set<decltype(draw())> seen;
  // The set sorts its results, so callers can list them in ascending order. With six equally
  // likely outcomes, the chance that 300 draws miss one is negligible.
  for (int i = 0; i < 300; ++i) seen.insert(draw());
  return seen;
}

TEST(Collections, SearchesFindTheFirstEqualElement) {
  EXPECT_TRUE(In("Level", vector<std::string>{"level", "Level"}));
  EXPECT_FALSE(In("Level", vector<std::string>{"level"}));
  // NAN counts as equal to itself here, unlike with ==.
  EXPECT_TRUE(In(NAN, vector{1.f, NAN}));
  EXPECT_EQ(IndexOf(vector{4, 7, 7}, 7), 1);
  EXPECT_EQ(IndexOf(vector{4, 7, 7}, 5), -1);
  EXPECT_EQ(GetLastElement(vector{4, 7}), 7);
  EXPECT_THROW(GetLastElement(vector<int>{}), std::out_of_range);
}

TEST(Collections, ListEdits) {
  vector<int> list;
  // The last number comes first and the start second, so 3 with a start of 5 adds nothing. The
  // next call adds 0, 1 and 2, and the one after it adds INT_MAX once, without counting past it.
  AddSequenceIncl(list, 3, 5);
  AddSequenceIncl(list, 2);
  AddSequenceIncl(list, INT_MAX, INT_MAX);
  EXPECT_TRUE(AddDistinct(list, 9));
  EXPECT_FALSE(AddDistinct(list, 9));
  // Removes by value, not by index: the second call finds no 1, although index 1 still exists.
  EXPECT_TRUE(RemoveSafely(list, 1));
  EXPECT_FALSE(RemoveSafely(list, 1));
  EXPECT_THAT(list, ElementsAre(0, 2, INT_MAX, 9));

  vector<int*> pointers{&list[0], nullptr, &list[1], nullptr};
  RemoveNulls(pointers);
  EXPECT_THAT(pointers, ElementsAre(&list[0], &list[1]));
}

TEST(Collections, MergeReplacesSharedKeysAndKeepsTheRest) {
  std::map<int, vector<int>> map{{1, {1}}, {2, {2}}};
  const auto before = Clone(map);
  Merge(map, {{2, {20}}, {3, {30}}});
  EXPECT_EQ(map, (decltype(map){{1, {1}}, {2, {20}}, {3, {30}}}));
  // The clone has its own inner lists, so the merge does not reach it.
  EXPECT_THAT(before.at(2), ElementsAre(2));
}

TEST(Collections, MoveSection) {
  static_assert(std::input_iterator<LazySequence<char>::Pass>);
  const std::string letters = "abcde";
  const auto read = [](const LazySequence<char>& sequence) {
    std::string text;
    for (char letter : sequence) text += letter;
    return text;
  };
  // The section starts at index 1, and the insertion point counts in the original text: "bc" put
  // before index 4 gives "adbce". A point inside the section changes nothing, one past the end
  // loses the section, and a count that is too long stops at the end.
  const struct {
    int insertionPoint, count;
    const char* moved;
  } kCases[] = {{4, 2, "adbce"}, {5, 2, "adebc"}, {2, 2, "abcde"}, {0, 2, "bcade"},
                {7, 2, "ade"},   {4, 0, "abcde"}, {0, 9, "bcdea"}};
  for (const auto& c : kCases) {
    const auto sequence = MoveSection(letters, c.insertionPoint, 1, c.count);
    EXPECT_EQ(read(sequence), c.moved);
    EXPECT_EQ(read(sequence), c.moved) << "read again";
  }
  // The call itself succeeds; a negative count throws only once the sequence is read.
  const auto invalid = MoveSection(letters, 0, 1, -1);
  EXPECT_THROW(read(invalid), std::out_of_range);
}

TEST(RandomPicks, ReachEveryOutcomeAndNoOther) {
  EXPECT_THAT(Outcomes([] { return GetRandomElement(vector{4, 7}); }), ElementsAre(4, 7));
  EXPECT_THAT(Outcomes([] { return GetRandomBetween(vector{1, 3}); }), ElementsAre(1, 2, 3));
  EXPECT_THAT(Outcomes([] { return ApplyOffset(10, 0.1f); }), ElementsAre(9, 10, 11));
  // The bounds may come in reverse order; every draw lies between 1 and 3.
  EXPECT_THAT(Outcomes([] { return GetRandomWithin(Vec2(3, 1)); }), Each(FloatNear(2, 1)));
  // A list of three numbers gives 0 and not a draw.
  EXPECT_THAT(Outcomes([] { return GetRandomWithin(vector{1.f, 2.f, 3.f}); }), ElementsAre(0));
  // The result is an index, and entries with a weight of 0 are never drawn.
  EXPECT_THAT(Outcomes([] { return RollChance(vector{0.f, 1.f, 0.f, 1.f}); }), ElementsAre(1, 3));
  EXPECT_THAT(Outcomes([] { return GetRandomPosOrNeg(-2, 2); }), ElementsAre(-2, 2));
  // Two columns, each 3.6 wide, have their centres at -1.8 and 1.8.
  EXPECT_THAT(Outcomes([] { return GetRandomPointsInGrid(1, 2, 1)[0].x; }),
              ElementsAre(FloatEq(-1.8f), FloatEq(1.8f)));
  EXPECT_THAT(Outcomes([] {
                // The alpha stays as given, and the brightest channel reaches at least 0.8.
                const Color c = Random({0, 0, 0, 0.5f}, 0.8f);
                return c.a == 0.5f && std::max({c.r, c.g, c.b}) >= 0.8f;
              }),
              ElementsAre(true));
  EXPECT_THROW(GetRandomElement(vector<int>{}), std::out_of_range);
  EXPECT_THROW(GetRandomBetween(vector{1}), std::out_of_range);
}

TEST(RandomPicks, SelectionsDoNotRepeat) {
  // Asking for more indexes than there are gives each of them once.
  EXPECT_THAT(GetRandomIndexes(3, 5), UnorderedElementsAre(0, 1, 2));
  EXPECT_THAT(GetRandomIndexes(5, 3), SizeIs(3));
  EXPECT_THROW(GetRandomIndexes(5, -1), std::out_of_range);
  // One column and two rows in a 4 by 4 area have centres at (0, -1) and (0, 1); the third point
  // finds no free cell and becomes the origin.
  EXPECT_THAT(GetRandomPointsInGrid(3, 1, 2, 4, 4),
              UnorderedElementsAre(IsAt(0, -1), IsAt(0, 1), IsAt(0, 0)));
  // A roll equal to the running total still belongs to that entry; 3 lies past the total of 2, so
  // nothing is found.
  EXPECT_EQ(FindChance(1, vector{1.f, 1.f}), 0);
  EXPECT_EQ(FindChance(3, vector{1.f, 1.f}), -1);
}

TEST(RandomPicks, ShuffleReachesEveryOrderWithoutTheSharedGenerator) {
  // This is a copy, taken before shuffling. If Shuffle drew from the shared generator, the two
  // would differ at the end.
  Generator before = kk::Random();
  EXPECT_THAT(Outcomes([] {
                std::string list = "abc";
                Shuffle(list);
                return list;
              }),
              ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  EXPECT_EQ(kk::Random().Next(), before.Next());
}

}  // namespace
}  // namespace kk::QxExtensionMethods
