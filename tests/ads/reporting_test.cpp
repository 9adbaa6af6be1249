/*
 * Checks which events the game writes to reports.jsonl in the data folder, and in what order. Play
 * drives a launch through a rewarded skip of level 1, and Lines reads the file back, one string
 * for each event. The matchers look for fragments but are strict about order and number. Other
 * tests cover the settings under which nothing is sent, and the player record kept in the prefs.
 */
#include <fstream>

#include "ads/ads_test.h"
#include "ads/tracking_manager.h"
#include "core/level_manager.h"
#include "engine/store/prefs.h"

namespace kk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Reporting : public test::AdsTest {
 protected:
  // Starts level 1 and skips it for a video.
  std::vector<std::string> Play() {
    // A launch ends the previous session and reads the options afresh, so a test can change a
    // setting and call Play again.
    Launch();
    LevelManager::instance->SetLevel(1);
    Wait(0.5f);
    Press("Pause");
    Press("PauseSkip");
    Wait(9);
    EXPECT_TRUE(playtest::Session::IsWon());
    return Lines();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    // If nothing was reported and the file does not exist, the stream fails to open, getline stops
    // at once and the list is empty.
    std::ifstream file(folder.Path() / "reports.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(Reporting, APhoneSendsItsEventsInOrder) {
  options.settings.platform = PlatformKind::Android;
  // One word serves as both credentials, so the single search of the log at the end covers the two
  // of them.
  options.settings.mediation.sdkKey = options.settings.attributionToken = "secret";
  // The same payload has to go to attribution and to analytics, so it is written once and prefixed
  // with the receiver below.
  const std::string impression =
      R"("event":"ad_impression_qel","values":{"ad_platform":"applovin","ad_source":"House",)"
      R"("ad_unit_name":"house-rewarded","currency":"USD","value":"0","placement":"SkipLevel",)"
      R"("ad_format":"REWARDED"})";
  EXPECT_THAT(
      Play(),
      ElementsAre(
          HasSubstr(R"("property":"Day","value":"1")"),
          HasSubstr(R"("level_start","values":{"level":"1","replay":"False","mode":"normal"})"),
          HasSubstr(R"("af_rewarded_logicgame","values":{"af_quantity":"1"})"),
          HasSubstr("af_rewarded_displayed"),
          HasSubstr(R"("Max","revenue":0.0,"currency":"USD","values":{"country":"US","ad_unit")"),
          HasSubstr(R"("attribution",)" + impression), HasSubstr(R"("analytics",)" + impression),
          HasSubstr(R"("ad_impression","values":{"ad_platform":"AppLovin","ad_source":"House")"),
          HasSubstr(R"("ads_reward_complete","values":{"placement":"SkipLevel"})"),
          HasSubstr(R"("first_ads","values":{"placement":"SkipLevel","duration":")"),
          HasSubstr("af_rewarded_successfullyloaded"),
          HasSubstr(R"("property":"Level","value":"1")"),
          HasSubstr(R"({"level":"1","retry":"1","duration":"2","skip":"True","mode":"normal"})")));
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("secret"))));
}

TEST_F(Reporting, AnInterstitialIsReportedAsItShowsAndPays) {
  // The default platform sends no reports, so a phone has to be chosen.
  options.settings.platform = PlatformKind::Android;
  Launch();
  UnlockUpTo(4);
  Wait(45);
  Win();
  Press("Next");
  Press("AdClose");
  Wait(1);

  std::vector<std::string> lines = Lines();
  // Keeps the interstitial's lines and level_start. The latter shows that the next level starts
  // after the ad is shown but before its revenue is reported.
  std::erase_if(lines, [](const std::string& line) {
    return line.find("inter") == std::string::npos && line.find("INTER") == std::string::npos &&
           line.find("level_start") == std::string::npos;
  });
  EXPECT_THAT(
      lines,
      ElementsAre(
          HasSubstr(R"("af_inters_logicgame","values":{"af_quantity":"1"})"),
          HasSubstr("af_inters_displayed"),
          HasSubstr(R"("ad_inter_show","values":{"placement":"NextLevel"})"),
          HasSubstr(R"("level_start","values":{"level":"2","replay":"False","mode":"normal"})"),
          HasSubstr(R"("ad_impression","values":{"ad_platform":"AppLovin","ad_source":"House",)"
                    R"("ad_unit_name":"house-interstitial","ad_format":"INTER","value":0.0)"),
          HasSubstr(R"("Max","revenue":0.0,"currency":"USD","values":{"country":"US",)"
                    R"("ad_unit":"house-interstitial","ad_type":"INTER","placement":"NextLevel")"),
          HasSubstr("af_inters_successfullyloaded")));
}

TEST_F(Reporting, ADesktopADevelopmentBuildAndTheSwitchesSendNothing) {
  EXPECT_THAT(Play(), IsEmpty());
  // The player's record is still updated when nothing is sent.
  EXPECT_EQ(TrackingManager::instance->userPeoperties->level, 1);

  options.settings.platform = PlatformKind::Android;
  // Each switch is turned on alone and off again, so that none hides behind another.
  for (const auto flag :
       {&Settings::development, &Settings::cheatAds, &Settings::cheatForMarketing}) {
    options.settings.*flag = true;
    EXPECT_THAT(Play(), IsEmpty());
    options.settings.*flag = false;
  }
}

TEST_F(Reporting, TheRecordWaitsForTheServiceAndKeepsWhatItCannotRead) {
  Launch(
      [] {
        // Text that does not parse as JSON, in place before the first frame and so before the
        // record is read.
        prefs::SetString("properties", "{broken");
        Failures().analyticsCheck = 1;
      },
      5);
  EXPECT_FALSE(TrackingManager::instance->userPeoperties);

  Failures().analyticsCheck = 0;
  Wait(2);
  // Once the service is up, the unreadable text is kept under a second key and a fresh record,
  // with dayOpen 1 and level 0, takes its place.
  EXPECT_EQ(prefs::GetString("propertiesUnreadable"), "{broken");
  EXPECT_THAT(prefs::GetString("properties"),
              HasSubstr(R"({"dateFO":"0001-01-01T00:00:00","dayOpen":1,"level":0,"rvTotal":0,)"));
}

}  // namespace
}  // namespace kk
