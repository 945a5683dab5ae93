// framework/foundation/core/runtime_inspector.h - the hook through which a debug
// inspector draws a component's live state.
//
// No inspector is part of the application, so every implementation is empty.
//
//   struct Pool : engine::Component, IRuntimeInspector {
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
