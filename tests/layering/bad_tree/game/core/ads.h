// The game naming the framework.
#pragma once
#include "framework/foundation/messages/message.h"
