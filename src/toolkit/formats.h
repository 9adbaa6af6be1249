// Durations, dates and numbers as text.
#pragma once

#include <chrono>
#include <string>

namespace kk::QxExtensionMethods {

// Every part of a negative duration carries the sign: -75 seconds read "-01:-15".
std::string ToStringMMSS(int secs);
std::string ToStringDDHHMMSS(std::chrono::seconds ts);  // "1d 02:03:04"; no "0d"

// Rich text that reads "01h   02m   03s". `ignoreHour` leaves out hours that are not above 0.
std::string ToStringHHMMSS(std::chrono::seconds ts, bool ignoreHour = false);

std::string ToString_yyyyMMddHHmmss(std::chrono::local_seconds time);   // "yyyyMMddHHmmss"
std::string ToString_yyyyMMddHHmmssF(std::chrono::local_seconds time);  // "yyyy/MM/dd HH:mm:ss"

std::string ToRoman(int number);  // empty below 1

}  // namespace kk::QxExtensionMethods

namespace kk::QxUtils {

std::string GetCompactNumber(float rawNumber);  // "999", "1.5K", "2.5M", "3.0B"

}  // namespace kk::QxUtils
