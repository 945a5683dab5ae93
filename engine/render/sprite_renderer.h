// engine/render/sprite_renderer.h - a renderer that draws a named sprite, tinted.
//
//   auto* sprite = go->AddComponent<engine::SpriteRenderer>();
//   sprite->sprite = "glow";
//   sprite->color.a = 0.0f;           // faded out
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;                // a named sprite, "" for none
    glm::vec4 color{1.0f};             // tint, rgba 0..1
};

} // namespace engine
