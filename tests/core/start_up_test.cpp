/*
 * Follows the game from launch through the loading screen to the slider in Init, and checks how
 * stored preferences change the way. Tests set preferences and failures before launching, because
 * the loading reads them as it starts.
 */
#include "core/ui_loading.h"
#include "core/ui_local_config.h"
#include "core_test.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "services/stand_in.h"

namespace kk {
namespace {

using testing::ElementsAre;

class StartUp : public test::CoreTest {
 protected:
  float SecondsToInit() {
    while (scenes::ActiveName() != "Init" && Time::RealNow() < 10) Step();
    // Real time since the start of the test's world, not the length of this wait.
    return Time::RealNow();
  }

  // Drags the handle over that fraction of its way.
  void Slide(float fraction) {
    Step();
    const Vec2 from = ui::ScreenRect(Find("Handle")).Center();
    const float way = ui::ScreenRect(Find("Travel")).width;
    PressScreen(from);
    MoveScreen(from + Vec2(way * fraction, 0));
    Release();
    Pass(0.5f);
  }
};

TEST_F(StartUp, ANewPlayerLoadsQuicklyAndSlidesIntoLevelOne) {
  Launch();
  EXPECT_NEAR(SecondsToInit(), 4.f / 3 + 0.3f, 0.15f);
  EXPECT_TRUE(prefs::Has("FirstAOA"));
  EXPECT_FALSE(Shows("AdClose"));

  // Short of the end the handle returns to 0; the next slide goes slightly beyond it to be sure of
  // arriving.
  Slide(0.8f);
  EXPECT_EQ(Find<Slider>("Slider")->Value(), 0);
  Slide(1.02f);
  EXPECT_EQ(RunningLevel(), "Level1");
  EXPECT_EQ(prefs::GetInt("firstOpen"), 1);
}

TEST_F(StartUp, AReturningPlayerKeepsTheSwitchesAndSlidesHome) {
  prefs::SetInt("firstOpen", 1);
  prefs::SetString("MusicStatus", "off");
  prefs::SetFloat("SFXVolume", 0);
  LaunchInto("Init");
  Slide(1.02f);

  EXPECT_EQ(scenes::ActiveName(), "Home");
  // In decibels: -80 is the music switched off, while 0 is full volume, so the stored SFXVolume of
  // 0 does not mute the effects.
  EXPECT_EQ(FindFirst<AudioMixer>()->GetFloat("MusicVolume"), -80);
  EXPECT_EQ(FindFirst<AudioMixer>()->GetFloat("SFXVolume"), 0);
}

TEST_F(StartUp, ALaterLaunchGivesTheAppOpenAdItsTime) {
  prefs::SetInt("FirstAOA", 1);
  Launch();
  Pass(3);
  EXPECT_TRUE(Shows("AdAppOpen"));
  // Three of the four seconds of the bar; the last one and about 0.3 more give the 4.3 below.
  EXPECT_NEAR(UILoading::Instance->progress, 0.75f, 0.03f);
  EXPECT_NEAR(SecondsToInit(), 4.3f, 0.15f);
}

TEST_F(StartUp, AFailedAppOpenAdCutsTheLoadingShort) {
  prefs::SetInt("FirstAOA", 1);
  World::Get<services::Failures>().networkLoad = 1;
  Launch();
  EXPECT_LT(SecondsToInit(), 2);
}

TEST_F(StartUp, OlderProgressIsMigratedWithinTheCatalogue) {
  const auto migrate = [&](std::string_view stored) {
    prefs::SetString("SaveData", stored);
    scenes::Load("Init");
    Step();
    // Loading migrates only the record in memory and leaves the stored text alone.
    EXPECT_EQ(prefs::GetString("SaveData"), stored);
  };
  LaunchInto("Init");

  migrate(R"({"campaignLevel":3,"favoriteLevels":[5,1],"totalSpecialLevels":7})");
  // Campaign level 3 stands for levels 0 to 2; those missing are appended after the existing ones.
  EXPECT_THAT(progress.favoriteLevels, ElementsAre(5, 1, 0, 2));
  EXPECT_EQ(progress.totalSpecialLevels, 0);

  migrate(R"({"campaignLevel":2147483647,"favoriteLevels":[17,500]})");
  // The huge campaign level is cut to the catalogue, so 72 levels and the stored 500 remain, with
  // 17 not doubled.
  EXPECT_EQ(progress.favoriteLevels.size(), 73u);  // 0 to 71, and 500
  EXPECT_EQ(progress.totalSpecialLevels, 2);
}

TEST_F(StartUp, TheIconsAreFoundBySceneNumber) {
  const auto icon = std::make_shared<const SpriteData>(SpriteData{.name = "Level100"});
  world.package().Add("icons", icon);
  AddLevel("Level100", false);

  const auto config = UILocalConfig::instance();
  // The list reaches up to the highest scene number, so the icon of scene 100 is at index 99.
  ASSERT_EQ(config->levelIcons.size(), 100u);
  EXPECT_EQ(config->levelIcons.back(), icon);
  EXPECT_EQ(UILocalConfig::instance(), config);
}

}  // namespace
}  // namespace kk
