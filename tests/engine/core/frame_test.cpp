// The frame's order: module hooks at their places among the passes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/device/permissions.h"
#include "engine/input/input.h"

namespace {

// The tests here pin down where module hooks run within one frame. A component and a set of hooks
// append names to the one function-local list returned by Trace, so the order of its entries is
// the order in which things ran. One StepFrame then yields a sequence that can be compared whole,
// provided the list is cleared first. The last test checks what that order is good for: a
// permission answer can read the key input of its own frame.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

class Passes : public engine::Component {
public:
    void Start() override { Trace().push_back("Start"); }
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
    void OnGUI() override { Trace().push_back("OnGUI"); }
};

// Puts a recorder at every place, in the reverse of the frame order, and
// gives the modules their hooks back afterwards.
class RecordedHooks {
public:
    // The table is in frame order, the same order in which the names appear in the expected trace.
    static constexpr std::array<std::pair<engine::FrameHook, const char*>, 8> kPlaces{{
        {engine::FrameHook::Input, "Input"},
        {engine::FrameHook::WebRequests, "WebRequests"},
        {engine::FrameHook::Permissions, "Permissions"},
        {engine::FrameHook::GuiBegin, "GuiBegin"},
        {engine::FrameHook::Canvases, "Canvases"},
        {engine::FrameHook::GuiEnd, "GuiEnd"},
        {engine::FrameHook::Cameras, "Cameras"},
        {engine::FrameHook::Draw, "Draw"},
    }};

    RecordedHooks() {
        // The index is tested before it is decremented, so the body sees 7 down to 0 and the
        // unsigned counter never wraps inside it.
        for (size_t i = kPlaces.size(); i-- > 0;) {
            const char* name = kPlaces[i].second;
            // The hook that was installed before comes back as the return value and is kept at the
            // same index, which is how the destructor knows where it belongs.
            saved_[i] = engine::SetFrameHook(kPlaces[i].first, [name] { Trace().push_back(name); });
        }
    }
    ~RecordedHooks() {
        for (size_t i = 0; i < kPlaces.size(); ++i) engine::SetFrameHook(kPlaces[i].first, std::move(saved_[i]));
    }
    // A copy would put the saved hooks back a second time.
    RecordedHooks(const RecordedHooks&) = delete;
    RecordedHooks& operator=(const RecordedHooks&) = delete;

private:
    std::array<std::function<void()>, kPlaces.size()> saved_;
};

TEST(FrameTest, HooksRunAtTheirPlacesWhateverOrderTheyWereSetIn) {
    Trace().clear();
    engine::CreateObject("o")->AddComponent<Passes>();
    {
        // The inner scope puts the former hooks back before the trace is compared.
        RecordedHooks hooks;
        engine::StepFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(Trace(), (std::vector<std::string>{"Input", "WebRequests", "Permissions", "Start", "Update",
                                                 "LateUpdate", "GuiBegin", "Canvases", "OnGUI", "GuiEnd", "Cameras",
                                                 "Draw"}));
}

TEST(FrameTest, PermissionAnswersSeeTheInputOfTheirFrame) {
    bool keyDownInAnswer = false;
    engine::Permissions::Request("camera",
                                 [&](bool) { keyDownInAnswer = engine::Input::GetKeyDown(engine::KeyCode::Escape); });
    // The key goes down after the request but before the frame, so the answer sees it only if
    // input has been taken in first.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::StepFrame(1.0f / 60.0f);
    EXPECT_TRUE(keyDownInAnswer);
}

} // namespace
