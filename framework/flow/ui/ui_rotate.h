// framework/flow/ui/ui_rotate.h - spins a UI element about its z axis (a busy indicator).
//
// Turns in real time, so it keeps spinning while the game is paused.
//
//   auto* spinner = icon->AddComponent<UIRotate>();
//   spinner->m_Transform = icon->GetComponent<engine::ui::RectTransform>();
//   spinner->m_Speed = -180.0f;    // half a turn a second, clockwise
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace Veskor::Framework {

class UIRotate : public engine::Component {
public:
    void Update() override {
        engine::ui::RectTransform* rect = m_Transform.Get();
        if (rect == nullptr) return;
        engine::Transform& t = rect->GetTransform();
        glm::vec3 angles = t.LocalEulerAngles();
        angles.z += m_Speed * engine::Time::UnscaledDeltaTime();
        t.SetLocalEulerAngles(angles);
    }

    engine::Ref<engine::ui::RectTransform> m_Transform;   // scene setting
    float m_Speed = 0.0f;                                 // degrees per second
};

} // namespace Veskor::Framework
