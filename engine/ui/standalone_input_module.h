// engine/ui/standalone_input_module.h - touches and keys for the event system.
//
// Processes touches (pointer_input_module.h) and, with the event system's
// navigation events on, sends the selected object update-selected, then a
// move from the named axes (first at once, the next after repeatDelay, then
// inputActionsPerSecond times a second while held in one direction), then
// submit and cancel from the named buttons.
//
//   auto* module = eventSystemObject->AddComponent<engine::ui::StandaloneInputModule>();
//   module->repeatDelay = 0.4f;
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/pointer_input_module.h"

namespace engine::ui {

class StandaloneInputModule : public PointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f;   // move repeats per second
    float repeatDelay = 0.5f;              // seconds before the first repeat
    bool forceModuleActive = false;        // active even without input

    [[nodiscard]] bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override;
    void Process() override;

protected:
    [[nodiscard]] glm::vec2 GetRawMoveVector() const;

private:
    MoveRepeat moveRepeat_;
};

} // namespace engine::ui
