#pragma once

#include <atomic>
#include <functional>

#include "bake/source.h"
#include "engine/content/manifest.h"

namespace kk::bake {

// Baked assets, and the folder that holds their files.
struct Product {
  Manifest manifest;
  fs::path folder;
};

// Where a step puts what it makes.
struct Workbench {
  fs::path folder;
  std::string key;

  // A file name that no product of other inputs has.
  std::string FileName(std::string_view suffix) const { return key + std::string(suffix); }
};

// Products by the hash of their inputs. Several threads and several programs may share a folder,
// and it can be deleted whenever none is running.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(fs::absolute(folder)) {}

  static fs::path DefaultFolder();

  // Calls `make` only when nothing has been made of `inputs` before.
  Product Get(std::string_view inputs, const std::function<Manifest(const Workbench&)>& make);

  int MadeCount() const { return made_; }

 private:
  fs::path folder_;
  std::atomic<int> made_ = 0;
};

}  // namespace kk::bake
