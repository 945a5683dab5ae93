// The window tests may use every layer and every test's fixtures.
#include "engine/host/desktop_host.h"
#include "framework/foundation/messages/message.h"
#include "tests/game/park_fixture.h"
