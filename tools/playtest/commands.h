#pragma once

#include "playtest/report.h"

namespace kk::playtest {

Report Solve(const Run& run);   // The solver must win.
Report Idle(const Run& run);    // With no input, the level must not be won.
Report Monkey(const Run& run);  // After random input, the solver must still win.
Report Bench(const Run& run);   // Solve, drawn and timed.

// Leaves by home, restart and skip, in play, in mid-drag and in the ending. Nothing of the level
// may act or sound afterwards, and each win must be recorded once and in its own place.
Report Leave(const Run& run);

// Loads and draws one level after another in one process, and tells the memory after each pass.
Report Tour(const Run& run);

// From a first launch to the last special level, through the real screens.
Report Campaign(const Run& run);

}  // namespace kk::playtest
