// The shell's tests stand below the product's.
#include "shell/loca/loca_manager.h"
#include "tests/game/park_fixture.h"
