// The engine's tests: the engine and its test support, nothing above.
#include "engine/core/time.h"
#include "tests/engine/support/temp_folder.h"
#include "shell/loca/loca_manager.h"
