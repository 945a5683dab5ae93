// framework/flow/debug/debug_view_mode_config.h - the view modes a debug camera cycles through.
//
// A data asset (authored under "Veskor/Framework/Debug/Rendering/Debug
// ViewMode Config") listing view-mode modules; it remembers the one applied
// last, so switching deactivates it before the next one activates.
//
//   auto config = std::make_shared<DebugViewModeConfig>();
//   config->m_Modules = {std::make_shared<DebugViewModeModuleNone>(), mipmap};
//   config->SetModule(1, camera);
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "framework/flow/debug/abstract_debug_view_mode_module.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

using DebugViewModeModuleRef = std::shared_ptr<AbstractDebugViewModeModule>;

class DebugViewModeConfig : public IVerify {
public:
    static constexpr const char* k_MenuPath = "Veskor/Framework/Debug/Rendering/Debug ViewMode Config";

    [[nodiscard]] const std::vector<DebugViewModeModuleRef>& modules() const { return m_Modules; }
    [[nodiscard]] const DebugViewModeModuleRef& activeModule() const { return m_ActiveModule; }

    // Deactivates the active module, then activates the given one (null: none).
    void SetModule(const DebugViewModeModuleRef& _module, engine::Camera* _camera);
    // The module at the index; an index outside the list changes nothing.
    void SetModule(int _index, engine::Camera* _camera);

    void Verify(VerifyArgs&) override {}

    std::vector<DebugViewModeModuleRef> m_Modules;

private:
    DebugViewModeModuleRef m_ActiveModule;
};

} // namespace Veskor::Framework
