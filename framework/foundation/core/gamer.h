// framework/foundation/core/gamer.h - whether a player account is signed in.
//
// Nothing in the framework signs in; the scene loader reads the flag to choose
// its fade overlay.
#pragma once

#include "engine/core/reset.h"

namespace Veskor::Framework {

class Gamer {
public:
    Gamer() = delete;
    [[nodiscard]] static bool isSignedIn() { return s_IsSignedIn; }
    static void setIsSignedIn(bool _value) { s_IsSignedIn = _value; }

private:
    static inline engine::ClassStatic<bool> s_IsSignedIn{false};
};

} // namespace Veskor::Framework
