/*
 * Checks how settings files are layered and refused, which links reach the host, how changes of
 * app state are announced and how the device id is kept. The settings tests write temporary files;
 * the others run in the test scene, where the host remembers the last link opened and a listener's
 * failure is counted as a fault.
 */
#include "engine/platform/platform.h"

#include "engine/store/prefs.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

using platform::AppState;
using testing::HasSubstr;
using Platform = test::SceneTest;

TEST(Settings, AnOverlayChangesOnlyWhatItNames) {
  test::TempFolder folder;
  Settings settings;
  settings.Overlay(folder.Write("base.yaml", R"(
    platform: android
    adUnits: {banner: one, native: two}
    urls: {content: "https://example.com/a", community: "https://example.com/b"})"));
  settings.Overlay(folder.Write("empty.yaml", "# nothing\n"));
  // Named keys replace earlier values, and a key without a value clears: content becomes empty,
  // while native and community keep what base.yaml gave them.
  settings.Overlay(folder.Write("over.yaml", "adUnits: {banner: three}\nurls: {content: }"));

  EXPECT_EQ(settings.platform, PlatformKind::Android);
  EXPECT_EQ(settings.adUnits.banner, "three");
  EXPECT_EQ(settings.adUnits.native, "two");
  EXPECT_EQ(settings.urls.content, "");
  EXPECT_EQ(settings.urls.community, "https://example.com/b");
}

TEST(Settings, MistakesAreRefusedWithTheirLine) {
  test::TempFolder folder;
  for (const std::string line :
       {"developmnet: true", "development: maybe", "platform: andriod", "urls: {contnet: x}",
        "urls: {content: 'file:///etc'}", "urls: 3"}) {
    // The mistake sits on the second line, after a valid key, so the error has to name bad.yaml:2.
    const auto path = folder.Write("bad.yaml", "attributionToken: x\n" + line);
    EXPECT_THAT([&] { Settings().Overlay(path); },
                testing::ThrowsMessage<Error>(HasSubstr("bad.yaml:2")))
        << line;
  }
}

TEST_F(Platform, OpensWebLinksOnly) {
  for (const char* link : {"", "file:///etc/passwd", "--help", "https://example.com/ -x"}) {
    EXPECT_FALSE(platform::OpenLink(link)) << link;
  }
  // None of the refused links may have reached the host.
  EXPECT_EQ(platform::CurrentHost().lastLink, "");

  EXPECT_TRUE(platform::OpenLink("https://example.com/?a=1&b=2"));
  EXPECT_EQ(platform::CurrentHost().lastLink, "https://example.com/?a=1&b=2");
}

TEST_F(Platform, TellsSubscribersOfEachChangeOfState) {
  std::vector<AppState> heard;
  const auto failing = platform::OnAppStateChanged([](AppState) { Fail("a listener's fault"); });
  auto subscription = platform::OnAppStateChanged([&](AppState state) { heard.push_back(state); });

  platform::SetAppState(AppState::Foreground);
  platform::SetAppState(AppState::Background);
  platform::SetAppState(AppState::Foreground);
  subscription.reset();
  platform::SetAppState(AppState::Quitting);

  // Setting Foreground at the start is no change, and Quitting comes after the reset, so two
  // states are heard. The failing listener was registered first and hears three changes, yet must
  // not keep the other from hearing.
  EXPECT_THAT(heard, testing::ElementsAre(AppState::Background, AppState::Foreground));
  EXPECT_EQ(TakeFaults(), 3);
}

TEST_F(Platform, TheDeviceIdIsMadeOnceForTheInstall) {
  const std::string id = platform::DeviceId();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(platform::DeviceId(), id);
  EXPECT_EQ(prefs::GetString("DeviceId"), id);

  prefs::Delete("DeviceId");
  EXPECT_NE(platform::DeviceId(), id) << "A new install gets a new one.";
}

}  // namespace
}  // namespace kk
