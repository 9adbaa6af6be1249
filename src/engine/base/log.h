// The log. It goes nowhere until the program opens a file or a test listens.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace kk::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// Only a line in the log: it does not count as a fault.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Appends to a rotating file from now on. Returns false when it cannot be opened.
bool OpenFile(const std::string& path);

// Also hands every line to `listener`, in place of the previous one. Empty removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace kk::log
