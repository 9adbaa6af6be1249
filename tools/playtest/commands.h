#pragma once

#include "playtest/report.h"

namespace kk::playtest {

Report Solve(const Run& run);   // The solver must win.
Report Idle(const Run& run);    // With no input, the level must not be won.
Report Monkey(const Run& run);  // After random input, the solver must still win.
Report Bench(const Run& run);   // Solve, drawn and timed.

// From a first launch to the last special level, through the real screens.
Report Campaign(const Run& run);

}  // namespace kk::playtest
