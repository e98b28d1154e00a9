// The battle and the screens provide what the layers beneath them call, as the boot installs
// them, for every test in a binary that links them.
#include "battle/BattleServices.h"
#include "screens/ScreenServices.h"

namespace {
const bool kInstalled = (InstallBattleServices(), InstallScreenServices(), true);
}  // namespace
