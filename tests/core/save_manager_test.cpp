/*
 * Checks the JSON text that SaveManager keeps in the preferences, through the progress record that
 * its Load fills and its Save writes. Damaged text must give an empty record and survive under a
 * second key.
 */
#include "core_test.h"

namespace kk {
namespace {

using Saves = test::CoreTest;

TEST_F(Saves, TheStoredFormIsStableAndReadsBack) {
  Launch();
  const SaevData record{.favoriteLevels = {1, 2}, .totalRetries = {{1, 1}, {10, 2}}};
  progress = record;
  SaveManager::Save();
  // The keys are part of the stored format, spelling included: unknown members are ignored, so a
  // renamed key would lose its value from existing saves.
  EXPECT_EQ(prefs::GetString("SaveData"),
            R"({"campaignLevel":0,"favoriteLevels":[1,2],"speicalLevels":[],)"
            R"("totalSpecialLevels":0,"totalRetries":{"1":1,"10":2},"totalSpecialRetries":{}})");

  progress = {};
  SaveManager::Load();
  EXPECT_EQ(progress, record);
}

TEST_F(Saves, MembersMayBeMissingUnknownOrInAnyOrder) {
  prefs::SetString("SaveData", R"({"totalSpecialRetries":{"3":4},"hat":[],"campaignLevel":2})");
  Launch();
  EXPECT_EQ(progress, (SaevData{.campaignLevel = 2, .totalSpecialRetries = {{3, 4}}}));
}

TEST_F(Saves, UnreadableTextIsSetAsideBeforeItIsOverwritten) {
  Launch();
  // 4294967297 does not fit 32 bits and would wrap to 1; the deep nesting would exhaust the stack
  // of an unguarded recursive reader.
  const std::string cases[] = {
      R"({"favoriteLevels":[1,2)",     "[1]",
      R"({"favoriteLevels":[1,"x"]})", R"({"campaignLevel":4294967297})",
      R"({"totalRetries":{"one":1}})", R"({"a":)" + std::string(100000, '[')};
  for (const std::string& text : cases) {
    prefs::SetString("SaveData", text);
    SaveManager::Load();
    EXPECT_EQ(progress, SaevData());
    SaveManager::Save();
    // This load succeeds and must leave the text set aside untouched.
    SaveManager::Load();
    EXPECT_EQ(prefs::GetString("SaveDataUnreadable"), text);
  }
}

TEST_F(Saves, ASecondServiceLeavesTheRecordAlone) {
  Launch();
  const Ref<SaveManager> first = SaveManager::Instance();
  progress.favoriteLevels = {4};
  Load("objects: {Second: {SaveManager: {}}}");
  Step();

  EXPECT_FALSE(Shows("Second"));
  EXPECT_EQ(SaveManager::Instance(), first);
  EXPECT_THAT(progress.favoriteLevels, testing::ElementsAre(4));
}

}  // namespace
}  // namespace kk
