// The list of downloadable groups. A server holds it as "catalogue.json", and beside it one folder
// for each group: a baked package.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kk::download {

struct Group {
  struct File {
    std::string path;  // below the group's folder
    uint64_t size = 0;
    std::string checksum;
  };
  std::vector<File> files;

  // Lists every file below a folder.
  static Group FromFolder(const std::string& folder);

  uint64_t Size() const;
  std::string Digest() const;  // changes when any file does
};

struct Catalogue {
  static constexpr std::string_view kFileName = "catalogue.json";

  std::map<std::string, Group> groups;

  // Both throw at a name or path that could lead out of its folder, and at an outsize group.
  static Catalogue Parse(std::string_view text);
  std::string Text() const;
};

std::string Checksum(std::string_view bytes);

// Lists the package in "<serverFolder>/<name>" in the catalogue of that folder.
void Publish(const std::string& serverFolder, const std::string& name);

}  // namespace kk::download
