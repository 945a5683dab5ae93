// shell/focus/focus_priority.h - the rank of a bid for input focus; higher wins.
#pragma once

#include <cstdint>
#include <string_view>

enum class FocusPriority : int32_t {
    NoObject = -1,             // nobody; what GetFocusPriority answers when the focus is free
    InteractiveObject = 0,
    World = 1,                 // box taps, drags and swipes; park camera taps and drags
    FlyingItem = 2,
    InventoryItem = 3,         // finger down on an item of the item bar
    NewsUI = 4,
    ParentalUI = 5,
    ShopUI = 6,
    Back = 7,
    UI = 8,                    // HUD and item-bar buttons, the box tools' handle, the helper dialog
    Popup = 9,                 // HUD popups, the decoration shop, the achievements window
};

// The member's name ("UI"); the number for a value outside the list.
[[nodiscard]] std::string_view FocusPriorityName(FocusPriority _prio);
