#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kk {

// What analytics knows of this install. The fields' names are those of the stored form.
struct UserPeoperties {
  static constexpr const char* kZeroDate = "0001-01-01T00:00:00";

  std::string dateFO = kZeroDate;  // of the first opening, in ISO 8601
  int dayOpen = 1;
  int level = 0;     // the highest completed
  int rvTotal = 0;   // rewarded videos that were reported
  int timePlay = 0;  // seconds

  static std::optional<UserPeoperties> Parse(std::string_view json);
  // The stored record, or else a new one. Text that cannot be read is kept under another key.
  static UserPeoperties Open();
  void Save() const;

  void UpdateLevel(int completed);

 private:
  void CheckDay();
};

}  // namespace kk
