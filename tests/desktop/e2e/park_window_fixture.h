// The shipped game in a window, played with the window's mouse: the first
// start clicked through to play, controls clicked and items dragged as a
// person does, screenshots kept as artefacts, and what a control drew found
// in the window's pixels as the picture the product ships for it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/gui/gui.h"
#include "engine/image/pictures.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "game/core/game.h"
#include "game/interaction/cam_control.h"
#include "game/park/park_manager.h"
#include "game/progress/tutorial.h"
#include "hud/hud/hud.h"
#include "scenes/game_scenes.h"
#include "scenes/park_hud.h"
#include "tests/desktop/desktop_fixture.h"

namespace park_window {

using engine::gui::DrawCommand;

// Whole pixels of a rectangle that lie inside it on every side.
inline engine::Rect InnerPixels(const engine::Rect& r) {
    return engine::Rect::MinMax(std::ceil(r.x), std::ceil(r.y), std::floor(r.XMax()), std::floor(r.YMax()));
}

// The picture's pixel under a window point of the rectangle it was drawn in.
inline desktop_test::Rgb PicturePixel(const engine::Image& picture, const engine::Rect& rect, glm::vec2 point, int& alpha) {
    const int x = std::clamp(static_cast<int>((point.x - rect.x) / rect.width * static_cast<float>(picture.width)), 0,
                             picture.width - 1);
    const int y = std::clamp(static_cast<int>((point.y - rect.y) / rect.height * static_cast<float>(picture.height)), 0,
                             picture.height - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
    alpha = picture.pixels[i + 3];
    return {picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2]};
}

// Whether the picture is even around that point (away from its edges and letters,
// where smoothing mixes neighbours).
inline bool EvenAround(const engine::Image& picture, const engine::Rect& rect, glm::vec2 point) {
    int alpha = 0;
    const desktop_test::Rgb centre = PicturePixel(picture, rect, point, alpha);
    const glm::vec2 step{std::max(2.0f, rect.width / static_cast<float>(picture.width) * 2.0f),
                         std::max(2.0f, rect.height / static_cast<float>(picture.height) * 2.0f)};
    for (const glm::vec2 d : {glm::vec2(-step.x, 0), glm::vec2(step.x, 0), glm::vec2(0, -step.y), glm::vec2(0, step.y)}) {
        int a = 0;
        if (!desktop_test::Near(PicturePixel(picture, rect, point + d, a), centre, 12) || std::abs(a - alpha) > 12) return false;
    }
    return true;
}

class ParkWindowTest : public desktop_test::DesktopTest {
protected:
    // Steps of a tenth of a second: the start-up fades are over in few frames.
    ParkWindowTest() : DesktopTest(ParkOptions()) {}
    static engine::DesktopOptions ParkOptions() {
        engine::DesktopOptions options = TestOptions(1024, 768);
        options.fixedStep = 0.1f;
        return options;
    }

    // --- the mouse ------------------------------------------------------------------
    // A screen point (bottom-left origin) as a window point.
    static glm::vec2 ToWindow(glm::vec2 screen) { return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y}; }

    // Clicks a control as a person would: press and release of the left
    // button over it, one frame apart. False when it is not shown.
    bool Click(const DrawCommand* control) {
        if (control == nullptr) return false;
        ClickAt(ToWindow(control->TouchPosition()));
        return true;
    }
    void ClickAt(glm::vec2 window) {
        host.PostMouseMotion(window);
        host.RunFrame();
        host.PostMouseButton(window, true);
        host.RunFrame();
        host.PostMouseButton(window, false);
        host.RunFrame();
    }
    // Presses at `from`, moves the mouse to `to` in `steps` frames and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        host.PostMouseMotion(from);
        host.RunFrame();
        host.PostMouseButton(from, true);
        host.RunFrame();
        for (int i = 1; i <= steps; ++i) {
            host.PostMouseMotion(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            host.RunFrame();
        }
        host.PostMouseButton(to, false);
        host.RunFrames(2);
    }
    // A world point as the main camera shows it in the window.
    static glm::vec2 WindowPointOf(const glm::vec3& world) {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        return ToWindow({s.x, s.y});
    }
    // The HUD's button drawing this picture, once it stands still; null when it does not come.
    const DrawCommand* Button(std::string_view texture, int frames = 60) {
        engine::Rect last{-1, -1, 0, 0};
        const auto find = [texture]() -> const DrawCommand* {
            for (const DrawCommand& c : engine::gui::LastFrame().commands) {
                if (c.kind == engine::gui::CommandKind::Button && c.texture == texture) return &c;
            }
            return nullptr;
        };
        const bool still = host.RunUntil(
            [&] {
                const DrawCommand* c = find();
                const bool same = c && c->rect == last;
                if (c) last = c->rect;
                return same;
            },
            frames);
        return still ? find() : nullptr;
    }

    // --- playing --------------------------------------------------------------------
    static bool InScene(std::string_view name) { return engine::ActiveScene().name == name; }

