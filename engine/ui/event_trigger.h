// engine/ui/event_trigger.h - callback lists per UI event, set up without a class of its own.
//
// Receives every UI event on its object and runs the callbacks of each entry
// whose eventID matches, in entry order. Because it handles pointer clicks,
// drags and the rest, an object with a trigger takes those events itself
// (they do not go on up to a parent).
//
//   auto* trigger = go->AddComponent<engine::ui::EventTrigger>();
//   trigger->AddListener(engine::ui::EventTriggerType::Select,
//                        [](engine::ui::BaseEventData&) { PlaySelectSound(); });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/listeners.h"

namespace engine::ui {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    Drag, Drop, Scroll, UpdateSelected, Select, Deselect, Move,
    InitializePotentialDrag, BeginDrag, EndDrag, Submit, Cancel,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IDropHandler,
                     public IScrollHandler, public IUpdateSelectedHandler, public ISelectHandler,
                     public IDeselectHandler, public IMoveHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Listeners<BaseEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Appends an entry for the event with one callback.
    void AddListener(EventTriggerType eventID, std::function<void(BaseEventData&)> callback);

    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Run(EventTriggerType::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Run(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Run(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Run(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Run(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Run(EventTriggerType::Deselect, d); }
    void OnMove(AxisEventData& d) override { Run(EventTriggerType::Move, d); }
    void OnSubmit(BaseEventData& d) override { Run(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Run(EventTriggerType::Cancel, d); }

private:
    void Run(EventTriggerType id, BaseEventData& data);
};

} // namespace engine::ui
