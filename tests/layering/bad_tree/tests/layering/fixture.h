// The check's own fixtures are not checked.
#include "game/core/game.h"
