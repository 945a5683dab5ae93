// The desktop host in a real window: the display list and the world drawn
// where they lie (read back as pixels), the window's mouse and keys reaching
// the engine, and focus loss and closing pausing, saving and quitting.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/gui/gui.h"
#include "engine/host/world_sketch.h"
#include "engine/image/texture.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "tests/desktop/desktop_fixture.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/engine/ui/ui_scene.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

namespace gui = engine::gui;
using desktop_test::Blend;
using desktop_test::CountPixels;
using desktop_test::DesktopTest;
using desktop_test::Near;
using desktop_test::Painter;
using desktop_test::PixelAt;
using desktop_test::Rgb;
using desktop_test::ToRgb;
using engine::Rect;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// The buffer starts at 255 throughout and the loop writes three of every four bytes, so alpha
// stays 255 and the texture is opaque. A failed ASSERT here leaves this helper only; the calling
// test goes on.
void LoadSolidTexture(const std::string& name, Rgb colour) {
    engine::Image image{2, 2, std::vector<uint8_t>(2 * 2 * 4, 255)};
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        image.pixels[i] = static_cast<uint8_t>(colour.r);
        image.pixels[i + 1] = static_cast<uint8_t>(colour.g);
        image.pixels[i + 2] = static_cast<uint8_t>(colour.b);
    }
    ASSERT_TRUE(engine::LoadTexture(name, std::move(image)));
}

// Records what the application hears of pauses.
class PauseRecorder : public engine::Component {
public:
    // One entry per call in the order heard, so a test can tell a repeated pause from a single
    // one.
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Touches of this frame by finger, in screen pixels.
std::map<int, engine::Touch> Touches() {
    // Being a map, it makes a default Touch for a finger that is absent when read with []. A test
    // that must tell the two apart checks the size first.
    std::map<int, engine::Touch> out;
    for (const engine::Touch& t : engine::Input::Touches()) out[t.fingerId] = t;
    return out;
}

// --- the display list ---------------------------------------------------------------

TEST_F(DesktopTest, DisplayListIsDrawnWhereItsCommandsLie) {
    struct Probe {
        int x, y;
        std::optional<Rgb> colour;    // none: the ground, as an empty frame shows it
    };
    // Each case gives its own paint and the pixels to look at afterwards, inside the drawn shape
    // and, in most cases, just outside it.
    struct Case {
        const char* name;
        std::function<void()> paint;
        std::vector<Probe> probes;
    };
    LoadSolidTexture("red", kRed);
    LoadSolidTexture("white", {255, 255, 255});
    const Case cases[] = {
        {"a picture fills its rect",
         [] { gui::DrawTexture({20, 20, 60, 40}, "red"); },
         {{50, 40, kRed}, {21, 21, kRed}, {10, 10, {}}, {85, 40, {}}, {50, 62, {}}}},
        {"a group clips",
         [] {
             gui::BeginGroup({100, 100, 50, 50});
             // The rect counts from the group's corner, so the picture begins at 100, 100 and
             // would reach 300. The clip ends it at 150, which is why the probes at 160 expect the
             // ground.
             gui::DrawTexture({0, 0, 200, 200}, "red");
             gui::EndGroup();
         },
         {{120, 120, kRed}, {160, 120, {}}, {120, 160, {}}}},
        {"the GUI colour tints",
         [] {
             // The colour multiplies the texture: white times (0, 1, 0) gives pure green. It is
             // put back to white below so that the next thing drawn is not tinted.
             gui::color = {0, 1, 0, 1};
             gui::DrawTexture({20, 20, 60, 40}, "white");
             gui::color = engine::Color::White();
         },
         {{50, 40, kGreen}}},
        {"a texture without a picture is a panel in its name's colour",
         [] { gui::DrawTexture({20, 20, 100, 60}, "no picture"); },
         {{110, 70, ToRgb(engine::NameColor("no picture"))}, {130, 70, {}}}},
        {"the lower depth lies on top",
         [] {
             // Red covers 20 to 80 at depth 0 and white 40 to 100 at depth 1. They overlap at 50,
             // 50, where red must win although it is issued first; 90, 90 is white alone.
             gui::DrawTexture({20, 20, 60, 60}, "red");
             gui::depth = 1;
             gui::DrawTexture({40, 40, 60, 60}, "white");
             gui::depth = 0;
         },
         {{50, 50, kRed}, {90, 90, Rgb{255, 255, 255}}}},
    };
    // Taken before the painter exists: this is the reference for every probe without a colour, so
    // the test need not know what the ground looks like.
    const engine::Image empty = Frame();
    auto* painter = engine::CreateObject("painter")->AddComponent<Painter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the paint of the case before, so one painter serves them all and nothing of an
        // earlier case is drawn again.
        painter->paint = c.paint;
        const engine::Image image = Frame();
        for (const Probe& p : c.probes) {
            EXPECT_EQ(PixelAt(image, p.x, p.y), p.colour.value_or(PixelAt(empty, p.x, p.y))) << p.x << ", " << p.y;
        }
    }
}

