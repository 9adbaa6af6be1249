/*
 * Holds the preferences as one JSON object in memory, in a Store that belongs to the current
 * World, behind a few free functions. Setting and deleting only mark the Store as changed. The
 * file is written by Flush, which also runs before another file is opened and when the Store is
 * destroyed with its World.
 */
#include "engine/store/prefs.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/content/file.h"
#include "engine/scene/world.h"

namespace kk::prefs {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The file is one flat JSON object.
Json Parse(const std::string& text) {
  Json values = Json::parse(text);
  if (!values.is_object()) Fail("it is no JSON object");
  // Json::parse throws on malformed text, and Open treats these failures the same way.
  for (const Json& value : values) {
    if (value.is_structured()) Fail("it holds more than texts and numbers");
  }
  return values;
}

// Renames a file to a name that is still free. Returns false when it cannot.
bool SetAside(const std::string& path) {
  std::error_code error;
  std::string aside;
  // Takes the first free number: if "p.unreadable-1" exists, the file becomes "p.unreadable-2".
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable-{}", path, number);
  }
  fs::rename(path, aside, error);
  if (!error) log::Warning("The old preferences are kept as {}", aside);
  return !error;
}

class Store : public System {
 public:
  ~Store() override { Flush(); }

  void Open(const std::string& path) {
    // Saves to the old path while path_ still names it. Values set before the first Open have no
    // path and are dropped.
    Flush();
    values_ = Json::object();
    path_ = path;
    changed_ = false;

    std::error_code error;
    // A missing file is an ordinary first run; path_ stays set, so the next Flush with changes
    // creates it.
    if (fs::status(path, error).type() == fs::file_type::not_found) return;
    try {
      values_ = Parse(ReadFile(path));
    } catch (const std::exception& failure) {
      log::Error("Cannot read the preferences in {}: {}", path, failure.what());
      if (SetAside(path)) return;
      log::Error("To leave that file as it is, this run saves nothing");
      // An empty path makes Flush return early, which protects the file that could not be moved.
      path_.clear();
    }
  }

  void Flush() {
    if (!changed_ || path_.empty()) return;
    try {
      // One text that is not UTF-8 must not keep all the rest from being saved.
      WriteFile(path_, values_.dump(2, ' ', false, Json::error_handler_t::replace), Durable::Yes);
      changed_ = false;
    } catch (const std::exception& failure) {
      log::Error("The preferences are not saved: {}", failure.what());
    }
  }

  // Null when there is none.
  const Json& Get(std::string_view key) const {
    // Static, so that a reference to it can be returned.
    static const Json kNone;
    const auto found = values_.find(key);
    return found == values_.end() ? kNone : *found;
  }

  void Set(std::string_view key, Json value) {
    // A new key begins as null, which differs from every text or number, so it counts as a change.
    Json& stored = values_[std::string(key)];
    // JSON numbers compare by value, so 1 equals 1.0. Without the second test, going from one to
    // the other would not be saved, and GetFloat would give its fallback in the next run.
    changed_ |= stored != value || stored.is_number_float() != value.is_number_float();
    stored = std::move(value);
  }

  void Delete(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

  void DeleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
  }

 private:
  Json values_ = Json::object();
  std::string path_;  // empty while they live in memory only
  bool changed_ = false;
};

Store& Current() { return World::Get<Store>(); }

// A file edited by hand can hold any number.
template <class T>
T Narrowed(const Json& number, T fallback) {
  // Goes through double to test the range first: 3000000000 read as an int gives the fallback, not
  // an overflow.
  const double value = number;
  const bool fits =
      value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
  return fits ? static_cast<T>(value) : fallback;
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Current().Get(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
  const Json& value = Current().Get(key);
  return value.is_number_integer() ? Narrowed(value, fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json& value = Current().Get(key);
  // A 3 typed by hand is an integer and gives the fallback; 3.0 is read. Saved floats keep their
  // decimal point, so they come back as floats.
  return value.is_number_float() ? Narrowed(value, fallback) : fallback;
}

void SetString(std::string_view key, std::string_view value) { Current().Set(key, value); }
void SetInt(std::string_view key, int value) { Current().Set(key, value); }

void SetFloat(std::string_view key, float value) {
  // JSON has no infinity or NaN; they would be saved as null, which Has takes for a missing key.
  if (!std::isfinite(value)) Fail("the preference '{}' cannot be {}", key, value);
  Current().Set(key, value);
}

bool Has(std::string_view key) { return !Current().Get(key).is_null(); }
void Delete(std::string_view key) { Current().Delete(key); }
void DeleteAll() { Current().DeleteAll(); }
void Flush() { Current().Flush(); }
void Open(const std::string& path) { Current().Open(path); }

}  // namespace kk::prefs
