// framework/flow/debug/euler_angles.h - Euler angles in the order the debug tools turn by.
//
// Degrees, applied as roll about z, then pitch about x, then yaw about y
// (all about the world axes), so a yaw of any size stays a yaw: reading the
// angles back gives each within 0..360, the pitch within 0..90 or 270..360
// (looking up is 270 to 360). The engine's own Euler texts fold a yaw beyond 90 degrees into
// pitch and roll, which would turn a fly camera the wrong way.
//
//   glm::vec3 e = EulerAngles::FromQuaternion(t.Rotation());
//   e.y += 10.0f;
//   t.SetRotation(EulerAngles::ToQuaternion(e));
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Veskor::Framework {

class EulerAngles {
public:
    EulerAngles() = delete;

    [[nodiscard]] static glm::quat ToQuaternion(const glm::vec3& _degrees);
    [[nodiscard]] static glm::vec3 FromQuaternion(const glm::quat& _rotation);
};

} // namespace Veskor::Framework
