// framework/flow/ui/ui_event_type.h - what happened to a menu control or its screen.
//
// UIEventType names one event; UIEventTypes is a mask of them with the bit
// 1 << value, so `Nothing` is the bit of `None` (1), not zero. No event of
// type `None` is ever produced: a task with the mask `Nothing` never runs.
//
//   task.type = UIEventTypes::Select | UIEventTypes::Deselect;   // 96
//   if (AbstractUIEvent::ContainsType(task.type, args.type)) ...
#pragma once

#include <cstdint>

namespace Veskor::Framework {

enum class UIEventType : int32_t {
    None = 0,
    BeforeScreenEnter = 1,
    ScreenEnter = 2,
    BeforeScreenExit = 3,
    ScreenExit = 4,
    Select = 5,
    Deselect = 6,
    Submit = 7,
};

enum class UIEventTypes : uint32_t {
    Nothing = 1,
    BeforeScreenEnter = 2,
    ScreenEnter = 4,
    BeforeScreenExit = 8,
    ScreenExit = 16,
    Select = 32,
    Deselect = 64,
    Submit = 128,
};

[[nodiscard]] constexpr UIEventTypes operator|(UIEventTypes _a, UIEventTypes _b) {
    return static_cast<UIEventTypes>(static_cast<uint32_t>(_a) | static_cast<uint32_t>(_b));
}

} // namespace Veskor::Framework
