// framework/flow/debug/debug_view_mode_module_none.h - the view mode that draws normally.
//
// Activating it removes the camera's replacement shader; usually the first
// module of a config, so cycling comes back to the normal picture.
//
//   config->m_Modules.insert(config->m_Modules.begin(), std::make_shared<DebugViewModeModuleNone>());
#pragma once

#include "framework/flow/debug/abstract_debug_view_mode_module.h"

namespace Veskor::Framework {

class DebugViewModeModuleNone : public AbstractDebugViewModeModule {
protected:
    void OnActivate(engine::Camera* _camera) override {
        if (_camera != nullptr) _camera->ResetReplacementShader();
    }
    void OnDeactivate(engine::Camera*) override {}
};

} // namespace Veskor::Framework
