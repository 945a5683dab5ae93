#include "framework/flow/debug/euler_angles.h"

#include <algorithm>
#include <cmath>

namespace Veskor::Framework {
namespace {

float Wrap360(float _degrees) {
    float d = std::fmod(_degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

} // namespace

glm::quat EulerAngles::ToQuaternion(const glm::vec3& _degrees) {
    const glm::vec3 r = glm::radians(_degrees);
    const glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat roll = glm::angleAxis(r.z, glm::vec3(0.0f, 0.0f, 1.0f));
    return yaw * pitch * roll;
}

glm::vec3 EulerAngles::FromQuaternion(const glm::quat& _rotation) {
    // R = Ry * Rx * Rz: row 1 column 2 is -sin(pitch).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(_rotation));
    // glm matrices are column-major: m[column][row].
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

} // namespace Veskor::Framework
