// framework/flow/ui/ui_button.h - a button whose explicit navigation skips unusable neighbours.
//
// With explicit navigation a move goes past neighbours that are inactive or
// not interactable to the next one in the same direction (at most 100 steps;
// the candidate then reached is returned, usable or not); other modes, or an
// explicit chain that ends nowhere, answer as the plain button does. Every
// submit first asks `globalSubmitHandler` (when set), which can swallow it;
// pointer clicks are never filtered.
//
//   UIButton::globalSubmitHandler = [](UIButton* _button) { return !Popup::IsOpen(); };
//   a->navigation.mode = engine::ui::Navigation::Mode::Explicit;
//   a->navigation.selectOnRight = b;   // b inactive: the move goes on to b's right
#pragma once

#include <functional>

#include "engine/core/reset.h"
#include "engine/ui/button.h"

namespace Veskor::Framework {

class UIButton : public engine::ui::Button {
public:
    static constexpr int k_MaxNavigationSteps = 100;

    using SubmitHandler = std::function<bool(UIButton*)>;
    // False swallows the submit; none lets every submit through.
    static inline engine::ClassStatic<SubmitHandler> globalSubmitHandler{};

    // The start's explicit target in the direction, passing over candidates
    // that are not active and interactable.
    [[nodiscard]] static engine::ui::Selectable* FindSelectable(engine::ui::Selectable* _start,
                                                                engine::ui::MoveDirection _direction);
    // The explicit neighbour in the direction; the start itself for MoveDirection::None.
    [[nodiscard]] static engine::ui::Selectable* GetNavSelectable(engine::ui::Selectable* _start,
                                                                  engine::ui::MoveDirection _direction);
    using engine::ui::Selectable::FindSelectable;

    // navigation and submit
    [[nodiscard]] engine::ui::Selectable* FindSelectableOnLeft() override;
    [[nodiscard]] engine::ui::Selectable* FindSelectableOnRight() override;
    [[nodiscard]] engine::ui::Selectable* FindSelectableOnUp() override;
    [[nodiscard]] engine::ui::Selectable* FindSelectableOnDown() override;
    void OnSubmit(engine::ui::BaseEventData& _eventData) override;

private:
    [[nodiscard]] engine::ui::Selectable* FindExplicit(engine::ui::MoveDirection _direction);
};

} // namespace Veskor::Framework
