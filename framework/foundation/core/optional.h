// framework/foundation/core/optional.h - settings with a built-in default that
// an author may override.
//
// Every member of the family holds a flag, the author's value and the default;
// reading it gives the author's value when the flag is set, else the default.
// Components keep the default in code and let data override it:
//
//   OptionalFloat m_Volume{0.8f};
//   float v = m_Volume;            // 0.8 unless the author set a value
//   m_Volume.SetDefault(1.0f);     // a new default; an author's value still wins
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/core/float_range.h"

namespace Veskor::Framework {

struct VerifyArgs;
class SoundCue;

template <class T>
struct Optional {
    bool m_HasUserValue = false;
    T m_UserValue{};
    T m_DefaultValue{};

    Optional() = default;
    explicit Optional(T _defaultValue) : m_DefaultValue(std::move(_defaultValue)) {}

    operator T() const { return m_HasUserValue ? m_UserValue : m_DefaultValue; }   // NOLINT: reads like the value
    [[nodiscard]] T Value() const { return *this; }
    void SetDefault(T _value) { m_DefaultValue = std::move(_value); }
    void Verify(VerifyArgs&) {}

    friend bool operator==(const Optional&, const Optional&) = default;
};

// A scene object's transform, held by its object so a destroyed one reads as null.
struct TransformRef {
    engine::Ref<engine::Object> object;
    TransformRef() = default;
    TransformRef(engine::Transform* _transform) { if (_transform) object = &_transform->GetObject(); }   // NOLINT
    operator engine::Transform*() const { return object ? &object->GetTransform() : nullptr; }         // NOLINT
    friend bool operator==(const TransformRef& _a, const TransformRef& _b) { return _a.object == _b.object; }
};

using OptionalInt = Optional<int32_t>;
using OptionalFloat = Optional<float>;
using OptionalBool = Optional<bool>;
using OptionalVector2 = Optional<glm::vec2>;
using OptionalVector3 = Optional<glm::vec3>;
using OptionalVector4 = Optional<glm::vec4>;
using OptionalObject = Optional<engine::Ref<engine::Object>>;
using OptionalTransform = Optional<TransformRef>;
using OptionalColor = Optional<engine::Color>;
using OptionalColor32 = Optional<glm::u8vec4>; // r, g, b, a in bytes
using OptionalFloatRange = Optional<FloatRange>;
using OptionalRectTransform = Optional<engine::Ref<engine::ui::RectTransform>>;
using OptionalSprite = Optional<std::string>;   // a named sprite (engine::ui::Image::sprite)
using OptionalSoundCue = Optional<std::shared_ptr<SoundCue>>;

} // namespace Veskor::Framework
