// framework/flow/ui/ui_event_method_names.h - the four messages of a screen change.
//
// The screen manager broadcasts them into a screen's object tree; the UI
// event reactions and the tooltip bar receive them by these names. For a
// change from screen A to screen B they come in this order:
//
//   A "OnBeforeScreenExit", A "OnScreenExit", B "OnBeforeScreenEnter", B "OnScreenEnter"
//
//   Receive(UIEventMethodNames::k_OnScreenEnter, [this] { StartIdle(); });
#pragma once

namespace Veskor::Framework {

struct UIEventMethodNames {
    static constexpr const char* k_OnBeforeScreenEnter = "OnBeforeScreenEnter";
    static constexpr const char* k_OnScreenEnter = "OnScreenEnter";
    static constexpr const char* k_OnBeforeScreenExit = "OnBeforeScreenExit";
    static constexpr const char* k_OnScreenExit = "OnScreenExit";
};

} // namespace Veskor::Framework
