#pragma once

#include <gmock/gmock.h>

#include "bake/baker.h"
#include "engine/content/package.h"
#include "support/temp_folder.h"

namespace kk::bake {

// A source tree with one level, and the package baked from it.
class BakeTest : public testing::Test {
 protected:
  static constexpr char kLevel[] = "levels/main/toy";

  // The content starts on line 2.
  static std::string Svg(std::string_view content, std::string_view attributes = "") {
    return fmt::format("<svg viewBox='-400 -400 800 800' {}>\n{}</svg>", attributes, content);
  }

  BakeTest() { tree.Write("content/common/style.svg", Svg("")); }

  void WriteInLevel(const std::string& name, std::string_view text) {
    tree.Write(fs::path("src") / kLevel / name, text);
  }

  // Returns how many products had to be made.
  int Bake() {
    std::vector<fs::path> folders;
    for (const char* folder : {"content/common", "src/levels/main/common", "src/levels/main/toy"}) {
      if (fs::exists(tree.Path() / folder)) folders.emplace_back(folder);
    }
    Project project(tree.Path());
    Cache cache(tree.Path() / "cache");
    BakePackage(project, folders, Target::Game, output, cache);
    package.Mount(output);
    return cache.MadeCount();
  }

  void ExpectError(const std::string& message) {
    EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }

  test::TempFolder tree;
  fs::path output = tree.Path() / "out";
  Package package;
};

}  // namespace kk::bake
