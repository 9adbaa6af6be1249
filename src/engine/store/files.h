// Whole files, read and written at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kk {

// Empty when the file is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a file, making its folder if need be. Whatever happens, a power cut included, the path
// holds either the old bytes or the new ones. Throws when it fails.
void ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kk
