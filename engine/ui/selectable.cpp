/*
 * Turns pointer, selection and interactability flags into one visible state, and moves the
 * selection between controls. The event handlers record a flag and then run EvaluateAndTransition,
 * which ranks the flags through CurrentSelectionState and calls DoStateTransition when the result
 * differs from the one last shown. LateUpdate repeats that check, because a canvas group can
 * change without an event arriving here. Move events go through the four direction finders, which
 * return an explicit neighbour or search by geometry with FindSelectable.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Explicit is absent here because the finders handle it before asking; None fails both tests, so
// no move leaves such a control.
bool NavigatesHorizontally(Navigation::Mode m) { return m == Navigation::Mode::Horizontal || m == Navigation::Mode::Automatic; }
bool NavigatesVertically(Navigation::Mode m) { return m == Navigation::Mode::Vertical || m == Navigation::Mode::Automatic; }

// Alpha is scaled along with the colour and nothing is clamped: a multiplier of 2 turns a tint
// alpha of 0.5 into 1.0.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }

} // namespace

void Selectable::Awake() {
    if (targetGraphic.Get() == nullptr) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Forgetting the last shown state makes the next evaluation push its result to the graphic
    // even if it equals shownState_.
    shown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    // The flags are dropped so that a control enabled again does not come back pressed,
    // highlighted or selected from events received earlier.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    // Called directly because the graphic must end up Normal: CurrentSelectionState would give
    // Disabled for a control that is not interactable.
    DoStateTransition(SelectionState::Normal);
    shown_ = false;
}

void Selectable::LateUpdate() { EvaluateAndTransition(); }

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetObject());
}

// The order of the tests is the priority. A selected control held down under the pointer is
// Pressed; on release it becomes Selected, not Highlighted, since selection outranks hovering.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    // A call made while the event system is already changing the selection is dropped, not queued.
    if (system == nullptr || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&GetObject());
}

Selectable* Selectable::FindSelectableOnLeft() {
    // The explicit neighbour is returned as it stands, even null or inactive; Navigate filters
    // those out.
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    return NavigatesHorizontally(navigation.mode) ? FindSelectable({-1.0f, 0.0f}) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    return NavigatesHorizontally(navigation.mode) ? FindSelectable({1.0f, 0.0f}) : nullptr;
}

Selectable* Selectable::FindSelectableOnUp() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    return NavigatesVertically(navigation.mode) ? FindSelectable({0.0f, 1.0f}) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    return NavigatesVertically(navigation.mode) ? FindSelectable({0.0f, -1.0f}) : nullptr;
}

Selectable* Selectable::FindSelectable(glm::vec2 direction) {
    const RectTransform* own = GetComponent<RectTransform>();
    // A zero direction has no length to normalize by, so it finds nothing.
    if (own == nullptr || (direction.x == 0.0f && direction.y == 0.0f)) return nullptr;
    const glm::vec2 dir = glm::normalize(direction);
    // Start from the point where the direction leaves the own rect, so
    // neighbours that overlap it sideways still count as ahead.
    const Rect r = own->WorldRect();
    // Dividing by the larger component stretches the direction to the edge of a square, which the
    // rect's half size then scales to its border. For a 100 by 40 rect, (0.6, 0.8) becomes (0.75,
    // 1) and the start lies (37.5, 20) from the centre.
    const glm::vec2 edgeDir = dir / std::max(std::abs(dir.x), std::abs(dir.y));
    const glm::vec2 from = r.Center() + r.Size() * edgeDir * 0.5f;

    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* s : FindObjectsOfType<Selectable>()) {
        if (s == this || !s->IsActiveAndEnabled() || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        const RectTransform* rt = s->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        const glm::vec2 toward = rt->WorldRect().Center() - from;
        const float ahead = glm::dot(dir, toward);
        // Drops centres behind or level with the start point. A centre exactly on it also gives 0
        // here, so it never reaches the division below.
        if (ahead <= 0.0f) continue;
        // Ahead and near beats far or off to the side.
        const float score = ahead / glm::dot(toward, toward);
        // A centre 100 units straight ahead scores 100 / 10000 = 0.01; one 100 ahead and 100
        // sideways scores 100 / 20000 = 0.005 and loses. On a tie the one found first stays.
        if (best == nullptr || score > bestScore) {
            best = s;
            bestScore = score;
        }
    }
    return best;
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // With no usable target the selection stays where it is.
    if (target != nullptr && target->IsActiveAndEnabled()) eventData.SetSelectedObject(&target->GetObject());
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
    case MoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case MoveDirection::None: break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    EventSystem* system = eventData.GetEventSystem();
    if (IsInteractable() && navigation.mode != Navigation::Mode::None && system != nullptr && !system->AlreadySelecting()) {
        system->SetSelectedGameObject(&GetObject(), eventData);
    }
    // Set even when the control is not interactable: Disabled is tested first, so the press stays
    // hidden unless the control becomes interactable while held.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press made with the left one.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& /*eventData*/) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& /*eventData*/) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::EvaluateAndTransition() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentSelectionState();
    // shownState_ counts only while shown_ is true. Without this test LateUpdate would redo the
    // transition every frame.
    if (shown_ && state == shownState_) return;
    shown_ = true;
    shownState_ = state;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    switch (transition) {
    case Transition::None: break;
    case Transition::ColorTint: {
        Color tint = colors.normalColor;
        switch (state) {
        case SelectionState::Normal: tint = colors.normalColor; break;
        case SelectionState::Highlighted: tint = colors.highlightedColor; break;
        case SelectionState::Pressed: tint = colors.pressedColor; break;
        case SelectionState::Selected: tint = colors.selectedColor; break;
        case SelectionState::Disabled: tint = colors.disabledColor; break;
        }
        graphic->SetStateTint(Scaled(tint, colors.colorMultiplier));
        break;
    }
    case Transition::SpriteSwap: {
        // Only an Image has a sprite to override; other graphics are left untouched.
        auto* image = dynamic_cast<Image*>(graphic);
        if (image == nullptr) break;
        switch (state) {
        // Normal has no entry in SpriteState, so removing the override is what brings back the
        // image's own sprite.
        case SelectionState::Normal: image->overrideSprite.clear(); break;
        case SelectionState::Highlighted: image->overrideSprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: image->overrideSprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: image->overrideSprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: image->overrideSprite = spriteState.disabledSprite; break;
        }
        break;
    }
    }
}

} // namespace engine::ui