// The product's pictures from a content folder of the test's: a frame whose
// inside is transparent, and a slide of one colour.
class DesktopPicturesTest : public DesktopTest {
protected:
    // The content root is switched and both pictures are written before the base fixture's SetUp
    // runs, so whatever that starts already finds them.
    void SetUp() override {
        savedRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot(content.Path());
        // All zero means transparent black; only the pixels the loop reaches become visible.
        engine::Image frame{20, 20, std::vector<uint8_t>(20 * 20 * 4, 0)};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                // Leaves out the 12 x 12 middle, which keeps a ring four pixels wide. Stretched to
                // 100 x 100 the ring is 20 pixels wide.
                if (x >= 4 && x < 16 && y >= 4 && y < 16) continue;
                uint8_t* p = &frame.pixels[static_cast<size_t>(y * 20 + x) * 4];
                // Red and alpha are enough, since green and blue are already zero: an opaque red.
                p[0] = 255;
                p[3] = 255;
            }
        }
        Put("common/frame.png", frame);
        Put("common/slide.png", {2, 2, std::vector<uint8_t>{0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255}});
        DesktopTest::SetUp();
    }
    // The content root is static and outlives the fixture. Without this, later tests would look
    // for their content in this test's folder.
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }
    // Writes a picture as a PNG below the content folder's "pictures". The subfolder is made
    // first, because nothing else here creates it and the write needs it.
    void Put(const std::string& file, const engine::Image& image) {
        const std::string path = content / ("pictures/" + file);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::Files::WriteAllBytes(path, engine::EncodePng(image)));
    }
    testing_support::TempFolder content;
    std::string savedRoot;
};

TEST_F(DesktopPicturesTest, AProductPictureIsDrawnAsItselfAndContentShowsThroughItsTransparentInside) {
    LoadSolidTexture("blue", kBlue);
    engine::CreateObject("painter")->AddComponent<Painter>()->paint = [] {
        gui::DrawTexture({20, 20, 100, 100}, "blue");    // the content, drawn first
        gui::DrawTexture({20, 20, 100, 100}, "frame");   // its frame over it
    };
    const engine::Image image = Frame();
    // The picture covers 20 to 120 and its ring is 20 pixels wide there, so the hole runs from 40
    // to 100 and 70, 70 lies in its middle. The two probes below are five and two pixels in from
    // the edge, on the ring.
    EXPECT_EQ(PixelAt(image, 70, 70), kBlue) << "inside the frame";
    EXPECT_EQ(PixelAt(image, 25, 70), kRed) << "on the frame";
    EXPECT_EQ(PixelAt(image, 70, 22), kRed);
}

TEST_F(DesktopPicturesTest, ASpriteShowsItsPictureOnItsQuad) {
    engine::Object* eye = engine::CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the height of the view, so this makes the view kHeight units
    // high, as many as the window has pixels.
    camera->orthographicSize = 0.5f * kHeight;   // a world unit is a pixel
    engine::Object* slide = engine::CreateObject("Slide");
    // In front of the camera, which stays where it was created and looks along positive z.
    slide->GetTransform().SetPosition({0, 0, 5});
    // At one pixel per unit the slide reaches 50 pixels to each side of the centre and 30 up and
    // down. The probes at 45, 25 are just inside, those at 55 and 35 just outside.
    slide->GetTransform().localScale = {100, 60, 1};
    slide->AddComponent<engine::SpriteRenderer>()->sprite = "slide";
    const engine::Image image = Frame();
    EXPECT_EQ(PixelAt(image, kWidth / 2, kHeight / 2), kGreen);
    EXPECT_EQ(PixelAt(image, kWidth / 2 + 45, kHeight / 2 + 25), kGreen);
    EXPECT_NE(PixelAt(image, kWidth / 2 + 55, kHeight / 2), kGreen);
    EXPECT_NE(PixelAt(image, kWidth / 2, kHeight / 2 + 35), kGreen);
}

