// The shell may use the engine.
#pragma once
#include "engine/core/log.h"
