// engine/ui/base_input_module.h - the base of the input modules that drive an event system.
//
// A module sits on the event system's object. Every frame the event system
// calls UpdateModule on each module, chooses the active one with
// IsModuleSupported and ShouldActivateModule (ActivateModule and
// DeactivateModule on a change) and calls Process on it. The base gives the
// helpers every module needs: shared event records, move directions, the
// first ray-cast hit, pointer enter/exit bookkeeping and the UI's named
// buttons and axes.
//
//   class PadModule : public engine::ui::PointerInputModule {
//   public:
//       void Process() override {
//           AxisEventData& move = GetAxisEventData(pad.x, pad.y, 0.6f);
//           engine::ui::Execute<engine::ui::IMoveHandler>(GetEventSystem()->CurrentSelectedGameObject(), move);
//           ProcessTouchEvents();
//       }
//   };
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace engine::ui {

class EventSystem;

class BaseInputModule : public Component {
public:
    // --- called by the event system ------------------------------------------------
    virtual void Process() = 0;
    [[nodiscard]] virtual bool IsModuleSupported() const { return true; }
    [[nodiscard]] virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void UpdateModule() {}
    [[nodiscard]] virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    // --- the UI's named input ----------------------------------------------------------
    // "Submit": Return, keypad Enter, Space or joystick button 0; "Cancel":
    // Escape or joystick button 1; "Horizontal" / "Vertical": went down this
    // frame as arrow keys (or A/D, W/S). Any other name never presses.
    [[nodiscard]] static bool GetButtonDown(std::string_view name);
    // The named axis as the host set it; "Horizontal" and "Vertical" add the
    // held arrow keys (-1..1).
    [[nodiscard]] static float GetAxisRaw(std::string_view name);

protected:
    // How a held navigation direction repeats: the first move of a press at
    // once, the next after the repeat delay, then one per 1 / actionsPerSecond.
    struct MoveRepeat {
        double prevActionTime = 0.0;       // unscaled time of the last move sent
        glm::vec2 lastMoveVector{0.0f};
        int consecutiveMoveCount = 0;      // moves in one direction in a row
    };

    // Each returns whether a handler used the event.
    bool SendUpdateEventToSelectedObject();
    // A move of `move` (dead zone 0.6) when `pressed` this frame or the repeat allows it.
    bool SendMoveEventToSelectedObject(glm::vec2 move, bool pressed, MoveRepeat& repeat, float repeatDelay,
                                       float actionsPerSecond);
    // Submit and cancel to the selected object, sharing one event record.
    bool SendSubmitEventToSelectedObject(bool submit, bool cancel);

    [[nodiscard]] EventSystem* GetEventSystem() const;          // on the module's object
    // Shared records, reset for each use.
    [[nodiscard]] BaseEventData& GetBaseEventData();
    [[nodiscard]] AxisEventData& GetAxisEventData(float x, float y, float deadZone);
    [[nodiscard]] static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    [[nodiscard]] static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // The nearest object that is (or is above) both, or null.
    [[nodiscard]] static Object* FindCommonRoot(Object* a, Object* b);
    // Exit for the objects the pointer left, enter for those it entered, up to their common root.
    void HandlePointerExitAndEnter(PointerEventData& data, Object* newEnterTarget);

    std::vector<RaycastResult> raycastResultCache;

private:
    std::unique_ptr<BaseEventData> baseEventData_;
    std::unique_ptr<AxisEventData> axisEventData_;
};

} // namespace engine::ui
