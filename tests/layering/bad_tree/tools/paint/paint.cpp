// A generator of product data letters with SDL_ttf on the engine and the
// shell, never on the game.
#include <SDL_ttf.h>
#include "engine/image/image.h"
#include "shell/loca/loca_table.h"
#include "tools/paint/brush.h"
#include "game/core/game.h"
