/*
 * Copies a camera pose by value, so a stored pose stays as it was when its marker later moves.
 */
#include "game/interaction/move_position.h"

#include "engine/core/transform.h"
#include "game/interaction/camera_target.h"

void MovePosition::Set(const CameraTarget& _target) {
    Set(_target.GetTransform().Position(), _target.GetTransform().Rotation(), _target.fov);
}

void MovePosition::Set(const glm::vec3& _pos, const glm::quat& _rot, float _fov) {
    pos = _pos;
    rot = _rot;
    fov = _fov;
}