TEST_F(DesktopTest, RetainedUiIsDrawnUnderTheGuiAndFilledToItsAmount) {
    auto* canvas = ui_test::MakeCanvas("canvas");
    // The panel covers the whole window, so a GUI picture can only be seen if it is drawn after
    // the retained UI.
    engine::ui::Image* sky = ui_test::MakeImage("sky", canvas, {0, 0}, {kWidth, kHeight});
    sky->sprite.clear();    // a plain panel in its colour
    sky->color = {0, 0, 1, 1};
    LoadSolidTexture("red", kRed);
    // Half filled, 200 x 20 below the centre: its left half shows.
    engine::ui::Image* bar = ui_test::MakeImage("red", canvas, {0, -80}, {200, 20});
    bar->type = engine::ui::Image::Type::Filled;
    // The bar runs from 100 pixels left of the centre to 100 right of it, so half an amount ends
    // it exactly at the centre. The probes ten pixels to each side see the bar and the sky behind
    // it.
    bar->SetFillAmount(0.5f);
    engine::CreateObject("painter")->AddComponent<Painter>()->paint = [] { gui::DrawTexture({20, 20, 40, 40}, "red"); };

    const engine::Image image = Frame();
    EXPECT_EQ(PixelAt(image, 40, 40), kRed);
    EXPECT_EQ(PixelAt(image, 200, 100), kBlue);
    // The column follows kWidth but the row is a plain number: another kHeight would move the bar
    // away from it.
    EXPECT_EQ(PixelAt(image, kWidth / 2 - 10, 200), kRed);
    EXPECT_EQ(PixelAt(image, kWidth / 2 + 10, 200), kBlue);
}

TEST_F(DesktopTest, TextsLieWhereTheirAlignmentPutsThemAtTheirScaledSize) {
    // Smoothed edge pixels that come out darker than this are not counted, so the bounds may be
    // slightly smaller than the glyphs. The tolerances below leave room for that.
    const auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The bounds of the text's pixels.
    const auto inked = [&](const engine::Image& image) {
        // Starts inside out. If no pixel is white the width comes out negative, and the check on
        // ink.width stops the test before the bounds are used.
        Rect bounds{1e9f, 1e9f, 0, 0};
        float x1 = -1, y1 = -1;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                if (!white(PixelAt(image, x, y))) continue;
                bounds.x = std::min(bounds.x, static_cast<float>(x));
                bounds.y = std::min(bounds.y, static_cast<float>(y));
                // One past the pixel, so the right and bottom edges are exclusive like those of a
                // Rect: a single column of ink is one pixel wide, not zero.
                x1 = std::max(x1, static_cast<float>(x + 1));
                y1 = std::max(y1, static_cast<float>(y + 1));
            }
        }
        return Rect::MinMax(bounds.x, bounds.y, x1, y1);
    };
    struct Case {
        gui::TextAnchor alignment;
        float scale;
        // which edges of the text touch the padded rect: left/top (-1), centre (0), right/bottom (1)
        int column, row;
    };
    const Case cases[] = {
        {gui::TextAnchor::UpperLeft, 1, -1, -1},
        {gui::TextAnchor::MiddleCenter, 1, 0, 0},
        {gui::TextAnchor::LowerRight, 1, 1, 1},
        {gui::TextAnchor::UpperLeft, 2, -1, -1},
    };
    const Rect area{20, 20, 140, 100};     // GUI units
    constexpr int kPadding = 4;
    auto* painter = engine::CreateObject("painter")->AddComponent<Painter>();
    float heightAtScale1 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment) * 10 + static_cast<int>(c.scale));
        gui::GuiStyle style;
        style.fontSize = 20;
        style.alignment = c.alignment;
        style.padding = {kPadding, kPadding, kPadding, kPadding};
        style.normal.textColor = engine::Color::White();
        // The closure holds references to this iteration's style and case. It may only run in the
        // Frame() below; the next iteration replaces it before drawing again.
        painter->paint = [&] {
            // Scales the label's rect, padding and font together, so the same area serves both
            // scales. The identity is set again afterwards so that the scale stays with this
            // label.
            gui::matrix = glm::scale(glm::mat4(1.0f), {c.scale, c.scale, 1});
            gui::Label(area, "HH", style);
            gui::matrix = glm::mat4(1.0f);
        };
        const Rect ink = inked(Frame());
        ASSERT_GT(ink.width, 0.0f);
        // The padded rect in screen pixels. At scale 1 it runs from 24, 24 to 156, 116, and at
        // scale 2 from 48, 48 to 312, 232.
        const Rect inner = Rect::MinMax((area.x + kPadding) * c.scale, (area.y + kPadding) * c.scale,
                                        (area.XMax() - kPadding) * c.scale, (area.YMax() - kPadding) * c.scale);
        // Glyphs sit a little inside their line box: allow a few pixels.
        const float slack = 6 * c.scale;
        // Compares one axis: near edges for -1, far edges for 1, middles for 0. For the centred
        // case at scale 1 the ink's middle must lie within six pixels of 90 across and of 70 down.
        const auto check = [&](int side, float lo, float hi, float innerLo, float innerHi) {
            const float at = side < 0 ? lo : side > 0 ? hi : (lo + hi) / 2;
            const float expected = side < 0 ? innerLo : side > 0 ? innerHi : (innerLo + innerHi) / 2;
            EXPECT_NEAR(at, expected, slack);
        };
        check(c.column, ink.x, ink.XMax(), inner.x, inner.XMax());
        check(c.row, ink.y, ink.YMax(), inner.y, inner.YMax());
        // Relies on the order of the cases: those at scale 1 come first and leave their height for
        // the scaled one. The text and font size are the same in all of them, so any of the three
        // heights will do.
        if (c.scale == 1) {
            heightAtScale1 = ink.height;
        } else {
            EXPECT_NEAR(ink.height, heightAtScale1 * c.scale, 2.0f);
        }
    }
}

