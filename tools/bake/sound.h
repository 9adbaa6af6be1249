#pragma once

#include "bake/wave.h"

namespace kk::bake {

// An entry of sounds.yaml.
struct Recipe {
  std::string name;
  Place place;
  std::vector<std::string> chains;  // of sox effects
  bool loop = false;
  float peak = kDefaultPeak;
};

std::vector<Recipe> ReadRecipes(const std::string& yaml, const std::string& fileName);

Product BakeSound(const Recipe& recipe, Cache& cache);

}  // namespace kk::bake
