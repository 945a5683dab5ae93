// The HUD's tests: the product's layer, not the framework's tests.
#include "hud/store/ingame_store.h"
#include "tests/framework/tasks/scripted_task.h"
