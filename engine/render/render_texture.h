// engine/render/render_texture.h - textures that cameras and copies draw into.
//
// Nothing is drawn here: a render texture records what was drawn into it, in
// order (a camera's render, a copy through a material), so that code which
// renders can be tested by reading that record. Temporary textures come from
// a pool that counts what is taken and not yet released.
//
//   auto shot = engine::RenderTexture::Create(256, 256, 24);
//   camera->targetTexture = shot;  camera->Render();
//   auto tmp = engine::RenderTexture::GetTemporary(256, 256, 0);
//   engine::Graphics::Blit(shot, tmp, blur);
//   engine::RenderTexture::ReleaseTemporary(tmp);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {

class RenderTexture;
using RenderTextureRef = std::shared_ptr<RenderTexture>;

// One drawing into a render texture.
struct RenderTextureWrite {
    enum class Kind { CameraRender, Blit };
    Kind kind = Kind::CameraRender;
    std::string source;        // the camera's object name, or the source texture's name
    std::string material;      // a copy's material name ("" without one)
    float aspect = 0.0f;       // the camera's aspect at the render (0 for copies)
};

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth) : width_(width), height_(height), depth_(depth) {}

    [[nodiscard]] static RenderTextureRef Create(int width, int height, int depth, std::string name = "");
    [[nodiscard]] static RenderTextureRef GetTemporary(int width, int height, int depth);
    static void ReleaseTemporary(const RenderTextureRef& texture);   // null or not temporary: nothing
    [[nodiscard]] static int TemporaryCount();                       // taken and not released

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] int Depth() const { return depth_; }                // depth buffer bits, 0 for none
    std::string name;

    [[nodiscard]] const std::vector<RenderTextureWrite>& Writes() const { return writes_; }
    void RecordWrite(RenderTextureWrite write) { writes_.push_back(std::move(write)); }

private:
    int width_;
    int height_;
    int depth_;
    bool temporary_ = false;
    std::vector<RenderTextureWrite> writes_;
};

class Graphics {
public:
    // Copies `source` into `destination` through `material` (null: a plain copy).
    static void Blit(const RenderTextureRef& source, const RenderTextureRef& destination,
                     const MaterialRef& material = nullptr);
};

} // namespace engine
