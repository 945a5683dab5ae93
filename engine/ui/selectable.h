// engine/ui/selectable.h - the base of UI controls that can be selected, pressed and navigated.
//
// A selectable shows its state (normal, highlighted under the pointer,
// pressed, selected, disabled) on its target graphic, as a colour tint or a
// sprite swap, and moves the selection on navigation: to its explicit
// neighbours, or automatically to the nearest interactable selectable in the
// direction (screen space). It is interactable only when its own flag and
// every canvas group above it allow it. Pressing it with the pointer makes it
// the selection unless its navigation mode is None.
//
//   auto* a = left->AddComponent<engine::ui::Button>();
//   auto* b = right->AddComponent<engine::ui::Button>();
//   a->navigation.mode = engine::ui::Navigation::Mode::Explicit;
//   a->navigation.selectOnRight = b;
//   a->Select();
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Graphic;
class Selectable;

struct Navigation {
    enum class Mode {
        None,          // never navigated to or from
        Horizontal,    // automatic, left and right only
        Vertical,      // automatic, up and down only
        Automatic,     // nearest selectable in the direction
        Explicit,      // the four neighbours below
    };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

// Tints by state; the graphic's drawn colour is its own colour times the tint.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;      // scales every tint (1..5)
};

// Sprites by state ("" keeps the image's own sprite).
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

class Selectable : public Component,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // --- settings ------------------------------------------------------------------
    Navigation navigation;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;        // defaults to a graphic on the same object (Awake)

    // --- interaction -------------------------------------------------------------------
    [[nodiscard]] bool Interactable() const { return interactable_; }     // its own flag
    void SetInteractable(bool interactable);
    // Its own flag, active and enabled, and every canvas group above allows it.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool IsPointerInside() const { return pointerInside_; }
    // Makes it the current event system's selection.
    void Select();

    // --- navigation ----------------------------------------------------------------------
    // The selectable a move in that direction goes to, or null.
    [[nodiscard]] virtual Selectable* FindSelectableOnLeft();
    [[nodiscard]] virtual Selectable* FindSelectableOnRight();
    [[nodiscard]] virtual Selectable* FindSelectableOnUp();
    [[nodiscard]] virtual Selectable* FindSelectableOnDown();
    // The best interactable selectable in a screen direction, or null.
    [[nodiscard]] Selectable* FindSelectable(glm::vec2 direction);

    // --- hooks and events ------------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;        // follows canvas-group changes
    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    // Shows the state on the target graphic.
    virtual void DoStateTransition(SelectionState state);
    void EvaluateAndTransition();

private:
    void Navigate(AxisEventData& eventData, Selectable* target);

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};

} // namespace engine::ui
