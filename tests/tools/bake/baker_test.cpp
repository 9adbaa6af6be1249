/*
 * Bakes a small source tree and checks what reaches the package, under which names, and what is
 * made again. Bake keeps its cache beside the output folder and returns how many products it had
 * to make, so a test can bake repeatedly and count. The last test runs the bake program itself and
 * compares its catalogue with the folder it wrote.
 */
#include "bake/process.h"
#include "bake_test.h"
#include "engine/content/file.h"
#include "engine/download/catalogue.h"

namespace kk::bake {
namespace {

TEST_F(BakeTest, DocumentsAndFilesAreNamedAfterTheirPaths) {
  tree.Write("content/common/LocalSO/X.asset.yaml", "x: 1");
  tree.Write("content/common/data/prices.json", "[]");
  tree.Write("content/settings.yaml", "platform: desktop");
  WriteInLevel("toy.cpp", "code");
  Bake();

  // The kind comes from the suffix and the name from the path below the common folder, while
  // source keeps the full path.
  const Document asset = package.FindDocument("asset", "LocalSO/X").value();
  EXPECT_EQ(asset.text, "x: 1");
  EXPECT_EQ(asset.source, "content/common/LocalSO/X.asset.yaml");
  EXPECT_EQ(ReadFile(package.FindFile(kLevel, "data/prices.json")), "[]");
  EXPECT_NE(ReadFile(package.FindFile(kLevel, "common:font.ttf")), "");
  EXPECT_EQ(ReadFile(output / "settings.yaml"), "platform: desktop");
  EXPECT_EQ(package.FindFile(kLevel, "toy.cpp"), "");

  // Unlike ids in drawings, which the level may define anew, two scenes of one name clash across
  // folders.
  tree.Write("content/common/Toy.scene.yaml", "");
  WriteInLevel("Toy.scene.yaml", "");
  ExpectError("there is already a scene 'Toy'");
}

TEST_F(BakeTest, OnlyWhatChangedIsMadeAgainAndWhatIsGoneGoes) {
  const auto writeCommon = [&](int used, int unused) {
    tree.Write("content/common/art.svg",
               Svg(fmt::format("<defs><circle id='a' r='{}'/><circle id='b' r='{}'/></defs>", used,
                               unused)));
  };
  writeCommon(10, 10);
  WriteInLevel("art.svg", Svg("<use data-sprite='Dot' href='#a'/>"));
  WriteInLevel("sounds.yaml", "a: synth 0.1 sine 200\nb: synth 0.1 sine 300");
  EXPECT_EQ(Bake(), 3);

  // Circle b is used by no sprite, and a changed scene does not count as a product, so nothing is
  // made.
  writeCommon(10, 20);
  WriteInLevel("Toy.scene.yaml", "changed");
  EXPECT_EQ(Bake(), 0);
  writeCommon(50, 20);
  EXPECT_EQ(Bake(), 1);
  EXPECT_NEAR(package.FindSprite(kLevel, "Dot")->bounds.width, 1, 0.05);
  WriteInLevel("sounds.yaml", "a: synth 0.1 sine 200\nb: synth 0.1 sine 400");
  EXPECT_EQ(Bake(), 1);

  // The cache lies outside the output, so the deleted folder is filled again without making
  // anything.
  fs::remove_all(output);
  EXPECT_EQ(Bake(), 0);
  EXPECT_NO_THROW(package.FindSprite(kLevel, "Dot")->texture->pixels());

  // Bake now finds only content/common, and the level baked earlier has to leave the output.
  fs::remove_all(tree.Path() / "src");
  Bake();
  EXPECT_FALSE(fs::exists(output / "levels"));
}

TEST_F(BakeTest, AFolderOfOtherThingsIsNeverEmptied) {
  tree.Write("out/package.json", R"({"name": "a web site"})");
  ExpectError("neither empty nor a package");
}

TEST_F(BakeTest, AGroupIsAPackageThatMatchesItsCatalogue) {
  // The circle is an icon too, which gives the check for an icons folder something to catch.
  WriteInLevel("art.svg", Svg("<circle data-sprite='Dot' data-icon='Toy' r='9'/>"));
  bake::Run({KK_BAKE, "group", "--name", "winter", "src/levels/main/toy/", "--root", tree.Path(),
             "--out", output, "--cache", tree.Path() / "cache"});

  const auto catalogue = download::Catalogue::Parse(ReadFile(output / "catalogue.json"));
  EXPECT_EQ(catalogue.groups.at("winter").Digest(),
            download::Group::FromFolder(output / "winter").Digest());
  package.Mount(output / "winter");
  EXPECT_TRUE(package.FindSprite(kLevel, "Dot"));
  // These would hide the game's own bundles.
  EXPECT_FALSE(fs::exists(output / "winter/common") || fs::exists(output / "winter/icons"));
}

}  // namespace
}  // namespace kk::bake
