// game/interaction/move_info.h - a point of a timed path: where to be, and when.
//
//   MoveInfo step{1.5f, {0.0f, 2.0f, -4.0f}};
#pragma once

#include <glm/glm.hpp>

struct MoveInfo {
    float time = 0.0f;          // seconds
    glm::vec3 pos{0.0f};
};
