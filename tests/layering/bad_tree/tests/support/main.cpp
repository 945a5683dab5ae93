// The test main stands on the engine alone.
#include "engine/core/world.h"
#include "game/core/game.h"
