// A pose marker takes the field of view of the preview camera it carries.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/interaction/camera_target.h"
#include "game/interaction/move_position.h"

namespace {

// Builds a pose with or without a camera on the same object, steps one frame so that the pose can
// settle its field of view, then copies it into a MovePosition to check that both values arrive
// there.
TEST(CameraTarget, TakesThePreviewCamerasFieldOfViewAndDropsTheCamera) {
    struct Case {
        const char* what;
        bool preview;
        float fov;
    };
    // The 35 repeats the value put on the camera below, so the two change together; 60 is what the
    // pose holds when no camera supplies one.
    const Case cases[] = {{"with a preview camera", true, 35.0f}, {"without", false, 60.0f}};
    for (const Case& c : cases) {
        engine::Object* o = engine::CreateObject("Pose");
        CameraTarget* pose = nullptr;
        engine::ConstructBatch([&] {
            if (c.preview) o->AddComponent<engine::Camera>()->fieldOfView = 35.0f;
            pose = o->AddComponent<CameraTarget>();
        });
        engine::StepFrame(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(pose->fov, c.fov) << c.what;
        EXPECT_EQ(o->GetComponent<engine::Camera>(), nullptr) << c.what;

        o->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        MovePosition held;
        held.Set(*pose);
        EXPECT_EQ(held.pos, glm::vec3(1.0f, 2.0f, 3.0f)) << c.what;
        EXPECT_FLOAT_EQ(held.fov, c.fov) << c.what;
    }
}

} // namespace
