/*
 * Checks downloads against a local web server: groups of content with their dialog, a remote
 * configuration with its saved copy, and the progress bar. Requests need real time, so the first
 * two fixtures step the game with Await until an answer or a status arrives. The server is set up
 * before the services are asked for anything, and its answers are swapped between attempts to
 * cause each failure.
 */
#include "core/addressable_manager.h"
#include "core/download_form.h"
#include "core/misc_remote_config.h"
#include "core/progress_bar.h"
#include "core_test.h"
#include "engine/content/file.h"
#include "engine/content/manifest.h"
#include "engine/download/catalogue.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

using Content = QxAddressableManager;
using Status = QxRemoteSOManager::DownloadStatus;
using testing::ElementsAre;

class GroupDownload : public test::CoreTest {
 protected:
  // The group holds the scene "Attic", and is a little over 1.5 MB.
  GroupDownload() {
    const auto group = served.Path() / "RemoteScene";
    const PackageIndex index{{"extra"}, {{"Attic", "scene", "extra", "attic.scene.yaml"}}};
    WriteFile(group / kIndexFile, index.Text());
    WriteFile(group / "extra" / kManifestFile, Manifest().Text());
    WriteFile(group / index.documents[0].File(), "objects: {Trunk: {}}");
    // This is 1572864 bytes, or 1.5 times 1048576. The small files beside it do not change the
    // rounded size in the dialog's title.
    WriteFile(group / "ballast", std::string(3 << 19, 'x'));
    // Publishing comes after the last file is written, so that the catalogue covers the whole
    // group.
    download::Publish(served.Path(), "RemoteScene");
    server.ServeFolder(served.Path());

    platform::CurrentSettings().urls.content = server.Url("");
    platform::SetDataFolder(data.Path());
    LaunchInto("Init");
  }

  void Begin(Content::BundleId group = Content::BundleId::RemoteScene) {
    // Cleared before the request, or Finish could take the answer to an earlier one for this one.
    answer.reset();
    Content::UpdateBundle(group, [this](bool success) { answer = success; });
  }

  bool Finish() {
    // The wait comes first, so an answer that never arrives gives false and the empty optional is
    // not read. A refusal gives false too, which is why the tests also look in the log.
    return Await([&] { return answer.has_value(); }) && *answer;
  }

  test::TempFolder served, data;
  // Declared after the folders, so the server is gone before the folder it serves is removed.
  test::WebServer server;
  std::optional<bool> answer;
};

TEST_F(GroupDownload, TheDialogFollowsADownloadWhoseSceneThenLoads) {
  const Ref<UIFormDownload> dialog = UIFormDownload::Instance;
  EXPECT_FALSE(dialog->IsShowed());
  Begin();
  // Waits for the middle of the download, when the scene is not ready yet and the dialog is open.
  ASSERT_TRUE(Await([] { return !Content::bundleProgress.empty(); }));
  EXPECT_FALSE(Content::CheckRemoteSceneReady("Attic"));
  EXPECT_TRUE(dialog->IsShowed());
  EXPECT_EQ(dialog->progBars.at(0)->txtTitle->text, "Multiplayer <color=yellow>(1.5 MB)</color>");
  EXPECT_LT(Content::totalProgress(), 1);

  EXPECT_TRUE(Finish());
  Step(2);
  EXPECT_FALSE(dialog->IsShowed());
  EXPECT_TRUE(Content::CheckRemoteSceneReady("Attic"));
  const auto load = Content::LoadSceneAsync("Attic", LoadMode::Additive);
  ASSERT_TRUE(Await([&] { return load->done; }));
  EXPECT_THAT(scenes::LoadedNames(), ElementsAre("Init", "Attic"));

  Begin();
  EXPECT_TRUE(Finish());
  EXPECT_TRUE(Logged("they are likely already cached."));
}

TEST_F(GroupDownload, EachFailureIsAnsweredAndLeavesNothingRunning) {
  // The three failures come at successive stages: the catalogue, the size of a group that was not
  // published, and one file of a group that was. The catalogue is therefore put right before the
  // second attempt.
  server.Serve("/catalogue.json", {.status = 500});
  Begin();
  EXPECT_FALSE(Finish());
  EXPECT_TRUE(Logged("failed to initialise"));

  server.Serve("/catalogue.json", {ReadFile(served.Path() / "catalogue.json")});
  Begin(Content::BundleId::RemoteBoss);
  EXPECT_FALSE(Finish());
  EXPECT_TRUE(Logged("Failed to get addressable download size."));

  server.Serve("/RemoteScene/ballast", {.status = 500});
  Begin();
  EXPECT_FALSE(Finish());
  EXPECT_TRUE(Logged("Failed to download addressable assets."));
  EXPECT_TRUE(Content::bundleProgress.empty());
}

