/*
 * Renders durations, dates and numbers as text. The duration functions split off units with
 * integer division and remainder, and pad hours, minutes and seconds through TwoDigits. Both date
 * functions go through FormatDate and differ in their pattern.
 */
#include "toolkit/formats.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace kk::QxExtensionMethods {
namespace {

using namespace std::chrono;

// Matched by index with the numerals below. The descending order and the subtractive pairs such as
// 900 and 4 are what let ToRoman work greedily.
constexpr std::array toRoman_nums{1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
constexpr std::array toRoman_rum{"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                 "XL", "X",  "IX", "V",  "IV", "I"};

// The sign does not count as a digit.
std::string TwoDigits(int64_t value) {
  // Padding the absolute value turns -5 into "-05"; a width of 2 on the signed number would count
  // the sign and give "-5".
  return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

std::string FormatDate(
    fmt::format_string<int, unsigned, unsigned, int64_t, int64_t, int64_t> format,
    local_seconds time) {
  // Rounds down rather than toward zero, so one second before the epoch falls on 1969-12-31 with a
  // clock of 23:59:59, not a negative one.
  const local_days day = floor<days>(time);
  const year_month_day date(day);
  const seconds clock = time - day;
  return fmt::format(format, int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                     clock / 1h, clock % 1h / 1min, clock % 1min / 1s);
}

}  // namespace

std::string ToStringMMSS(int secs) { return TwoDigits(secs / 60) + ":" + TwoDigits(secs % 60); }

std::string ToStringDDHHMMSS(seconds ts) {
  const int64_t wholeDays = ts / 24h;
  // For 93784 seconds, one day leaves 7384, which gives 2 hours, and the last 184 become "03:04".
  return fmt::format("{}{}:{}", wholeDays > 0 ? fmt::format("{}d ", wholeDays) : "",
                     TwoDigits(ts % 24h / 1h), ToStringMMSS(static_cast<int>(ts % 1h / 1s)));
}

std::string ToStringHHMMSS(seconds ts, bool ignoreHour) {
  // Total whole hours, truncated toward zero: with ignoreHour, any span under one hour has none.
  const int64_t hours = ts / 1h;
  const std::string hourBlock =
      ignoreHour && hours <= 0
          ? ""
          : "<size=50><color=#ffd570>" + TwoDigits(hours) + "</color></size>h   ";
  return hourBlock + "<size=50><color=#ffd570>" + TwoDigits(ts % 1h / 1min) +
         "</color></size>m   <size=50><color=#ffd570>" + TwoDigits(ts % 1min / 1s) +
         "</color></size>s";
}

std::string ToString_yyyyMMddHHmmss(local_seconds time) {
  return FormatDate("{:04}{:02}{:02}{:02}{:02}{:02}", time);
}

std::string ToString_yyyyMMddHHmmssF(local_seconds time) {
  return FormatDate("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", time);
}

std::string ToRoman(int number) {
  std::string text;
  for (size_t i = 0; i < toRoman_nums.size(); ++i) {
    // 1994 takes M, CM, XC and IV in turn, leaving 994, 94, 4 and 0.
    for (; number >= toRoman_nums[i]; number -= toRoman_nums[i]) text += toRoman_rum[i];
  }
  return text;
}

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

std::string GetCompactNumber(float rawNumber) {
  // Rounding down keeps 999.7 at "999". The test for zero also catches negative zero, which would
  // print as "-0".
  if (rawNumber < 1e3f) return fmt::format("{:.0f}", rawNumber == 0 ? 0 : std::floor(rawNumber));
  if (rawNumber < 1e6f) return fmt::format("{:.1f}K", rawNumber / 1e3f);
  if (rawNumber < 1e9f) return fmt::format("{:.1f}M", rawNumber / 1e6f);
  return fmt::format("{:.1f}B", rawNumber / 1e9f);
}

}  // namespace kk::QxUtils