// --- the world --------------------------------------------------------------------------

TEST_F(DesktopTest, WorldShapesAreDrawnThroughTheMainCamera) {
    struct Case {
        const char* name;
        glm::vec3 camera;
        bool tagged;
        bool colliderOn;
        bool shown;
    };
    const Case cases[] = {
        {"in view", {0, 0, -10}, true, true, true},
        {"collider off", {0, 0, -10}, true, false, false},
        {"camera panned away", {20, 0, -10}, true, true, false},
        {"no main camera", {0, 0, -10}, false, true, false},
    };
    // Drawn before there is a camera or a crate, so it gives the ground that the hidden cases must
    // show unchanged.
    const engine::Image empty = Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object* eye = engine::CreateObject("Main Camera");
        // The name is the same in every case and only the tag differs, so the last case shows that
        // the tag makes a camera the main one.
        if (c.tagged) eye->SetTag("MainCamera");
        eye->GetTransform().SetPosition(c.camera);
        eye->AddComponent<engine::Camera>();
        engine::Object* crate = engine::CreateObject("Crate");
        auto* box = crate->AddComponent<engine::BoxCollider>();
        box->size = {6, 6, 6};
        box->SetEnabled(c.colliderOn);

        // Inside the far face, off the edges and the label at the centre.
        const int x = kWidth / 2 + 30, y = kHeight / 2 + 20;
        const Rgb ground = PixelAt(empty, x, y);
        // A shape is translucent, so the expected colour depends on the ground below it as well as
        // on the kind's colour. Near allows for rounding in the blend.
        const Rgb fill = Blend(ground, ToRgb(engine::KindColor("Crate")), 0.45f);
        const Rgb seen = PixelAt(Frame(), x, y);
        if (c.shown) {
            EXPECT_TRUE(Near(seen, fill)) << seen << " is not " << fill;
        } else {
            EXPECT_EQ(seen, ground);
        }
        // Both objects go and a frame passes before the next case builds its own; otherwise an
        // earlier tagged camera or crate could still decide the picture.
        engine::Destroy(eye);
        engine::Destroy(crate);
        host.RunFrame();
    }
}

// --- input ------------------------------------------------------------------------------

