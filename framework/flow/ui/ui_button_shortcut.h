// framework/flow/ui/ui_button_shortcut.h - an input shortcut that presses a visible button.
//
// Once per frame a shortcut asks its id whether it fired. If so, and its
// button is active, interactable and not covered by another control at its
// centre (a UI ray cast from the centre must reach the button before any
// other ray-cast target that is not part of it), the button is queued with
// the shortcut manager. In its late pass the manager presses one queued
// button - the one `filterObjects` picks, else the first - by sending it a
// submit. A press is allowed once per k_PressDelay of real time over all
// shortcuts, so a held key or two shortcuts in one frame press one button.
//
//   auto* shortcut = backButton->AddComponent<UIButtonShortcut>();
//   shortcut->setButton(backButton->GetComponent<engine::ui::Button>());
//   shortcut->m_ShortcutId = std::make_shared<CancelShortcut>();
//
// The manager is made on first use as "Zzz_UIButtonShortcutManager" (not
// kept across scene loads).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/ui/button.h"
#include "engine/ui/event_data.h"
#include "framework/flow/ui/ui_button_shortcut_id.h"

namespace Veskor::Framework {

class UIButtonShortcut : public engine::Component {
public:
    static constexpr float k_PressDelay = 0.5f;   // seconds of real time between presses

    class UIButtonShortcutManager : public engine::Component {
    public:
        UIButtonShortcutManager();
        ~UIButtonShortcutManager() override;

        // The live manager, else one in the loaded scenes, else a new one.
        [[nodiscard]] static UIButtonShortcutManager* instance();
        // Queues a button object once.
        void Add(engine::Object* _button);
        [[nodiscard]] const std::vector<engine::Ref<engine::Object>>& buttons() const { return m_Buttons; }

        void LateUpdate() override;   // presses one queued button

    private:
        static inline engine::ClassStatic<engine::Ref<UIButtonShortcutManager>> s_Instance{};
        std::vector<engine::Ref<engine::Object>> m_Buttons;
    };

    using FilterObjects = std::function<engine::Object*(const std::vector<engine::Object*>&)>;
    // Picks the button to press among the queued ones; none (or a null answer): the first.
    static inline engine::ClassStatic<FilterObjects> filterObjects{};

    // settings
    [[nodiscard]] engine::ui::Button* button() const { return m_Button.Get(); }
    void setButton(engine::ui::Button* _value) { m_Button = _value; }
    [[nodiscard]] const std::shared_ptr<UIButtonShortcutId>& shortcutId() const { return m_ShortcutId; }

    // real time of the last press over all shortcuts
    [[nodiscard]] static float lastExecuteTime() { return s_LastExecuteTime; }

    void Update() override;       // asks the id and queues the button
    void OnDestroy() override;    // drops the class-wide ray-cast caches

    engine::Ref<engine::ui::Button> m_Button;            // scene setting
    std::shared_ptr<UIButtonShortcutId> m_ShortcutId;    // scene setting

private:
    // Queues the button when a ray cast at its centre reaches it uncovered.
    void SendButtonMessage();

    static inline engine::ClassStatic<float> s_LastExecuteTime{0.0f};
    static inline engine::ClassStatic<std::array<glm::vec3, 4>> s_CornerCache{};
    static inline engine::ClassStatic<std::vector<engine::ui::RaycastResult>> s_RaycastCache{};
    static inline engine::ClassStatic<std::shared_ptr<engine::ui::PointerEventData>> s_PointerEventDataCache{};
};

} // namespace Veskor::Framework
