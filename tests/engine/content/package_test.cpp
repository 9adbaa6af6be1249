/*
 * Mounts small package folders written to disk and checks how names are resolved, when files are
 * read and what is refused. A folder holds an index, which Mount reads, and a manifest for each
 * bundle, which is read at the first lookup that needs it. Most tests therefore change the files
 * or the BakedFolder fields between those two moments and watch which call notices.
 */
#include "engine/content/package.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/content/image.h"
#include "engine/content/manifest.h"
#include "support/temp_folder.h"

namespace kk {
namespace {

using testing::ElementsAre;

// A folder with the bundle "common", which holds the sprite "Dot" and the scene "Home".
struct BakedFolder : test::TempFolder {
  // Tests alter these two fields first; nothing reaches the disk until Save.
  PackageIndex index{{"common"}, {{"Home", "scene", "common", "Home.scene.yaml"}}};
  Manifest manifest{.textures = {{"dot", {1, 1}}}, .sprites = {{"Dot", {"dot"}}}};

  // Returns the folder's path, so the call can stand directly inside Mount. Calling it again
  // overwrites the three files with the current fields.
  std::string Save() const {
    Write(kIndexFile, index.Text());
    Write("common/bundle.json", manifest.Text());
    Write("common/documents/Home.scene.yaml", "objects: {}");
    return Path();
  }
};

TEST(Package, NamesAreLookedUpFromNearToFar) {
  Package package;
  // Adds a sprite and a document under the same name, so one setup serves both kinds of lookup.
  const auto add = [&](const char* bundle, const char* name) {
    const Sprite sprite = std::make_shared<SpriteData>(SpriteData{name});
    package.Add(bundle, sprite);
    package.Add(Document{name, "templates", bundle});
    return sprite;
  };
  const Sprite farCat = add("common", "Cat"), farDuck = add("common", "Duck");
  const Sprite familyCat = add("levels/main/common", "Cat");
  const Sprite egg = add("levels/main/lunch", "Egg");

  EXPECT_EQ(package.FindSprite("levels/main/lunch", "Egg"), egg);
  // The search goes from the bundle itself to its family's "common", then to the global "common".
  // Cat is in both of the latter, and the nearer one wins.
  EXPECT_EQ(package.FindSprite("levels/main/lunch", "Cat"), familyCat);
  EXPECT_EQ(package.FindSprite("levels/main/lunch", "Duck"), farDuck);
  // A bundle before the colon is searched directly, which passes over the nearer Cat.
  EXPECT_EQ(package.FindSprite("levels/main/lunch", "common:Cat"), farCat);
  EXPECT_EQ(package.FindSprite("levels/other/bath", "Cat"), farCat);
  // Siblings do not see each other: Egg is in lunch, not in bath.
  EXPECT_EQ(package.FindSprite("levels/main/bath", "Egg"), nullptr);
  // A named bundle has no fallback, although "common" does have a Duck.
  EXPECT_EQ(package.FindSprite("common", "levels/main/lunch:Duck"), nullptr);
  // Cat is in two of the searched bundles but is listed once.
  EXPECT_THAT(package.SpriteNames("levels/main/lunch"), ElementsAre("Cat", "Duck", "Egg"));

  std::vector<std::string> bundles;
  for (const auto& document : package.DocumentsFrom("levels/main/common", "templates")) {
    bundles.push_back(document.bundle);
  }
  // Unlike names, documents are not merged: the family's Cat comes first, then Cat and Duck from
  // "common".
  EXPECT_THAT(bundles, ElementsAre("levels/main/common", "common", "common"));
}

TEST(Package, ReadsNothingBeforeItIsNeededAndKeepsNoPixels) {
  const BakedFolder folder;
  folder.Save();
  // Spoils the manifest before mounting. Neither Mount nor the document lookup may touch it, or
  // they would throw.
  folder.Write("common/bundle.json", "not read yet");
  Package package;
  package.Mount(folder.Path());
  EXPECT_EQ(package.FindDocument("scene", "Home").value().text, "objects: {}");

  folder.Save();
  const Sprite dot = package.FindSprite("screens", "Dot");
  EXPECT_EQ(package.FindSprite("common", "Dot"), dot);
  // The file with the pixels does not exist yet. Finding the sprite worked without it, and this
  // failure must not be remembered, as the next read succeeds.
  EXPECT_THROW(dot->texture->pixels(), Error);

  folder.Write("common/dot", EncodeTexture({1, 1, {1, 2, 3, 4}}));
  const auto bitmap = dot->texture->pixels();
  EXPECT_THAT(bitmap->pixels, ElementsAre(1, 2, 3, 4));
  // The caller holds the sole reference, so neither texture nor package has kept the pixels.
  EXPECT_EQ(bitmap.use_count(), 1);
}

TEST(Package, ALaterBundleHidesAllOfAnEarlierOne) {
  BakedFolder first, second;
  // The second folder still lists the bundle "common", but has no Home and no Dot. If the two were
  // merged, both would shine through from the first.
  second.index.documents.clear();
  second.manifest = {.marks = {{"Tip", {}}}};
  Package package;
  package.Mount(first.Save());
  // This lookup also loads the first manifest, so the second mount has to replace a bundle already
  // in use.
  ASSERT_TRUE(package.FindSprite("common", "Dot"));

  package.Mount(second.Save());
  EXPECT_FALSE(package.FindSprite("common", "Dot"));
  EXPECT_FALSE(package.FindDocument("scene", "Home"));
  EXPECT_TRUE(package.FindMark("common", "Tip"));
}

TEST(Package, RefusesEscapingPathsAndNonsense) {
  // Each entry spoils a good folder in one place, so a missing error points to one check.
  const std::function<void(BakedFolder&)> damages[] = {
      [](auto& f) { f.index.bundles.push_back("../outside"); },
      [](auto& f) { f.index.bundles.push_back("/etc"); },
      [](auto& f) { f.index.bundles.push_back(""); },
      [](auto& f) { f.index.documents[0].name = "../../../x"; },
      [](auto& f) { f.index.documents[0].bundle = "unlisted"; },
      [](auto& f) { f.manifest.files["font"] = "a/../../../x"; },
      [](auto& f) { f.manifest.files["font"] = std::string("..\0x", 4); },
      [](auto& f) {
        f.manifest.clips["pop"] = {"/etc/passwd", 1};
      },
      [](auto& f) {
        f.manifest.clips["pop"] = {"pop.ogg", -1};
      },
      [](auto& f) {
        f.manifest.textures["../x"] = {1, 1};
      },
      [](auto& f) { f.manifest.textures["dot"].width = 1 << 30; },
      [](auto& f) { f.manifest.sprites["Dot"].texture = "missing"; },
      [](auto& f) { f.manifest.sprites["Dot"].data.uv.width = 2; },
      [](auto& f) { f.manifest.sprites["Dot"].data.bounds.x = 1 / 0.f; },
      [](auto& f) { f.manifest.sprites["Dot"].data.outline = {{Vec2()}}; },
  };
  for (const auto& damage : damages) {
    BakedFolder folder;
    damage(folder);
    Package package;
    // The index is checked while mounting and the manifest at the first lookup, so either call may
    // be the one that throws.
    EXPECT_THROW((package.Mount(folder.Save()), package.SpriteNames("common")), Error)
        << "case " << &damage - damages;
  }

  const test::TempFolder folder;
  EXPECT_THROW(Package().Mount(folder.Path()), Error);
  for (const char* index : {"{", "[]", R"({"format":0,"bundles":[],"documents":[]})"}) {
    folder.Write(kIndexFile, index);
    EXPECT_THROW(Package().Mount(folder.Path()), Error) << index;
  }

  // A width has to be a whole number in range. 4294967296 is 2^32, which would wrap to 0 if it
  // were cut to 32 bits.
  for (const char* width : {"1e30", "0.5", "4294967296"}) {
    const std::string manifest = fmt::format(
        R"({{"format":1,"textures":{{"dot":{{"width":{},"height":1,"repeats":false}}}},)"
        R"("sprites":{{}},"marks":{{}},"clips":{{}},"files":{{}}}})",
        width);
    EXPECT_THROW(Manifest::Parse(manifest), Error) << width;
  }
}

}  // namespace
}  // namespace kk
