// framework/foundation/core/update_mode.h - which clock a timed framework feature follows.
//
// Only UnscaledTime switches to real time; Normal and Physics follow game time.
//
//   const float dt = _mode == UpdateMode::UnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
#pragma once

#include <cstdint>

namespace Veskor::Framework {

enum class UpdateMode : int32_t {
    Normal = 0,         // game time
    Physics = 1,        // game time as well
    UnscaledTime = 2,   // real time
};

} // namespace Veskor::Framework
