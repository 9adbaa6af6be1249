/*
 * Tests loading content by key and downloading groups of content from a local web server into a
 * cache folder. The keyed tests put content straight into the world's package; the Download
 * fixture publishes a group on disk, serves it and loads the scene "Attic" from it. Requests
 * return handles that make progress only while the world is stepped, so Finish drives most of them
 * to their end. Restart replaces the world but keeps the cache folder, which is how the tests tell
 * cached content from content in memory.
 */
#include "engine/content/file.h"
#include "engine/content/manifest.h"
#include "engine/download/catalogue.h"
#include "engine/download/groups.h"
#include "engine/download/keyed.h"
#include "engine/platform/platform.h"
#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "support/web_server.h"

namespace kk::download {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Steps the current world until the operation is done and returns a copy of it. If it never
// finishes, the expectation fails and the unfinished state is returned, so the caller's own checks
// still run.
template <class T>
Operation<T> Finish(Handle<T> handle) {
  EXPECT_TRUE(
      test::StepUntil([] { World::Current().Step(test::kFrame); }, [&] { return handle->done; }));
  return *handle;
}

using Keyed = test::SceneTest;

TEST_F(Keyed, ContentArrivesOnALaterFrameAndUnknownKeysFail) {
  const Sprite star = AddSprite("star");
  AddDocument("prefab", "Popup", "objects: {Popup: {}}");
  Sprite heard;

  const auto sprite = LoadSprite("star", [&](const auto& loaded) { heard = loaded.result; });
  // The sprite is already in memory, yet the handle stays open until a frame has passed, so
  // callers can rely on one order of events.
  EXPECT_FALSE(sprite->done);
  EXPECT_TRUE(Finish(sprite).Succeeded());
  EXPECT_EQ(heard, star);
  EXPECT_EQ(Instantiate(Finish(LoadPrefab("Popup")).result)->name, "Popup");

  EXPECT_THAT(Finish(LoadSprite("moon")).error, HasSubstr("moon"));
  EXPECT_THAT(Finish(LoadPrefab("moon")).error, HasSubstr("moon"));
  EXPECT_THAT(Finish(LoadScene("moon", LoadMode::Single)).error, HasSubstr("moon"));
}

TEST_F(Keyed, ASceneCanBeHeldBack) {
  AddDocument("scene", "Attic", "objects: {Trunk: {}}");

  // With false as the last argument the operation finishes without showing the scene. Its result
  // is the switch that lets the scene in.
  const auto held = Finish(LoadScene("Attic", LoadMode::Single, false));
  // Two frames pass to show that the scene does not slip in by itself.
  Step(2);
  EXPECT_FALSE(FindObject("Trunk"));
  held.result->allowActivation = true;
  Step();
  EXPECT_TRUE(FindObject("Trunk"));
}

class Download : public testing::Test {
 protected:
  // The scene as the server sees it: the group's folder, then the bundle's, then the document.
  static constexpr char kScenePath[] = "/Extra/extra/documents/Attic.scene.yaml";

  Download() {
    server.ServeFolder(served);
    PublishAttic("Trunk");
    Restart();
  }

  // Stands for quitting and starting again. The old world goes with its mounted groups and open
  // requests, while the data folder and the server stay.
  void Restart() {
    world.emplace();
    platform::CurrentSettings().urls.content = server.Url("");
    platform::SetDataFolder(data);
  }

  // Publishes the group "Extra": one scene with one object.
  void PublishAttic(const std::string& object, const Manifest& manifest = {}) {
    const PackageIndex index{{"extra"}, {{"Attic", "scene", "extra", "attic.scene.yaml"}}};
    WriteFile(package / kIndexFile, index.Text());
    WriteFile(package / "extra" / kManifestFile, manifest.Text());
    WriteFile(package / index.documents[0].File(), "objects: {" + object + ": {}}");
    Publish(served, "Extra");
  }

  bool AtticHolds(const std::string& object) {
    // A failed load ends the check here, so an object left from an earlier scene cannot count.
    return Finish(LoadScene("Attic", LoadMode::Single)).Succeeded() && FindObject(object);
  }

  // Every file below the data folder.
  std::string CacheDigest() const { return Group::FromFolder(data).Digest(); }