TEST_F(DesktopTest, MouseIsAFingerInScreenPixels) {
    // Posted positions count y from the top of the window, while the engine's screen positions
    // count from the bottom. That is why 50 is expected back as kHeight - 50.
    host.PostMouseButton({100, 50}, true);
    host.RunFrame();
    auto touches = Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(touches[0].position, glm::vec2(100, kHeight - 50));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));

    host.PostMouseMotion({120, 60});
    host.RunFrame();
    EXPECT_EQ(Touches()[0].position, glm::vec2(120, kHeight - 60));
    EXPECT_EQ(engine::Input::MousePosition(), glm::vec2(120, kHeight - 60));
    host.PostMouseButton({120, 60}, false);
    host.RunFrame();
    EXPECT_EQ(Touches()[0].phase, engine::TouchPhase::Ended);

    // Right button: the mouse only.
    host.PostMouseButton({120, 60}, true, 1);
    host.RunFrame();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Touches().empty());
}

TEST_F(DesktopTest, ShiftAndTheWheelMakeTwoFingers) {
    // Shift goes down before the button, so that it is already held when the press makes its
    // fingers.
    host.PostKey(engine::KeyCode::LeftShift, true);
    host.PostMouseButton({60, 60}, true);
    host.RunFrame();
    auto touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    // The mouse is at 60, kHeight - 60 on the screen. Mirroring both axes about the centre gives
    // kWidth - 60, 60.
    EXPECT_EQ(touches[1].position, glm::vec2(kWidth - 60, 60));   // mirrored about the centre
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::LeftShift));
    host.PostMouseButton({60, 60}, false);
    host.PostKey(engine::KeyCode::LeftShift, false);
    // Two frames: the first still reports the fingers as ended, the second has none left.
    host.RunFrames(2);
    EXPECT_TRUE(Touches().empty());

    // No key or button is held now, so the two fingers below come from the wheel alone.
    host.PostMouseMotion({160, 100});
    host.PostWheel(1.0f);
    host.RunFrame();
    EXPECT_EQ(Touches().size(), 2u);
    EXPECT_EQ(engine::Input::MouseScrollDelta().y, 1.0f);
}

TEST_F(DesktopTest, KeysReachTheEngine) {
    const engine::KeyCode keys[] = {engine::KeyCode::Escape, engine::KeyCode::Return, engine::KeyCode::Space,
                                    engine::KeyCode::LeftControl, engine::KeyCode::UpArrow, engine::KeyCode::Alpha0,
                                    engine::KeyCode::Alpha9, engine::KeyCode::A, engine::KeyCode::Z,
                                    engine::KeyCode::F1, engine::KeyCode::F12};
    for (const engine::KeyCode key : keys) {
        SCOPED_TRACE(static_cast<int>(key));
        host.PostKey(key, true);
        // Press and release get a frame each, because down and up are reported only for the frame
        // in which they happen.
        host.RunFrame();
        EXPECT_TRUE(engine::Input::GetKeyDown(key));
        host.PostKey(key, false);
        host.RunFrame();
        EXPECT_TRUE(engine::Input::GetKeyUp(key));
    }
}

TEST_F(DesktopTest, ResizedWindowResizesTheScreen) {
    LoadSolidTexture("red", kRed);
    engine::CreateObject("painter")->AddComponent<Painter>()->paint = [] { gui::DrawTexture({0, 0, 40, 40}, "red"); };
    // One pixel outside the 40 x 40 picture stands for the ground at every size and place below,
    // which holds as long as the ground is one flat colour.
    const Rgb ground = PixelAt(Frame(), 100, 100);
    struct Case {
        int width, height;
        bool paused;               // resized while the focus is away
    };
    const Case cases[] = {
        {640, 480, false},
        {200, 300, false},         // smaller, and upright
        {400, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The picture at the old size, kept to compare with while the host is paused.
        const std::optional<engine::Image> before = host.Capture();
        ASSERT_TRUE(before);
        // The focus goes before the resize, so the next RunFrame handles the new size while
        // paused. The Screen must take it even then, although nothing is drawn.
        if (c.paused) host.PostFocus(false);
        host.ResizeWindow(c.width, c.height);
        host.RunFrame();
        EXPECT_EQ(engine::Screen::Width(), c.width);
        EXPECT_EQ(engine::Screen::Height(), c.height);
        if (c.paused) {
            // The last picture stays until a frame draws at the new size.
            EXPECT_EQ(host.Capture()->width, before->width);
            host.PostFocus(true);
            host.RunFrame();
        }
        // Window pixels are screen pixels again: the click lands where it was made.
        host.PostMouseButton({30, 20}, true);
        host.RunFrame();
        ASSERT_EQ(Touches().size(), 1u);
        EXPECT_EQ(Touches()[0].position, glm::vec2(30, c.height - 20));
        // Lifts the finger again, so that the next case's click is the only touch it counts.
        host.PostMouseButton({30, 20}, false);
        host.RunFrame();
        // The picture is drawn at the new size, the GUI's pixels unscaled.
        const std::optional<engine::Image> shot = host.Capture();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width, c.width);
        EXPECT_EQ(shot->height, c.height);
        // The picture ends at 40. Had an old frame been stretched to twice its size, the red would
        // reach 80 and the probe at 45 would hit it.
        EXPECT_EQ(PixelAt(*shot, 20, 20), kRed);
        EXPECT_EQ(PixelAt(*shot, 45, 45), ground);
    }
}

