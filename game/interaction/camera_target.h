// game/interaction/camera_target.h - a camera pose marked in the scene.
//
// The park camera flies to markers: in front of a house, into a box, the
// stroking close-up, the delivery vehicle, the newborns. A marker is an
// object whose world position and rotation are the pose, with the field of
// view to use there. A marker may carry a camera of its own as a preview:
// when the marker is created it takes that camera's field of view and
// removes the camera.
//
//   auto* pose = engine::CreateObject("CamPosition", &box->GetTransform())->AddComponent<CameraTarget>();
//   pose->GetTransform().LookAt(boxCentre);
//   CamControl::SetState(CamState::box, pose);
#pragma once

#include "engine/core/component.h"

class CameraTarget : public engine::Component {
public:
    float fov = 60.0f;            // vertical field of view, degrees

    void Awake() override;
};
