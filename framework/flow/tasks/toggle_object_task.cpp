/*
 * Applies each list entry's option to its target on entry, with std::visit picking the Switch
 * overload for an object or a component. Objects change their active flag; components change their
 * enabled flag, but only if they are scripts or colliders.
 */
#include "framework/flow/tasks/toggle_object_task.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace Veskor::Framework {
namespace {

// The engine's own components (renderers, animators, UI elements) live in
// namespace engine; every other component is a script of the game or the
// framework.
bool IsScriptComponent(const engine::Component& _component) {
    // typeid on a polymorphic reference gives the dynamic type, so the most derived class decides,
    // not engine::Component.
    const char* mangled = typeid(_component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled counts as a script, so the component stays switchable.
    if (status != 0 || !name) return true;
    return !std::string_view(name.get()).starts_with("engine::");
}

void Switch(engine::Component& _component, ToggleObjectTask::Entry::Option _option) {
    // engine::Collider would fail the script test by its namespace, so colliders are let through
    // separately.
    if (!IsScriptComponent(_component) && dynamic_cast<engine::Collider*>(&_component) == nullptr) return;
    const bool value = ToggleObjectTask::NewValue(_option, _component.Enabled());
    if (value != _component.Enabled()) _component.SetEnabled(value);
}

void Switch(engine::Object& _object, ToggleObjectTask::Entry::Option _option) {
    const bool value = ToggleObjectTask::NewValue(_option, _object.ActiveSelf());
    if (value != _object.ActiveSelf()) _object.SetActive(value);
}

} // namespace

bool ToggleObjectTask::NewValue(Entry::Option _option, bool _current) {
    switch (_option) {
    case Entry::Option::Toggle: return !_current;
    case Entry::Option::Activate: return true;
    case Entry::Option::Deactivate:
    // None gives false like Deactivate, so it turns the target off.
    case Entry::Option::None: return false;
    }
    return false;
}

void ToggleObjectTask::OnEnter() {
    for (const Entry& entry : m_ObjectList) {
        std::visit(
            [&entry](const auto& _target) {
                // Entries whose target is null are skipped and the rest still run.
                if (auto* target = _target.Get()) Switch(*target, entry.option);
            },
            entry.target);
    }
}

} // namespace Veskor::Framework