class ConfigDownload : public test::CoreTest {
 protected:
  static constexpr char kPath[] = "/Plinkora/Config/MiscRemoteConfig";

  ConfigDownload() {
    platform::CurrentSettings().urls.configServer = server.Url("");
    Load("objects: {}");
  }
  // The flag is static, so a test that sets it would otherwise change the path asked for by later
  // ones.
  ~ConfigDownload() override { QxDebugSetup::isServerTest = false; }

  Status Download(test::WebServer::Answer answer) {
    server.Serve(kPath, std::move(answer));
    MiscRemoteConfig::LoadRemoteConfig("");
    // A reference, so that the wait below sees the status change. The wait ends as soon as the
    // status is not Downloading, so it relies on LoadRemoteConfig having set that already.
    const Status& status = QxRemoteSOManager::Instance()->downloadStatus[typeid(MiscRemoteConfig)];
    EXPECT_TRUE(Await([&] { return status != Status::Downloading; }));
    return status;
  }

  test::WebServer server;
};

TEST_F(ConfigDownload, AGoodFileIsKeptAndStandsInForBadOnes) {
  const auto installed = MiscRemoteConfig::instance();
  ASSERT_TRUE(installed);
  EXPECT_EQ(Download({.status = 404}), Status::NotDownloaded);
  EXPECT_EQ(MiscRemoteConfig::instance(), installed);

  const std::string good = R"({ "interCappingTime": 9, "levelOrder": [2, 1] })";
  EXPECT_EQ(Download({good}), Status::Downloaded);
  MiscRemoteConfig::instance()->ExportToClipboard();
  // The file did not mention interStartLevel, yet it is exported with a value: fields that are
  // left out keep their defaults.
  EXPECT_EQ(platform::Clipboard(),
            R"({"interCappingTime":9,"interStartLevel":3,"levelOrder":[2,1]})");

  for (const char* bad : {"", "null", "<html>", R"({"levelOrder": 4})"}) {
    // Takes the good configuration out of memory before each bad answer, so that the 9 has to come
    // from the saved text.
    MiscRemoteConfig::SetInstance(installed);
    EXPECT_EQ(Download({bad}), Status::NotDownloaded) << bad;
    EXPECT_EQ(MiscRemoteConfig::instance()->interCappingTime, 9) << bad;
    EXPECT_EQ(prefs::GetString("Config_MiscRemoteConfig"), good);
  }
}

TEST_F(ConfigDownload, TheTestServerHasFilesOfItsOwnAndAnEmptyNameRepeats) {
  QxDebugSetup::isServerTest = true;
  prefs::SetString("Config_MiscRemoteConfig", "{broken");
  Download({"{}"});
  EXPECT_TRUE(Logged("Error loading MiscRemoteConfig from cache: "));

  bool answered = false;
  // The callback accepts either result, because only the path requested matters. The empty name
  // must lead to the same path as the download before it.
  QxRemoteSOManager::Instance()->Download<MiscRemoteConfig>("", [&](auto) { answered = true; });
  ASSERT_TRUE(Await([&] { return answered; }));
  EXPECT_EQ(server.RequestedPaths(), std::vector(2, kPath + std::string("Test")));
}

using ProgressBar = test::SceneTest;

TEST_F(ProgressBar, BothModesClampButTheIndicatorDoesNot) {
  Load(R"(
objects:
  Bar:
    Image: {}
    QxProgressBar: {imgFill: ., txtPercentage: /Text, indicator: /Dot, barWidth: 10, subBars: /Tall}
  Tall: {QxProgressBar: {useScale: true, isVertical: true, txtPercentage: /TallText}}
  $i: {each: [Text, TallText], Text: {}}
  Dot: {})");
  const auto bar = Find<QxProgressBar>("Bar");
  bar->SetProgress(1.3f);
  EXPECT_EQ(bar->imgFill->fillAmount, 1);
  EXPECT_EQ(Find<Text>("Text")->text, "100%");
  // The fill and the text stop at 1, but the indicator moves on to 1.3 * 10 = 13.
  EXPECT_FLOAT_EQ(Find("Dot")->LocalPosition().x, 13);

  bar->TweenProgress(0, 1);
  // Replaces the tween begun just before. Half of its time brings it to 0.375, which the text
  // rounds to 38%, and Tall follows as a sub-bar of Bar.
  bar->TweenProgress(0, 0.75f, 1);
  Pass(0.5f);
  bar->KillTween();
  // Time enough to reach 0.75 if the tween were still running, so the unchanged scale shows that
  // it was stopped.
  Pass(1);
  EXPECT_NEAR(Find("Tall")->LocalScale().y, 0.375f, 0.001f);
  EXPECT_EQ(Find<Text>("TallText")->text, "38%");
}

}  // namespace
}  // namespace kk
