// framework/foundation/core/asset_id.h - the 128-bit identifier of an asset.
//
// Four 32-bit parts, most significant first. Ids order part by part as signed
// integers, and their text is 32 lower-case hexadecimal digits (8 per part).
//
//   AssetId id{-1, 255, 0, 16};
//   id.ToString();   // "ffffffff000000ff0000000000000010"
#pragma once

#include <any>
#include <compare>
#include <cstdint>
#include <string>

namespace Veskor::Framework {

struct AssetId {
    int32_t m_G = 0;
    int32_t m_U = 0;
    int32_t m_I = 0;
    int32_t m_D = 0;

    // ordering: -1, 0 or 1, by m_G, then m_U, m_I, m_D
    [[nodiscard]] int CompareTo(const AssetId& _other) const;
    // 1 when `_other` holds no AssetId (also when it is empty)
    [[nodiscard]] int CompareTo(const std::any& _other) const;
    friend std::strong_ordering operator<=>(const AssetId&, const AssetId&) = default;

    // equality: all four parts
    friend bool operator==(const AssetId&, const AssetId&) = default;
    [[nodiscard]] bool Equals(const std::any& _other) const;

    [[nodiscard]] int32_t GetHashCode() const { return m_G ^ m_U ^ m_I ^ m_D; }
    [[nodiscard]] std::string ToString() const;
};

} // namespace Veskor::Framework
