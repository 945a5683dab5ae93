// game/interaction/water_hose.h - the water hose of a box: slides in from its
// rest place while shown and back while hidden, and sprays while in use.
//
// The scene places the hose at its working position and marks the rest
// position with objPosInActive; the hose starts at rest, hidden and dry.
//
//   box->waterHose->Show(true, false);     // comes in, dry (a swept box)
//   box->waterHose->Show(true, true);      // sprays while the player hoses
//   box->waterHose->Show(false, false);    // slides out, then its object goes
//
// The slide takes 1 s each way and turns back from wherever it is; a hidden
// hose deactivates its object once it is back at rest.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

class WaterHose : public engine::Component {
public:
    // settings
    engine::Ref<engine::Object> objPosInActive;     // marks the rest position
    engine::Ref<engine::ParticleSystem> particles;  // the water

    void Start() override;
    void Update() override;

    // Shows (activating the object) or hides the hose; the water runs exactly when `_active`.
    void Show(bool _show, bool _active);
    [[nodiscard]] bool IsVisible() const { return show_; }
    [[nodiscard]] float moveCounter() const { return moveCounter_; }   // 0 at rest .. 1 at work

private:
    void Init();

    glm::vec3 posActive_{0.0f};
    glm::vec3 posInactive_{0.0f};
    bool show_ = false;
    float moveCounter_ = 0.0f;
    bool initialized_ = false;
};
