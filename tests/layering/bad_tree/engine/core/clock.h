// A tree the layering check must refuse: the engine reaching up into the game.
#pragma once
#include <string>
#include "engine/core/time.h"
#include "game/core/game.h"
