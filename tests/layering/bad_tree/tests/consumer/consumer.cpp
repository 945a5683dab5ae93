// The consumer project links the engine alone.
#include "engine/core/world.h"
#include "shell/loca/loca_manager.h"
