/*
 * Resolves directional moves and filters submits for a button. Each of the four direction
 * overrides asks FindExplicit first and falls back to the base class when it gets null. The
 * explicit search follows one link at a time through GetNavSelectable until it meets a usable
 * control, the chain ends or the step limit is reached.
 */
#include "framework/flow/ui/ui_button.h"

namespace Veskor::Framework {

using engine::ui::MoveDirection;
using engine::ui::Selectable;

namespace {

bool IsUsable(const Selectable& _selectable) { return _selectable.IsActiveAndEnabled() && _selectable.IsInteractable(); }

} // namespace

// The start must not be null, as its links are read without a test.
Selectable* UIButton::GetNavSelectable(Selectable* _start, MoveDirection _direction) {
    switch (_direction) {
    case MoveDirection::Left: return _start->navigation.selectOnLeft.Get();
    case MoveDirection::Up: return _start->navigation.selectOnUp.Get();
    case MoveDirection::Right: return _start->navigation.selectOnRight.Get();
    case MoveDirection::Down: return _start->navigation.selectOnDown.Get();
    case MoveDirection::None: break;
    }
    return _start;
}

Selectable* UIButton::FindSelectable(Selectable* _start, MoveDirection _direction) {
    Selectable* candidate = GetNavSelectable(_start, _direction);
    // The limit ends the walk when links form a ring of unusable controls: if b and c point at
    // each other and both are inactive, the loop would otherwise never stop.
    for (int step = 0; step < k_MaxNavigationSteps && candidate != nullptr && !IsUsable(*candidate); ++step) {
        candidate = GetNavSelectable(candidate, _direction);
    }
    return candidate;
}

Selectable* UIButton::FindExplicit(MoveDirection _direction) {
    // Only this button's mode is tested; the links of the neighbours passed on the way are
    // followed whatever their own mode is.
    if (navigation.mode != engine::ui::Navigation::Mode::Explicit) return nullptr;
    return FindSelectable(this, _direction);
}

Selectable* UIButton::FindSelectableOnLeft() {
    Selectable* found = FindExplicit(MoveDirection::Left);
    // The qualified call goes straight to the base version; an unqualified one would call this
    // override again without end.
    return found != nullptr ? found : Button::FindSelectableOnLeft();
}

Selectable* UIButton::FindSelectableOnRight() {
    Selectable* found = FindExplicit(MoveDirection::Right);
    return found != nullptr ? found : Button::FindSelectableOnRight();
}

Selectable* UIButton::FindSelectableOnUp() {
    Selectable* found = FindExplicit(MoveDirection::Up);
    return found != nullptr ? found : Button::FindSelectableOnUp();
}

Selectable* UIButton::FindSelectableOnDown() {
    Selectable* found = FindExplicit(MoveDirection::Down);
    return found != nullptr ? found : Button::FindSelectableOnDown();
}

void UIButton::OnSubmit(engine::ui::BaseEventData& _eventData) {
    const SubmitHandler& handler = globalSubmitHandler.get();
    if (handler && !handler(this)) return;
    Button::OnSubmit(_eventData);
}

} // namespace Veskor::Framework
