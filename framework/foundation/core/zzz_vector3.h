// framework/foundation/core/zzz_vector3.h - a vector's debug text.
//
//   ZzzVector3::ToDebugString({3, 4, 0});
//   // "x:3.000, y:4.000, z:0.000, magnitude:5.000, sqrMagnitude:25.000"
#pragma once

#include <string>

#include <glm/glm.hpp>

namespace Veskor::Framework {

class ZzzVector3 {
public:
    ZzzVector3() = delete;
    [[nodiscard]] static std::string ToDebugString(const glm::vec3& _v);
};

} // namespace Veskor::Framework
