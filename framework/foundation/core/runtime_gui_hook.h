// framework/foundation/core/runtime_gui_hook.h - IRuntimeInspector, the hook of a run-time inspector.
//
// A developer tool that shows live components calls OnRuntimeInspectorGUI on
// those that implement it, to draw their state; nothing calls it in the
// application itself.
//
//   struct Door : engine::Component, IRuntimeInspector {
//       void OnRuntimeInspectorGUI() override {}
//   };
#pragma once

namespace Veskor::Framework {

class IRuntimeInspector {
public:
    virtual ~IRuntimeInspector() = default;
    virtual void OnRuntimeInspectorGUI() = 0;
};

} // namespace Veskor::Framework
