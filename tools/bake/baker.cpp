/*
 * Sorts the files of the given bundles by kind and gathers what they become into one package.
 * BakePackage lists the files first and then runs Baker::Bake on them in parallel, so one Baker,
 * with its writer and cache, serves several threads at once. Names are claimed before the product
 * behind them is baked. The output path is not used until all files are done.
 */
#include "bake/baker.h"

#include "bake/atlas.h"
#include "bake/package_writer.h"
#include "bake/parallel.h"
#include "bake/sound.h"
#include "bake/tune.h"
#include "engine/content/file.h"

namespace kk::bake {
namespace {

constexpr char kIconBundle[] = "icons";
constexpr char kSettings[] = "content/settings.yaml";

struct SourceFile {
  std::string bundle;
  fs::path path;      // from the project's root
  fs::path inBundle;  // from the bundle's folder
};

struct Baker {
  Project& project;
  Cache& cache;
  Target target;
  PackageWriter writer;

  // The order of the tests matters. Drawings come first, since the next test passes over whatever
  // in a level is not .abc or .yaml. sounds.yaml has to come before the last test for levels,
  // which refuses YAML without a kind in its name. Outside the levels, a plain x.yaml is packed as
  // it is.
  void Bake(const SourceFile& file) {
    const fs::path extension = file.path.extension();
    if (extension == ".svg") return BakeDrawing(file);
    if (IsInLevels(file.path) && extension != ".abc" && extension != ".yaml") return;  // code

    const Place place{file.path};
    if (!StaysInside(file.path.string())) FailAt(place, "a package cannot hold that file name");
    std::string text = project.Read(file.path);
    if (extension == ".abc") {
      writer.Claim(file.bundle, "sound", file.path.stem(), place);
      writer.AddProduct(file.bundle, BakeTune(text, file.path, cache));
    } else if (file.path.filename() == "sounds.yaml") {
      BakeSounds(file.bundle, ReadRecipes(text, file.path));
    } else if (extension == ".yaml" && file.path.stem().has_extension()) {
      AddDocument(file, std::move(text));
    } else if (IsInLevels(file.path)) {
      FailAt(place, "a level's YAML is sounds.yaml or <name>.<kind>.yaml");
    } else {
      writer.AddFile(file.bundle, file.inBundle, std::move(text));
    }
  }

  void BakeDrawing(const SourceFile& file) {
    const Drawing drawing = project.ReadDrawing(file.path);
    for (const auto& [name, place, mark] : drawing.marks) {
      writer.Claim(file.bundle, "mark", name, place);
      writer.AddMark(file.bundle, name, mark);
    }
    AddSprites(file.bundle, drawing.sprites);
    // Icons of all drawings go into one bundle, so their names are claimed there and not in the
    // bundle of their file.
    if (target == Target::Game) AddSprites(kIconBundle, drawing.icons);
  }

  // The sprites of one call form one product. They share pages with each other but not with other
  // drawings, and a change to one redraws them all.
  void AddSprites(const std::string& bundle, const std::vector<SpriteSource>& sprites) {
    for (const auto& sprite : sprites) writer.Claim(bundle, "sprite", sprite.name, sprite.place);
    if (!sprites.empty()) writer.AddProduct(bundle, BakeSprites(sprites, cache));
  }

  void BakeSounds(const std::string& bundle, const std::vector<Recipe>& recipes) {
    ParallelFor(recipes.size(), [&](size_t i) {
      writer.Claim(bundle, "sound", recipes[i].name, recipes[i].place);
      writer.AddProduct(bundle, BakeSound(recipes[i], cache));
    });
  }

  void AddDocument(const SourceFile& file, std::string text) {
    // For menus/main.scene.yaml this is main.scene, which gives the name menus/main and the kind
    // scene. Bake has checked that there is a second extension, so substr has a dot to drop.
    const fs::path nameAndKind = file.inBundle.stem();
    const std::string name = file.inBundle.parent_path() / nameAndKind.stem();
    const std::string kind = nameAndKind.extension().string().substr(1);
    // A scene is loaded by its name alone, from whichever bundle.
    if (kind == "scene") writer.Claim("", kind, name, {file.path});
    writer.AddDocument({name, kind, file.bundle, file.path}, std::move(text));
  }
};

}  // namespace

void BakePackage(Project& project, const std::vector<fs::path>& folders, Target target,
                 const fs::path& output, Cache& cache) {
  std::vector<SourceFile> files;
  for (fs::path folder : folders) {
    if (!folder.has_filename()) folder = folder.parent_path();  // a trailing slash
    const std::string bundle = BundleName(folder);
    if (!fs::is_directory(project.Full(folder))) Fail("there is no folder {}", folder.string());
    for (const fs::path& path : project.Files(folder)) {
      files.push_back({bundle, path, path.lexically_relative(folder)});
    }
  }

  Baker baker{project, cache, target};
  if (target == Target::Game) {
    baker.writer.AddFile("common", "font.ttf", ReadFile(KK_FONT));
    if (fs::exists(project.Full(kSettings))) {
      baker.writer.AddRootFile(fs::path(kSettings).filename(), project.Read(kSettings));
    }
  }
  ParallelFor(files.size(), [&](size_t i) { baker.Bake(files[i]); });
  // Runs after every file has added its part, so an exception thrown before it leaves the output
  // as it was.
  baker.writer.Write(output);
}

}  // namespace kk::bake
