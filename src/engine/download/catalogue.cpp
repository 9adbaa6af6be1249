#include "engine/download/catalogue.h"

#include <xxhash.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/content/file.h"
#include "engine/content/json_numbers.h"

namespace kk::download {

static void to_json(nlohmann::json& json, const Group::File& file) {
  json = {{"path", file.path}, {"size", file.size}, {"checksum", file.checksum}};
}

static void from_json(const nlohmann::json& json, Group::File& file) {
  json.at("path").get_to(file.path);
  file.size = WholeNumber<uint64_t>(json.at("size"));
  json.at("checksum").get_to(file.checksum);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Group, files)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalogue, groups)

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMaxFileBytes = 64 << 20;  // A file is held in memory until it is checked.
constexpr uint64_t kMaxGroupBytes = 1 << 30;

// Means the same as a file name and in a URL, and is neither "." nor "..".
bool IsPlainName(std::string_view name) {
  const auto isPlain = [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  };
  return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

bool IsPlainPath(std::string_view path) {
  for (size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
    if (!IsPlainName(path.substr(0, slash))) return false;
  }
  return IsPlainName(path);
}

void Validate(const Catalogue& catalogue) {
  for (const auto& [name, group] : catalogue.groups) {
    if (!IsPlainName(name)) Fail("'{}' cannot name a group", name);
    if (group.files.empty()) Fail("the group {} is empty", name);
    for (const Group::File& file : group.files) {
      if (!IsPlainPath(file.path)) Fail("'{}' cannot name a file of a group", file.path);
      if (file.size > kMaxFileBytes) Fail("{} is too large", file.path);
    }
    if (group.Size() > kMaxGroupBytes) Fail("the group {} is too large", name);
  }
}

}  // namespace

Group Group::FromFolder(const std::string& folder) {
  Group group;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = ReadFile(entry.path());
    group.files.push_back({entry.path().lexically_relative(folder), bytes.size(), Checksum(bytes)});
  }
  std::ranges::sort(group.files, {}, &File::path);
  return group;
}

uint64_t Group::Size() const {
  uint64_t size = 0;
  for (const File& file : files) size += file.size;
  return size;
}

std::string Group::Digest() const { return Checksum(nlohmann::json(*this).dump()); }

Catalogue Catalogue::Parse(std::string_view text) {
  try {
    const auto catalogue = nlohmann::json::parse(text).get<Catalogue>();
    Validate(catalogue);
    return catalogue;
  } catch (const nlohmann::json::exception& error) {
    Fail("the catalogue is broken: {}", error.what());
  }
}

std::string Catalogue::Text() const {
  Validate(*this);
  return nlohmann::json(*this).dump(2);
}

std::string Checksum(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

void Publish(const std::string& serverFolder, const std::string& name) {
  const fs::path path = fs::path(serverFolder) / Catalogue::kFileName;
  Catalogue catalogue = fs::exists(path) ? Catalogue::Parse(ReadFile(path)) : Catalogue();
  catalogue.groups[name] = Group::FromFolder(fs::path(serverFolder) / name);
  WriteFile(path, catalogue.Text());
}

}  // namespace kk::download
