// framework/flow/tasks/toggle_object_task.h - switches objects, components and colliders on or off.
//
// For each entry in order (one without target is skipped) the new value is
// the opposite of the current one for Toggle, true for Activate and false for
// Deactivate and None. A scene object takes it as its own active flag; a
// script component (a class of the game or the framework) and a collider as
// their enabled switch. The engine's other components are left alone. A
// switch is written only when the value changes.
//
//   auto* lights = AddChild<ToggleObjectTask>(nightFall, "lights");
//   lights->m_ObjectList.push_back({engine::Ref<engine::Object>(lamp), ToggleObjectTask::Entry::Option::Activate});
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "framework/flow/tasks/abstract_task.h"

namespace Veskor::Framework {

class ToggleObjectTask : public AbstractTask {
public:
    static constexpr std::string_view k_MenuPath = "Veskor/Sequencing/Misc/Toggle Object";

    struct Entry {
        enum class Option : int32_t { None = 0, Activate = 1, Deactivate = 2, Toggle = 3 };
        // a scene object or a component
        std::variant<engine::Ref<engine::Object>, engine::Ref<engine::Component>> target;
        Option option = Option::None;
    };

    std::vector<Entry> m_ObjectList;   // scene setting

    // The value an option gives from the current one.
    [[nodiscard]] static bool NewValue(Entry::Option _option, bool _current);

protected:
    void OnEnter() override;
    TaskResult OnUpdate() override { return TaskResult::Success; }
};

} // namespace Veskor::Framework