// --- focus and closing --------------------------------------------------------------------

class DesktopLifecycleTest : public DesktopTest {
protected:
    testing_support::TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::string prefsPath = folder / "prefs.sqlite";
    // Owned by the world, not by the fixture. It dangles once the world is reset and has to be
    // fetched again.
    PauseRecorder* recorder = nullptr;

    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_TRUE(engine::Prefs::Open(prefsPath));
        recorder = engine::CreateObject("recorder")->AddComponent<PauseRecorder>();
        host.RunFrame();
    }

    // What the file holds now, read beside the store's own connection.
    std::optional<int> StoredInt(const char* key) const {
        sqlite3* db = nullptr;
        std::optional<int> value;
        if (sqlite3_open_v2(prefsPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* query = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &query, nullptr);
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text; key
            // outlives the query, so that is enough. If the prepare failed, query is null: bind
            // and step then return an error and finalize does nothing.
            sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
            sqlite3_finalize(query);
        }
        // Needed after a failed open as well, since SQLite usually hands out a handle even then.
        // Closing a null one does nothing.
        sqlite3_close(db);
        return value;
    }
};

TEST_F(DesktopLifecycleTest, LosingTheFocusPausesAndSavesUntilItComesBack) {
    engine::Prefs::SetInt("coins", 7);
    // Pressed and never released, so that a finger is down when the focus goes.
    host.PostMouseButton({100, 100}, true);
    host.RunFrame();
    // An ordinary frame does not write the store. This makes the value found after the focus loss
    // proof that the pause saved it.
    EXPECT_FALSE(StoredInt("coins"));

    host.PostFocus(false);
    host.RunFrame();
    EXPECT_TRUE(host.Paused());
    EXPECT_TRUE(engine::Application::IsPaused());
    EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
    EXPECT_EQ(StoredInt("coins"), 7);
    // Nothing runs in the background.
    const int frame = engine::Time::FrameCount();
    host.RunFrames(3);
    EXPECT_EQ(engine::Time::FrameCount(), frame);

    host.PostFocus(true);
    host.RunFrame();
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    // Exactly one frame on: the time spent in the background is not made up for.
    EXPECT_EQ(engine::Time::FrameCount(), frame + 1);
    // The finger that was down when the focus went is taken away, not lifted.
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].phase, engine::TouchPhase::Cancelled);
}

TEST_F(DesktopLifecycleTest, ClosingPausesOnceSavesAndQuits) {
    for (const bool focusLostFirst : {false, true}) {
        SCOPED_TRACE(focusLostFirst);
        // A different value in each round, so the second cannot pass on what the first one left in
        // the file.
        engine::Prefs::SetInt("coins", focusLostFirst ? 2 : 1);
        recorder->pauses.clear();
        // Both events wait for the same RunFrame. The focus loss already pauses, and the close
        // after it must not report a second pause.
        if (focusLostFirst) host.PostFocus(false);
        host.PostClose();
        host.RunFrame();
        EXPECT_EQ(recorder->pauses, std::vector<bool>{true});
        EXPECT_TRUE(engine::Application::QuitRequested());
        EXPECT_EQ(StoredInt("coins"), focusLostFirst ? 2 : 1);
        const int frame = engine::Time::FrameCount();
        // The quit request is still set, so the loop must end without running a frame; the frame
        // count below shows it.
        host.Run();     // returns at once
        EXPECT_EQ(engine::Time::FrameCount(), frame);

        // A fresh window for the second round.
        host.Close();
        // Takes the recorder with it, so the pointer is set anew below before the next round
        // touches it.
        engine::ResetWorld();
        ASSERT_TRUE(engine::Prefs::Open(prefsPath));
        ASSERT_TRUE(host.Open());
        recorder = engine::CreateObject("recorder")->AddComponent<PauseRecorder>();
        host.RunFrame();
    }
}

