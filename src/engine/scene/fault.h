#pragma once

#include <exception>
#include <typeinfo>

namespace kk {

// Logs an exception that ended a callback of a `where`, and counts it in World::Faults().
void ReportFault(const std::type_info& where, const std::exception& error);

// How the engine calls game code: an exception ends that call only.
template <class Callback>
void Guard(const std::type_info& where, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportFault(where, error);
  }
}

}  // namespace kk
