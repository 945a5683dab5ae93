// The product's tests build the shipped scenes, never name the framework nor
// borrow the end-to-end runs.
#include "scenes/game_scenes.h"
#include "tests/hud/store/store_fixture.h"
#include "framework/foundation/messages/message.h"
#include "tests/e2e/app_runs.h"
