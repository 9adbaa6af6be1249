/*
 * Passes each line to the log file and the listener, as far as they are set. Both are globals
 * without a lock, and the file sink is the single-threaded kind, so calls must not overlap.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace kk::log {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kOldFiles = 2;

std::unique_ptr<spdlog::logger> file;
std::function<void(Level, std::string_view)> listener;

spdlog::level::level_enum Convert(Level level) {
  if (level == Level::Info) return spdlog::level::info;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (file) file->log(Convert(level), line);
  if (listener) listener(level, line);
}

bool OpenFile(const std::string& path) {
  try {
    file = std::make_unique<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, kOldFiles));
  } catch (const spdlog::spdlog_ex&) {
    // The assignment was not reached, so a file opened earlier stays in use.
    return false;
  }
  // Info is the lowest level that Convert gives, so every line is flushed at once.
  file->flush_on(spdlog::level::info);
  file->set_error_handler([](const std::string&) {});  // A full disk must not fill the terminal.
  return true;
}

void SetListener(std::function<void(Level, std::string_view)> next) { listener = std::move(next); }

}  // namespace kk::log
