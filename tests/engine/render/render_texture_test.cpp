// Render textures record what draws into them; temporary ones are counted
// until released.
#include "engine/render/render_texture.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace {

using engine::RenderTexture;
using Kind = engine::RenderTextureWrite::Kind;

// Follows the record of writes a render texture keeps, in the order they were made. A camera with
// a target adds an entry with its name and aspect; a blit adds one to the destination, with the
// source's name and the material used.
TEST(RenderTextureTest, CamerasAndCopiesAreRecordedInOrder) {
    auto* camera = engine::CreateObject("Eye")->AddComponent<engine::Camera>();
    camera->Render();   // no target: nothing
    auto target = RenderTexture::Create(64, 32, 16, "shot");
    camera->targetTexture = target;
    camera->SetAspect(1.5f);
    camera->Render();
    auto temp = RenderTexture::GetTemporary(64, 32, 0);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
    engine::Graphics::Blit(target, temp, engine::LoadMaterial("blur"));
    engine::Graphics::Blit(temp, target);
    RenderTexture::ReleaseTemporary(temp);
    RenderTexture::ReleaseTemporary(target);   // not temporary: ignored
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);

    ASSERT_EQ(target->Writes().size(), 2u);
    EXPECT_EQ(target->Writes()[0].kind, Kind::CameraRender);
    EXPECT_EQ(target->Writes()[0].source, "Eye");
    EXPECT_EQ(target->Writes()[0].aspect, 1.5f);
    EXPECT_EQ(target->Writes()[1].kind, Kind::Blit);
    // The copy back passed no material, so the entry has an empty name.
    EXPECT_EQ(target->Writes()[1].material, "");
    // Releasing ends the counting, but the reference held here still gives access to the texture
    // and its record.
    ASSERT_EQ(temp->Writes().size(), 1u);
    EXPECT_EQ(temp->Writes()[0].source, "shot");
    EXPECT_EQ(temp->Writes()[0].material, "blur");
    EXPECT_EQ(temp->Depth(), 0);
}

} // namespace
