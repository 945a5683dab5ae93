// framework/flow/debug/fly_controls.h - the pad fly controls the debug and developer cameras share.
//
// Reads the debug copies of the game pad: the left stick moves (along the
// ground or the view by the style), the right stick turns, the triggers
// raise and lower, the bumpers change the speed (0.25 to 10 in steps of
// 0.25), Y inverts the pitch and X switches the style. Movement is 4 units
// per second times the speed, climbing 3; turning is `_turnRate` degrees per
// second times the speed. Real time drives it.
//
//   FlyControls::Apply(camera->GetTransform(), m_InvertY, m_Speed, m_CameraMode, 60.0f);
#pragma once

#include <cstdint>

#include "engine/core/transform.h"

namespace Veskor::Framework {

class FlyControls {
public:
    FlyControls() = delete;

    static constexpr float k_MinSpeed = 0.25f;
    static constexpr float k_MaxSpeed = 10.0f;

    // `_style`: 0 moves along the ground plane, 1 along the view direction.
    static void Apply(engine::Transform& _transform, bool& _invertY, float& _speed, int32_t& _style, float _turnRate);

    template <class TStyle>
    static void Apply(engine::Transform& _transform, bool& _invertY, float& _speed, TStyle& _style, float _turnRate) {
        int32_t style = static_cast<int32_t>(_style);
        Apply(_transform, _invertY, _speed, style, _turnRate);
        _style = static_cast<TStyle>(style);
    }
};

} // namespace Veskor::Framework
