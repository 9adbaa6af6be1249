/*
 * Turns the text of a YAML file into recipes, and a recipe into a finished clip. ReadRecipes
 * checks names, options and that there is a chain, but the words of a chain are not looked at
 * until BakeSound has it synthesized. There each chain becomes one mono wave by a run of sox, the
 * waves are summed, the ends are treated, and the sum is brought to its peak and saved. Errors
 * inside a recipe carry no place of their own, so Blaming adds its file, line and name.
 */
#include "bake/sound.h"

#include <yaml-cpp/yaml.h>

#include <iterator>
#include <set>
#include <sstream>

#include "bake/process.h"

namespace kk::bake {
namespace {

constexpr int kLongestSeconds = 60;

// A lone scalar is one chain, and a list holds several. A map or a null adds nothing, which
// ReadRecipes then reports as a recipe without a chain.
void ReadChains(const YAML::Node& node, Recipe& recipe) {
  if (node.IsScalar()) recipe.chains.push_back(node.Scalar());
  if (!node.IsSequence()) return;
  for (const auto& chain : node) {
    if (!chain.IsScalar()) Fail("each entry of its list must be a chain of effects");
    recipe.chains.push_back(chain.Scalar());
  }
}

template <class T>
T Option(const YAML::Node& node, std::string_view expectation) {
  T value;
  if (!YAML::convert<T>::decode(node, value)) Fail("{}", expectation);
  return value;
}

void ReadOptions(const YAML::Node& node, Recipe& recipe) {
  std::set<std::string> seen;
  for (const auto& option : node) {
    const std::string& key = option.first.Scalar();
    if (!seen.insert(key).second) Fail("'{}' is given twice", key);
    if (key == "mix") {
      ReadChains(option.second, recipe);
    } else if (key == "loop") {
      recipe.loop = Option<bool>(option.second, "loop is true or false");
    } else if (key == "peak") {
      recipe.peak = Option<float>(option.second, "peak is a number of decibels");
      // Written as a negated range so that NaN, which fails both comparisons, is refused too.
      if (!(recipe.peak >= -60 && recipe.peak <= 0)) Fail("peak must be from -60 to 0");
    } else {
      Fail("{}", UnknownName("option", key, {"loop", "mix", "peak"}));
    }
  }
}

Wave Synthesize(const std::string& chain, const Workbench& bench) {
  const fs::path raw = bench.folder / "chain.f32";
  // The null input never ends, so it is cut off for chains that do not end either.
  std::vector<std::string> command{
      "sox", "-R", "-V1",  "-r", std::to_string(kSampleRate),    "-c", "1",
      "-n",  raw,  "trim", "0",  std::to_string(kLongestSeconds)};
  std::istringstream words(chain);
  // Splits at white space alone, so quotes in a chain do not hold words together.
  command.insert(command.end(), std::istream_iterator<std::string>(words), {});
  if (!chain.starts_with("synth ")) Fail("a chain starts with synth, unlike '{}'", chain);
  Run(command);
  Wave wave = Wave::Take(raw, 1);
  // A wave as long as the limit was cut off by the trim, or had no length of its own.
  if (wave.Seconds() >= kLongestSeconds) Fail("'{}' does not end: give synth a length", chain);
  return wave;
}

Manifest MakeSound(const Recipe& recipe, const Workbench& bench) {
  Wave wave;
  for (const auto& chain : recipe.chains) wave.Mix(Synthesize(chain, bench));
  recipe.loop ? wave.JoinEnds() : wave.FadeEnds();
  // Comes last, because summing, fading and joining can all change the loudest sample.
  wave.SetPeak(recipe.peak);
  return wave.Save(recipe.name, bench);
}

std::string Subject(const Recipe& recipe) { return fmt::format("sound '{}'", recipe.name); }

}  // namespace

std::vector<Recipe> ReadRecipes(const std::string& yaml, const std::string& fileName) {
  YAML::Node root;
  try {
    root = YAML::Load(yaml);
  } catch (const YAML::Exception& error) {
    FailAt({fileName, error.mark.line + 1}, "bad YAML: {}", error.msg);
  }
  if (!root.IsMap() && !root.IsNull()) FailAt({fileName}, "it must map names to recipes");

  std::vector<Recipe> recipes;
  for (const auto& entry : root) {
    // yaml-cpp counts lines from 0, and a Place from 1.
    Recipe recipe{entry.first.Scalar(), {fileName, entry.first.Mark().line + 1}};
    Blaming(recipe.place, Subject(recipe), [&] {
      if (recipe.name.empty() || recipe.name.find(':') != std::string::npos) {
        Fail("it needs a name without a colon");
      }
      entry.second.IsMap() ? ReadOptions(entry.second, recipe) : ReadChains(entry.second, recipe);
      if (recipe.chains.empty()) Fail("it has no chain of effects");
    });
    recipes.push_back(std::move(recipe));
  }
  return recipes;
}

Product BakeSound(const Recipe& recipe, Cache& cache) {
  std::string inputs = fmt::format("sound {} {} {}", recipe.loop, recipe.peak, recipe.name);
  // The zero byte keeps chains apart: 'ab', 'c' and 'a', 'bc' would otherwise give the same text.
  for (const auto& chain : recipe.chains) inputs += '\0' + chain;
  return Blaming(recipe.place, Subject(recipe), [&] {
    return cache.Get(inputs, [&](const Workbench& bench) { return MakeSound(recipe, bench); });
  });
}

}  // namespace kk::bake
