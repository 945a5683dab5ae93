// engine/ui/event_handlers.h - the interfaces that receive UI events.
//
// A component receives an event by deriving from the interface and
// overriding its one function; the event system finds handlers by class
// (engine::ComponentCast, execute_events.h), on active and enabled components only.
// Each interface's Dispatch is how execute_events.h calls it; the data's
// dynamic type always matches the interface's parameter.
//
//   class Badge : public engine::Component, public engine::ui::IPointerClickHandler {
//   public:
//       void OnPointerClick(engine::ui::PointerEventData& data) override { ++taps; }
//   };
#pragma once

#include "engine/ui/event_data.h"

namespace engine::ui {

// the pointer comes over the object (or a child)
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
    static void Dispatch(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(static_cast<PointerEventData&>(d)); }
};

// the pointer leaves it
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
    static void Dispatch(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(static_cast<PointerEventData&>(d)); }
};

// a press begins over it
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
    static void Dispatch(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(static_cast<PointerEventData&>(d)); }
};

// the press it took ends (anywhere)
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
    static void Dispatch(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(static_cast<PointerEventData&>(d)); }
};

// press and release over the same handler, without a drag
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
    static void Dispatch(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(static_cast<PointerEventData&>(d)); }
};

// a press that may become a drag
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
    static void Dispatch(IInitializePotentialDragHandler& h, BaseEventData& d) { h.OnInitializePotentialDrag(static_cast<PointerEventData&>(d)); }
};

// the pointer moved past the drag threshold
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
    static void Dispatch(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(static_cast<PointerEventData&>(d)); }
};

// every move while dragging
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    static void Dispatch(IDragHandler& h, BaseEventData& d) { h.OnDrag(static_cast<PointerEventData&>(d)); }
};

// the drag's release
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
    static void Dispatch(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(static_cast<PointerEventData&>(d)); }
};

// a drag released over it
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
    static void Dispatch(IDropHandler& h, BaseEventData& d) { h.OnDrop(static_cast<PointerEventData&>(d)); }
};

// a scroll (wheel) over it
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
    static void Dispatch(IScrollHandler& h, BaseEventData& d) { h.OnScroll(static_cast<PointerEventData&>(d)); }
};

// every frame while it is selected
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
    static void Dispatch(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
};

// it became the selection
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(BaseEventData& eventData) = 0;
    static void Dispatch(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
};

// it stopped being the selection
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(BaseEventData& eventData) = 0;
    static void Dispatch(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
};

// a navigation move while it is selected
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(AxisEventData& eventData) = 0;
    static void Dispatch(IMoveHandler& h, BaseEventData& d) { h.OnMove(static_cast<AxisEventData&>(d)); }
};

// submit while it is selected
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
    static void Dispatch(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
};

// cancel while it is selected
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(BaseEventData& eventData) = 0;
    static void Dispatch(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }
};

} // namespace engine::ui