  // The order matters: the paths are built from the folders above them, and the world, declared
  // last, is destroyed before the server and the folders it uses.
  test::TempFolder folder, dataFolder;
  fs::path served = folder.Path(), package = served / "Extra";
  fs::path data = dataFolder.Path();
  test::WebServer server;
  std::optional<World> world;
};

TEST_F(Download, AGroupIsFetchedOnceAndThenComesFromTheCache) {
  EXPECT_FALSE(AtticHolds("Trunk"));
  // Nothing is cached yet, so the size to download is that of the whole group.
  EXPECT_EQ(Finish(DownloadSize("Extra")).result, Group::FromFolder(package).Size());

  // The second call comes while the first is still running. Both must finish, but the files may be
  // fetched only once.
  const auto first = DownloadGroup("Extra"), second = DownloadGroup("Extra");
  EXPECT_TRUE(
      test::StepUntil([&] { world->Step(test::kFrame); }, [&] { return first->progress > 0; }));
  EXPECT_FALSE(first->done);
  EXPECT_EQ(Finish(first).error, "");
  EXPECT_EQ(Finish(second).progress, 1);
  EXPECT_TRUE(AtticHolds("Trunk"));

  Restart();
  const auto size = Finish(DownloadSize("Extra"));
  EXPECT_TRUE(size.Succeeded());
  // A size of 0 also has to be a success, since a failed operation could hold 0 as well.
  EXPECT_EQ(size.result, 0u);
  EXPECT_TRUE(AtticHolds("Trunk"));
  // Counts over both runs: two downloads and a restart made one request for the scene.
  EXPECT_THAT(server.RequestedPaths(), testing::Contains(kScenePath).Times(1));
}

TEST_F(Download, ANewVersionReplacesTheOld) {
  Finish(DownloadGroup("Extra"));
  PublishAttic("Clock");
  Restart();

  EXPECT_GT(Finish(DownloadSize("Extra")).result, 0u);
  EXPECT_EQ(Finish(DownloadGroup("Extra")).error, "");
  EXPECT_TRUE(AtticHolds("Clock"));
  // Equal sizes mean that no file of the old version is left behind in the cache.
  EXPECT_EQ(Group::FromFolder(data).Size(), Group::FromFolder(package).Size());
}

TEST_F(Download, ABadOrInterruptedOneLeavesTheCacheAsItWas) {
  Finish(DownloadGroup("Extra"));
  const std::string before = CacheDigest();
  PublishAttic("Clock");
  const std::string good = ReadFile(served.string() + kScenePath);

  // Cluck has as many letters as Clock, so only the checksum can tell the first answer from the
  // good one. The next two are one byte too short and one too long, and the last two fail on the
  // way.
  const test::WebServer::Answer answers[] = {{"objects: {Cluck: {}}"},
                                             {good.substr(1)},
                                             {good + " "},
                                             {.body = good, .cutOff = true},
                                             {.status = 404}};
  for (const auto& answer : answers) {
    Restart();
    server.Serve(kScenePath, answer);
    EXPECT_FALSE(Finish(DownloadGroup("Extra")).Succeeded()) << answer.body;
    // The old version is still on disk, but a failed download does not mount it.
    EXPECT_FALSE(scenes::Exists("Attic"));
    EXPECT_EQ(CacheDigest(), before);
  }

  server.Serve(kScenePath, {.hangs = true});
  DownloadGroup("Extra");
  // Waits until the unfinished download has written something to the data folder; otherwise the
  // restart would have nothing to tidy up.
  EXPECT_TRUE(
      test::StepUntil([&] { world->Step(test::kFrame); }, [&] { return CacheDigest() != before; }));
  Restart();
  EXPECT_EQ(CacheDigest(), before);
}

TEST_F(Download, NoPathLeadsOutOfTheCache) {
  const std::pair<std::string, std::string> escapes[] = {
      {"Extra", "../../escaped"}, {"Extra", "a/../../../escaped"},
      {"Extra", "/tmp/escaped"},  {"Extra", "%2e%2e/escaped"},
      {"..", "escaped"},          {"../Extra", "escaped"}};
  for (const auto& [name, path] : escapes) {
    Restart();
    // Apart from the group's name or the file's path the entry is well formed, so the refusal can
    // come only from those. Doubled braces are single ones to fmt.
    server.Serve(
        "/catalogue.json",
        {fmt::format(
            R"({{"groups": {{"{}": {{"files": [{{"path": "{}", "size": 0, "checksum": "{}"}}]}}}}}})",
            name, path, Checksum(""))});
    EXPECT_THAT(Finish(DownloadGroup(name)).error, HasSubstr("cannot name")) << name << path;
  }
  EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(Download, NorDoesAPathInsideTheGroup) {
  // The bad path is in the bundle's manifest, not in the catalogue. Publishing comes after writing
  // it, so the downloaded files match their checksums and the manifest itself must be refused.
  PublishAttic("Trunk", {.files = {{"font", "../../../../preferences.json"}}});

  EXPECT_THAT(Finish(DownloadGroup("Extra")).error, HasSubstr("not a path inside"));
  EXPECT_FALSE(scenes::Exists("Attic"));
}

TEST(Catalogue, ASizeIsAWholeNumberOfBytes) {
  const auto withSize = [](std::string_view size) {
    return fmt::format(
        R"({{"groups": {{"A": {{"files": [{{"path": "a", "size": {}, "checksum": "0"}}]}}}}}})",
        size);
  };
  // 18446744073709551616 is 2^64, one more than 64 bits can hold.
  for (const char* size : {"1.5", "-1", "1.2e32", "18446744073709551616", "\"7\"", "null"}) {
    EXPECT_THROW(Catalogue::Parse(withSize(size)), Error) << size;
  }
  EXPECT_EQ(Catalogue::Parse(withSize("7")).groups.at("A").files.at(0).size, 7u);
}

TEST_F(Download, WithoutACatalogueThereAreNoGroups) {
  server.Serve("/catalogue.json", {"<html>"});
  EXPECT_THAT(Finish(Initialize()).error, HasSubstr("broken"));

  platform::CurrentSettings().urls.content = "";
  EXPECT_TRUE(Finish(Initialize()).Succeeded());
  EXPECT_THAT(Finish(DownloadSize("Extra")).error, HasSubstr("no group"));
  // The one request is for the broken catalogue; what follows asks the server for nothing.
  EXPECT_EQ(server.RequestedPaths().size(), 1u);
}

}  // namespace
}  // namespace kk::download
