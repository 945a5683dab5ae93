// End-to-end tests use every layer, but the display library stays the window host's.
#include "framework/foundation/messages/message.h"
#include "tests/game/park_fixture.h"
#include <SDL2/SDL.h>
