// An executable may use every layer, never a test's fixtures.
#include "scenes/game_scenes.h"
#include "framework/foundation/messages/message.h"
#include "tests/engine/support/temp_folder.h"
