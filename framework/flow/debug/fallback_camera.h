// framework/flow/debug/fallback_camera.h - a camera that clears the screen while no other camera does.
//
// Scenes without a camera of their own (a loading step, a UI-only scene)
// would leave the last picture on screen. This component keeps its camera
// off while some other enabled camera draws to the screen and clears it
// with a solid colour or the sky, and switches it on otherwise, checked once
// per frame. Every enabled camera is looked at, however many there are.
//
//   auto* fallback = go->AddComponent<FallbackCamera>();
//   fallback->m_Camera = go->AddComponent<engine::Camera>();
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class FallbackCamera : public engine::Component, public IVerify {
public:
    static constexpr int k_CacheCapacity = 8;   // room made up front; more cameras grow it

    FallbackCamera();
    void Awake() override;    // the fallback camera starts off
    void Update() override;   // on exactly while no other camera clears the screen
    void Verify(VerifyArgs&) override {}

    engine::Ref<engine::Camera> m_Camera;   // scene setting

private:
    std::vector<engine::Camera*> m_CamerasCache;   // emptied after every use
};

} // namespace Veskor::Framework
