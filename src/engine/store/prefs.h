// The player's preferences: texts and numbers by key, kept between runs.
//
// A key holds one kind of value; reading it as another kind gives the fallback. Changes reach the
// disk on Flush, when the game goes to the background and when it quits.
#pragma once

#include <string>
#include <string_view>

namespace kk::prefs {

std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);  // throws unless it is finite

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

// Writes the file if anything changed. A failure is logged and leaves the old file whole; the next
// flush tries again.
void Flush();

// Takes the current World's preferences from this file and keeps them there. Until then they live
// in memory only. A file that cannot be read is set aside under another name.
void Open(const std::string& path);

}  // namespace kk::prefs
