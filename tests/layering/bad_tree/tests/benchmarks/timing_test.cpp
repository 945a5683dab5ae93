// A test folder the check has no rule for.
#include "engine/core/time.h"