TEST_F(DesktopTest, ScreenshotIsThePictureAsAPng) {
    LoadSolidTexture("red", kRed);
    engine::CreateObject("painter")->AddComponent<Painter>()->paint = [] { gui::DrawTexture({0, 0, 40, 40}, "red"); };
    const engine::Image shown = Frame();
    testing_support::TempFolder folder;
    // No frame runs between the capture and this, so both show the same picture. PNG is lossless,
    // which allows comparing the pixels for equality.
    ASSERT_TRUE(host.SaveScreenshot(folder / "shot.png"));
    const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(folder / "shot.png");
    ASSERT_TRUE(bytes);
    const std::optional<engine::Image> decoded = engine::DecodeImage(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, shown.pixels);
    EXPECT_FALSE(host.SaveScreenshot(folder / "no such folder/shot.png"));
}

// --- the clock ----------------------------------------------------------------------------

// Steps the frames by the real clock, at the application's frame rate.
class DesktopClockTest : public DesktopTest {
protected:
    DesktopClockTest() : DesktopTest(RealClock()) {}
    // Static because it is called for the base class's argument, before any part of the fixture is
    // built.
    static engine::DesktopOptions RealClock() {
        engine::DesktopOptions options = TestOptions();
        // Zero selects the real clock; a positive step would advance the time by that amount
        // whatever the clock says.
        options.fixedStep = 0.0f;
        return options;
    }
};

TEST_F(DesktopClockTest, RealClockPacesTheFramesAtTheTargetRate) {
    // Twenty frames a second make 50 ms per frame.
    engine::Application::SetTargetFrameRate(20);
    const double realStart = engine::Time::RealtimeSinceStartup();
    const double start = engine::Time::UnscaledTime();
    for (int i = 0; i < 4; ++i) {
        host.RunFrame();
        EXPECT_GT(engine::Time::UnscaledDeltaTime(), 0.0f);
        // A frame's delta is capped, so a long stall on a busy machine does not become one huge
        // step.
        EXPECT_LE(engine::Time::UnscaledDeltaTime(), 1.0f / 3.0f);
    }
    // Waits only ever make frames longer; a millisecond per frame is lost to rounding.
    EXPECT_GE(engine::Time::UnscaledTime() - start, 3 * (1.0 / 20 - 0.001));
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - realStart, 3 * (1.0 / 20 - 0.001));
}

} // namespace

// --- the renderer -----------------------------------------------------------------------------

// Under Xvfb OpenGL is Mesa's, drawn on the CPU (or missing): the fastest
// renderer there is the software one, and the window says why it took it.
TEST(DesktopRendererTest, TheFastestHereIsTheSoftwareRendererAndTheWindowSaysWhy) {
    const struct {
        engine::DesktopRenderer asked;
        std::vector<std::string> why;     // one of these
    } cases[] = {
        {engine::DesktopRenderer::Fastest, {"drawn on the CPU)", "(no OpenGL here)"}},
        {engine::DesktopRenderer::Software, {"(asked for)"}},
    };
    for (const auto& c : cases) {
        // This test has no fixture, so each round clears the world itself.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        engine::DesktopOptions options;
        options.width = 320;
        options.height = 240;
        options.fixedStep = 1.0f / 60.0f;
        options.renderer = c.asked;
        // Local to the round, so its window is gone before the next round opens one with the other
        // renderer.
        engine::DesktopHost host(options);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(host.RendererName(), "software");
        // Ends at the open bracket on purpose: the reason that follows depends on the machine and
        // is checked separately against the case's list.
        EXPECT_TRUE(engine::Log::Contains("DesktopHost: window 320 x 240, renderer software ("));
        EXPECT_TRUE(std::any_of(c.why.begin(), c.why.end(),
                                [](const std::string& why) { return engine::Log::Contains(why); }))
            << c.why.front();
        // It draws: a picture lands where it lies.
        LoadSolidTexture("red", kRed);
        engine::CreateObject("painter")->AddComponent<Painter>()->paint = [] { gui::DrawTexture({0, 0, 40, 40}, "red"); };
        host.RunFrames(2);
        const std::optional<engine::Image> shot = host.Capture();
        ASSERT_TRUE(shot);
        EXPECT_EQ(PixelAt(*shot, 20, 20), kRed);
    }
}
