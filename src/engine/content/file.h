// Whole files as bytes. Failures throw.
#pragma once

#include <string>
#include <string_view>

namespace kk {

std::string ReadFile(const std::string& path);

// Whether a write waits for the disk, so that a power cut too leaves the old file or the new one.
enum class Durable { No, Yes };

// Makes the file's folder if need be. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes, Durable durable = Durable::No);

// Whether `path`, joined to any folder, names something strictly inside that folder.
bool StaysInside(std::string_view path);

}  // namespace kk
