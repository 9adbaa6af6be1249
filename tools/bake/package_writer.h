#pragma once

#include <mutex>

#include "bake/cache.h"

namespace kk::bake {

// Collects the parts of a package, from any thread, and then makes a folder match them.
class PackageWriter {
 public:
  // Throws when `name` is already that of another `kind` in the scope, which is usually a bundle.
  void Claim(const std::string& scope, std::string_view kind, const std::string& name,
             const Place& place);

  void AddProduct(const std::string& bundle, Product product);
  void AddMark(const std::string& bundle, const std::string& name, const Mark& mark);
  void AddDocument(PackageIndex::DocumentEntry document, std::string text);
  void AddFile(const std::string& bundle, const std::string& name, std::string bytes);
  void AddRootFile(const std::string& name, std::string bytes);

  // Writes what differs and removes what is left over. Refuses a folder that holds other things
  // than a package.
  void Write(const fs::path& folder);

 private:
  void RemoveLeftovers(const fs::path& folder) const;

  std::mutex mutex_;
  std::map<std::string, Place> claims_;
  std::map<std::string, Manifest> manifests_;
  std::map<std::string, PackageIndex::DocumentEntry> documents_;
  // By path in the package.
  std::map<std::string, std::string> contents_;
  std::map<std::string, fs::path> cached_;  // named after their inputs, so never out of date
};

}  // namespace kk::bake
