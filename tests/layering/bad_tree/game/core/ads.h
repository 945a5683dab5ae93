// The game naming the framework, and the display library.
#pragma once
#include "framework/foundation/messages/message.h"
#include <SDL.h>
