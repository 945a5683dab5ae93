/*
 * Formats a vector's components, length and squared length to three decimals; the squared length
 * is the vector's dot product with itself, so {1, 2, 2} gives 3 and 9.
 */
#include "framework/foundation/core/zzz_vector3.h"

#include "framework/foundation/core/composite_format.h"

namespace Veskor::Framework {

std::string ZzzVector3::ToDebugString(const glm::vec3& _v) {
    const float sqr = glm::dot(_v, _v);
    return CompositeFormat::Format("x:{0:F3}, y:{1:F3}, z:{2:F3}, magnitude:{3:F3}, sqrMagnitude:{4:F3}",
                                   {_v.x, _v.y, _v.z, glm::length(_v), sqr});
}

} // namespace Veskor::Framework
