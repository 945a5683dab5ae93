// game/interaction/move_position.h - one camera pose: position, rotation and
// field of view, as the park camera flies between them and remembers them.
//
//   MovePosition target;
//   target.Set(box->camPosition.Get());             // from a marker in the scene
//   MovePosition here;
//   here.Set(cam.GetTransform().Position(), cam.GetTransform().Rotation(), cam.fieldOfView);
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class CameraTarget;

struct MovePosition {
    glm::vec3 pos{0.0f};
    glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f};
    float fov = 60.0f;            // degrees

    void Set(const CameraTarget& _target);            // its world position, world rotation and fov
    void Set(const glm::vec3& _pos, const glm::quat& _rot, float _fov);
    void Set(const MovePosition& _other) { *this = _other; }
};
