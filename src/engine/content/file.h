// Whole files as bytes. Failures throw.
#pragma once

#include <string>
#include <string_view>

namespace kk {

std::string ReadFile(const std::string& path);

// Makes the file's folder if need be. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes);

// Whether `path`, joined to any folder, names something strictly inside that folder.
bool StaysInside(std::string_view path);

}  // namespace kk
