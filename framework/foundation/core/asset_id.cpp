/*
 * Orders, compares and prints asset ids; the overloads that take a std::any unwrap it and defer to
 * the typed comparisons.
 */
#include "framework/foundation/core/asset_id.h"

#include "framework/foundation/core/composite_format.h"

namespace Veskor::Framework {

int AssetId::CompareTo(const AssetId& _other) const {
    const auto order = *this <=> _other;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int AssetId::CompareTo(const std::any& _other) const {
    const auto* other = std::any_cast<AssetId>(&_other);
    return other ? CompareTo(*other) : 1;
}

bool AssetId::Equals(const std::any& _other) const {
    const auto* other = std::any_cast<AssetId>(&_other);
    return other && *this == *other;
}

std::string AssetId::ToString() const {
    // The parts are int32_t, so FormatValue treats them as 32-bit and -1 fills exactly eight
    // digits.
    return CompositeFormat::Format("{0:x08}{1:x08}{2:x08}{3:x08}", {m_G, m_U, m_I, m_D});
}

} // namespace Veskor::Framework
