/*
 * Checks the reader and printer of layout records on plain text, without a scene. ReadLayout drops
 * a single bad record and keeps the rest in order, but returns nothing when the text as a whole
 * cannot be read. PrintLayout must give text that ReadLayout turns back into equal records.
 */
#include "levels/tarrow/common/layout.h"

#include <gmock/gmock.h>

namespace kk::Tarrow::Game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<std::string> Names(const std::vector<LayoutRecord>& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

constexpr const char* kA = R"({"name":"A","position":[1,2.5,0],"rotate":[0,0,90]})";
constexpr const char* kB = R"({"name":"B","position":[-3,0,0.4],"rotate":[0,0,0]})";

TEST(Layout, KeepsGoodRecordsInOrderAndSkipsBadOnes) {
  const std::string a = kA, b = kB;
  // A repeated name keeps its first record, and 1e39 is refused because it is beyond the range of
  // a float. One comma after the last record is fine, two are not. The run of opening brackets
  // checks that very deep nesting ends in an empty result.
  const struct {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"[" + a + "," + b + "]", {"A", "B"}},
      {"[\n  " + a + ",\n  " + b + ",\n]\n", {"A", "B"}},  // as the tools print it
      {"[" + a + "," + b + "," + a + "]", {"A", "B"}},     // a repeated name
      {R"([{"position":[0,0,0],"rotate":[0,0,0]},)" + b + "]", {"B"}},
      {R"([{"name":"","position":[0,0,0],"rotate":[0,0,0]},)" + b + "]", {"B"}},
      {R"([{"name":"A","position":[0,0],"rotate":[0,0,0]},)" + b + "]", {"B"}},
      {R"([{"name":"A","position":[0,"1",0],"rotate":[0,0,0]},)" + b + "]", {"B"}},
      {R"([{"name":"A","position":[0,1e39,0],"rotate":[0,0,0]},)" + b + "]", {"B"}},
      {R"([{"name":"A","position":[0,0,0]},)" + b + "]", {"B"}},
      {"[7, null, [], " + b + "]", {"B"}},
      {"[" + a + ",,]", {}},
      {"[" + a + "", {}},
      {a, {}},
      {"", {}},
      {"[]", {}},
      {"[,]", {}},
      {std::string(100000, '['), {}},
  };
  for (const auto& [text, names] : cases) {
    EXPECT_THAT(Names(ReadLayout(text)), ElementsAreArray(names)) << text.substr(0, 80);
  }
}

TEST(Layout, ReadsPlacesAndBringsAnglesIntoOneTurn) {
  const auto records =
      ReadLayout(R"([{"name":"A","position":[1,2.5,-0.5],"rotate":[-90,360,725]}])");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_THAT(records[0].position, ElementsAre(1, 2.5f, -0.5f));
  // Whole turns are added or taken away: -90 + 360 = 270, 360 - 360 = 0 and 725 - 720 = 5.
  EXPECT_THAT(records[0].rotate, ElementsAre(270, 0, 5));
}

TEST(Layout, WhatIsPrintedReadsBackTheSame) {
  // The angles already lie within one turn, so reading leaves them alone, and the comparisons can
  // be exact. The quote and backslash must be escaped on printing.
  const std::vector<LayoutRecord> records = {
      {.name = "back-scale", .position = {0.1f, -4.72f, 1e-7f}, .rotate = {0, 0, 359.5f}},
      {.name = "quote \" and \\ slash", .position = {-2.14f, 0, 0}, .rotate = {12, 0, 0}}};
  const std::string text = PrintLayout(records);
  EXPECT_TRUE(text.ends_with(",]"));
  const auto again = ReadLayout(text);
  ASSERT_EQ(again.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(again[i].name, records[i].name);
    EXPECT_EQ(again[i].position, records[i].position);
    EXPECT_EQ(again[i].rotate, records[i].rotate);
  }
}

}  // namespace
}  // namespace kk::Tarrow::Game
