#include "playtest/solver.h"

namespace kk::Plinkora::Levels::GuessCup {

KK_ONLY_A_SKIP_ENDS("Level78");  // the cups are only laid out: there is no game to win yet

}  // namespace kk::Plinkora::Levels::GuessCup