    // The first start on a device in `locale`, clicked through the storage
    // dialog and the play button, until the HUD's groups of play have slid
    // in. This player knows the tutorial and skips it: its steps grey the
    // HUD's buttons and put the player into a box.
    void PlayFromTheFirstStart(const char* locale = "en-US") {
        engine::Device::SetLocale(locale);
        NameGameApplication();
        LaunchGame();
        const std::string allow = std::string(locale).starts_with("de") ? "Erlauben" : "Allow";
        ASSERT_TRUE(host.RunUntil([&] { return engine::gui::LastFrame().FindText(allow) != nullptr; }, 100));
        ASSERT_TRUE(Click(engine::gui::LastFrame().FindText(allow)));
        ASSERT_TRUE(host.RunUntil([] { return InScene(kParkSceneName); }, 400));
        // The start logo fills the middle of the screen until the play button shows.
        ASSERT_TRUE(Click(Button(kHudPlayButton, 200)));
        ASSERT_TRUE(host.RunUntil([] { return Game::state == Game::GameState::ingame; }, 20));
        Tutorial::FinishTutorialAdhoc();
        if (ParkManager* park = ParkManager::instance) park->OnLeaveBox();
        CamControl::SetStartPosition();
        ASSERT_TRUE(host.RunUntil(
            [] {
                const HUD* hud = HUD::instance;
                return hud && hud->activPopups.empty() && hud->posProgress.IsReady() && hud->posBtnGroup.IsReady() &&
                       hud->posBtnMap.IsReady() && hud->posTime.IsReady();
            },
            200));
        // Away from every control, so none shows its pressed look.
        host.PostMouseMotion({512, 600});
        host.RunFrame();
    }

    // Opens a HUD popup with its button; true once it has slid in.
    bool OpenWithHudButton(std::string_view button, PopupType popup) {
        if (!Click(Button(button))) return false;
        return host.RunUntil(
            [popup] { return HUD::GetActivePopup() == popup && HUD::instance->activPopups.front()->pos.IsReady(); }, 60);
    }

    // --- what the window shows ------------------------------------------------------
    // Saves the window's picture under the build's artefacts and says where.
    void KeepScreenshot(const std::string& name) {
        ASSERT_TRUE(engine::Files::CreateDirectory(PARK_ARTEFACT_DIR));
        const std::string path = std::string(PARK_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(host.SaveScreenshot(path));
        std::printf("screenshot: %s\n", path.c_str());
    }

    // The last frame's commands drawing this picture.
    static std::vector<const DrawCommand*> Drawing(std::string_view texture) {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand* c : engine::gui::LastFrame().DrawOrder()) {
            if (c->texture == texture) found.push_back(c);
        }
        return found;
    }

    // The share of a drawn picture's even, opaque parts that the window shows
    // as the picture's own pixels, where nothing drawn after it lies opaque on
    // them; -1 when no such part is visible. A point is one of a grid.
    static float ShownAsItsPicture(const engine::Image& shot, const DrawCommand& command) {
        const std::shared_ptr<const engine::Image> picture = engine::Pictures::Find(command.texture);
        if (!picture) return -1.0f;
        const std::vector<const DrawCommand*> order = engine::gui::LastFrame().DrawOrder();
        const auto self = std::find(order.begin(), order.end(), &command);
        const engine::Rect window{0.0f, 0.0f, static_cast<float>(shot.width), static_cast<float>(shot.height)};
        const engine::Rect visible = InnerPixels(command.rect.Intersect(command.clip).Intersect(window));
        if (visible.IsEmpty()) return -1.0f;
        constexpr int kGrid = 24;
        int tested = 0, shown = 0;
        for (int gy = 0; gy < kGrid; ++gy) {
            for (int gx = 0; gx < kGrid; ++gx) {
                const glm::vec2 p{visible.x + (static_cast<float>(gx) + 0.5f) * visible.width / kGrid,
                                  visible.y + (static_cast<float>(gy) + 0.5f) * visible.height / kGrid};
                int alpha = 0;
                const desktop_test::Rgb expected = PicturePixel(*picture, command.rect, p, alpha);
                if (alpha < 250 || !EvenAround(*picture, command.rect, p)) continue;
                if (Covered(order, self, p)) continue;
                ++tested;
                const auto tint = [](int channel, float by) {
                    return static_cast<int>(std::lround(static_cast<float>(channel) * by));
                };
                const desktop_test::Rgb tinted{tint(expected.r, command.tint.r), tint(expected.g, command.tint.g),
                                               tint(expected.b, command.tint.b)};
                if (desktop_test::Near(desktop_test::PixelAt(shot, static_cast<int>(p.x), static_cast<int>(p.y)), tinted, 10))
                    ++shown;
            }
        }
        return tested == 0 ? -1.0f : static_cast<float>(shown) / static_cast<float>(tested);
    }

private:
    // Whether a command drawn after `self` lies on the point: a picture where
    // it is not transparent, or a panel (a text's few pixels are left to the share).
    static bool Covered(const std::vector<const DrawCommand*>& order, std::vector<const DrawCommand*>::const_iterator self,
                        glm::vec2 p) {
        for (auto later = self == order.end() ? order.end() : self + 1; later != order.end(); ++later) {
            const DrawCommand& c = **later;
            if (!c.rect.Intersect(c.clip).Contains(p)) continue;
            if (c.texture.empty() && c.kind != engine::gui::CommandKind::UiImage) continue;
            const std::shared_ptr<const engine::Image> picture = engine::Pictures::Find(c.texture);
            if (!picture) return true;
            int alpha = 0;
            PicturePixel(*picture, c.rect, p, alpha);
            if (alpha > 8 && c.tint.a > 0.03f) return true;
        }
        return false;
    }
};

} // namespace park_window
