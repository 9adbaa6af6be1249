// Turns art, sounds and scenes into the package that the game reads. See docs/art-and-sound.md.

#include <CLI/CLI.hpp>

#include "bake/baker.h"
#include "bake/preview.h"
#include "engine/content/file.h"
#include "engine/content/image.h"
#include "engine/download/catalogue.h"

namespace kk::bake {
namespace {

// One instance serves all the commands. The parser writes into it by reference and the callbacks
// read it, so it must outlive the parsing. `output` is a folder for the two bakes and a PNG file
// for the preview.
struct Options {
  fs::path root, input, output;
  fs::path cache = Cache::DefaultFolder();
  std::vector<fs::path> folders;
  std::string group;
  int width = 600;
  bool icons = false;

  fs::path Root(const fs::path& near) const {
    return root.empty() ? Project::FindRoot(near) : root;
  }
};

void Bake(const Options& options, Target target, const fs::path& output) {
  Project project(options.Root("."));
  Cache cache(options.cache);
  BakePackage(project, options.folders, target, output, cache);
}

void WritePreview(const Options& options) {
  Project project(options.Root(options.input));
  // ReadDrawing takes a path from the project's root, while the argument is relative to the
  // current folder. Run from tools, ../content/common/a.svg becomes content/common/a.svg.
  const Drawing drawing = project.ReadDrawing(fs::relative(options.input, project.Full("")));
  WriteFile(options.output,
            EncodePng(options.icons ? PreviewIcons(drawing) : Preview(drawing, options.width)));
}

// The command belongs to `app`, so the reference holds as long as `app` lives.
CLI::App& AddCommand(CLI::App& app, const char* name, const char* summary, Options& options) {
  CLI::App& command = *app.add_subcommand(name, summary);
  command.add_option("--root", options.root, "The source tree, if it is not the one around")
      ->check(CLI::ExistingDirectory);
  return command;
}

void AddBakeOptions(CLI::App& command, Options& options) {
  command.add_option("folders", options.folders, "content/<bundle> or src/levels/<family>/<level>")
      ->required();
  command.add_option("--out", options.output, "The folder to write")->required();
  command.add_option("--cache", options.cache, "Where results are kept")->capture_default_str();
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Bakes Knickknack's art, sounds and scenes");
  app.require_subcommand(1);

  CLI::App& package = AddCommand(app, "package", "Bake the game's package", options);
  AddBakeOptions(package, options);
  package.callback([&] { Bake(options, Target::Game, options.output); });

  CLI::App& group = AddCommand(app, "group", "Bake a downloadable group for a server", options);
  group.add_option("--name", options.group, "As the game asks for it")->required();
  AddBakeOptions(group, options);
  // Publish comes second, so that a bake that throws publishes nothing. With --out srv and --name
  // winter, the package goes to srv/winter, and Publish gets srv and the name.
  group.callback([&] {
    Bake(options, Target::Group, options.output / options.group);
    download::Publish(options.output, options.group);
  });

  CLI::App& preview = AddCommand(app, "preview", "Draw a drawing whole, as a PNG", options);
  preview.add_option("drawing", options.input)->required()->check(CLI::ExistingFile);
  preview.add_option("png", options.output)->required();
  preview.add_option("--width", options.width, "In pixels")->capture_default_str();
  preview.add_flag("--icons", options.icons, "Draw its icons instead");
  preview.callback([&] { WritePreview(options); });

  // Parses, and runs the callback of the chosen command. The macro reports the parser's own errors
  // and returns their exit code from Main; errors from a bake or preview pass on to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace kk::bake

int main(int argc, char** argv) {
  try {
    return kk::bake::Main(argc, argv);
  } catch (const std::exception& error) {
    // After a failed bake the message can hold several lines, one for each error.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
