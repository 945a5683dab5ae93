// The storage-permission gate: the player's answers in the dialog and in the
// phone's own request, the settings page, the back key, old phones, and a
// completion that runs exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/device/permissions.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/loca/loca_manager.h"
#include "shell/popups/runtime_permission_controller.h"
#include "shell/popups/runtime_permission_ui.h"

namespace {

using RuntimePermissionDialog::PermissionRequestMode;
using RuntimePermissionDialog::RuntimePermissionController;
using RuntimePermissionDialog::RuntimePermissionUI;

// Plays the storage-permission gate against a simulated phone. SetUp registers a gate template and
// a dialog template, Start creates the gate with a callback that counts completions, and Run turns
// each scripted step into a button press, a key, a frame or a change of the phone's answer. The
// outcome is read from the completion count, the settings counter, the quit flag and the mode of
// the dialog still shown. Grants and phone level must be set before Start, because the gate can
// complete while it is being created.
constexpr float kStep = 1.0f / 60;
constexpr const char* kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kDialogTemplate = "Test/PermissionDialog";

// What the player and the phone do, one step at a time.
enum class Step {
    Confirm,           // the dialog's confirm button
    Refuse,            // the dialog's refuse button
    Back,              // the back key, for one frame
    Frame,             // one frame: the phone answers pending requests
    PhoneSaysNo,       // from now on the phone's request is refused
    PhoneSaysYes,
    GrantInSettings,   // granted on the settings page, then back in the app
    Resume,            // back in the app without a grant
};

class PermissionGateTest : public testing::Test {
protected:
    void SetUp() override {
        // Scenarios calls SetUp again for each case, so a root already saved is kept; reading it
        // again could pick up the nonexistent path set below, and TearDown would then restore
        // that.
        if (savedRoot.empty()) savedRoot = engine::Resources::ContentRoot();
        engine::Resources::SetContentRoot("/nonexistent-permission-content");
        // The two keys match the gate's PermissionLocaKeys, and their texts are what the dialog's
        // label is compared with. The text is added before SetLocale selects "en".
        engine::Resources::AddText(std::string(LocaManager::baseFileName) + "en",
                                   "<language id=\"en\"><Default><FONT>latin</FONT>"
                                   "<PERMISSION_REQUEST>May we?</PERMISSION_REQUEST>"
                                   "<PERMISSION_DENIED>Really not?</PERMISSION_DENIED></Default></language>");
        LocaManager::SetLocale("en");
        engine::RegisterPrefab(std::string(RuntimePermissionController::kTemplate), [] {
            engine::Object* root = engine::CreateObject("Gate");
            auto* gate = root->AddComponent<RuntimePermissionController>();
            // The request text comes first and the denial text second: a new gate shows "May we?",
            // and after a refusal "Really not?".
            gate->PermissionLocaKeys = {"PERMISSION_REQUEST", "PERMISSION_DENIED"};
            gate->RuntimePermissionUITemplate = kDialogTemplate;
            return root;
        });
        engine::RegisterPrefab(kDialogTemplate, [] {
            engine::Object* dialog = engine::CreateObject("Dialog");
            auto* view = dialog->AddComponent<RuntimePermissionUI>();
            view->m_LabelField = engine::CreateObject("Field", &dialog->GetTransform())->AddComponent<engine::ui::Text>();
            view->m_ButtonConfig = engine::CreateObject("Confirm", &dialog->GetTransform())->AddComponent<engine::ui::Button>();
            view->m_ButtonDenied = engine::CreateObject("Refuse", &dialog->GetTransform())->AddComponent<engine::ui::Button>();
            return dialog;
        });
    }
    void TearDown() override { engine::Resources::SetContentRoot(savedRoot); }

    // Null once the gate is destroyed, as controller then tests false. Call it again after each
    // step instead of keeping the pointer.
    RuntimePermissionUI* Dialog() const { return controller ? controller->DialogUI() : nullptr; }

    void Run(Step _step) {
        switch (_step) {
            case Step::Confirm:
                // Without a dialog the step does nothing, so a script may go on pressing after the
                // gate has finished.
                if (RuntimePermissionUI* dialog = Dialog()) dialog->ButtonPress(dialog->m_ButtonConfig.Get());
                break;
            case Step::Refuse:
                if (RuntimePermissionUI* dialog = Dialog()) dialog->ButtonPress(dialog->m_ButtonDenied.Get());
                break;
            case Step::Back:
                // The key is down for one frame and up for the next, so two Back steps in a row
                // count as two separate presses.
                engine::Input::SetKey(engine::KeyCode::Escape, true);
                engine::StepFrame(kStep);
                engine::Input::SetKey(engine::KeyCode::Escape, false);
                engine::StepFrame(kStep);
                break;
            case Step::Frame: engine::StepFrame(kStep); break;
            case Step::PhoneSaysNo: engine::Permissions::SetAnswer(kWrite, false); break;
            case Step::PhoneSaysYes: engine::Permissions::SetAnswer(kWrite, true); break;
            case Step::GrantInSettings:
                // The grant is set before the pause and resume, so it is already in place when the
                // app comes back.
                engine::Permissions::SetGranted(kWrite, true);
                engine::SetApplicationPaused(true);
                engine::SetApplicationPaused(false);
                break;
            case Step::Resume:
                engine::SetApplicationPaused(true);
                engine::SetApplicationPaused(false);
                break;
        }
    }

    void Start() {
        // With the permission already held, the callback runs inside Create, before controller is
        // assigned; it therefore touches only the counter.
        controller = RuntimePermissionController::Create([this] { ++completions; }, true);
    }

    engine::Ref<RuntimePermissionController> controller;
    int completions = 0;
    std::string savedRoot;
};

TEST_F(PermissionGateTest, Scenarios) {
    struct Case {
        const char* name;
        bool granted;                  // held before the gate starts
        int sdk;
        std::vector<Step> steps;
        int completions;
        int settingsOpened;
        bool quit;
        PermissionRequestMode mode;    // of the dialog still shown (off: none)
    };
    // Rows without PhoneSaysNo rely on the phone granting by default. The settings counts build up
    // with the refusals: the first opens nothing, the second opens the page once, and a third
    // round adds two more, giving 3. A row that completes expects mode off, because its dialog is
    // gone with the gate.
    const Case cases[] = {
        {"already granted", true, 29, {}, 1, 0, false, PermissionRequestMode::off},
        {"confirm and yes", false, 29, {Step::Confirm, Step::Frame}, 1, 0, false, PermissionRequestMode::off},
        {"refused by the phone once", false, 29, {Step::PhoneSaysNo, Step::Confirm, Step::Frame}, 0, 0, false,
         PermissionRequestMode::denied},
        {"refused twice, granted in settings", false, 29,
         {Step::PhoneSaysNo, Step::Confirm, Step::Frame, Step::Confirm, Step::Frame, Step::GrantInSettings}, 1, 1, false,
         PermissionRequestMode::off},
        {"refused twice, back without a grant", false, 29,
         {Step::PhoneSaysNo, Step::Confirm, Step::Frame, Step::Confirm, Step::Frame, Step::Resume}, 0, 1, false,
         PermissionRequestMode::denied},
        {"third ask opens the settings first", false, 29,
         {Step::PhoneSaysNo, Step::Confirm, Step::Frame, Step::Confirm, Step::Frame, Step::Confirm, Step::Frame}, 0, 3,
         false, PermissionRequestMode::denied},
        {"refuse in the dialog", false, 29, {Step::Refuse}, 0, 0, false, PermissionRequestMode::denied},
        {"refuse then confirm", false, 29, {Step::Refuse, Step::Confirm, Step::Frame}, 1, 0, false, PermissionRequestMode::off},
        {"refuse twice quits", false, 29, {Step::Refuse, Step::Refuse}, 0, 0, true, PermissionRequestMode::denied},
        {"back key, then back key quits", false, 29, {Step::Back, Step::Back}, 0, 0, true, PermissionRequestMode::denied},
        {"old phone: confirm completes", false, 28, {Step::Confirm, Step::Frame}, 1, 0, false, PermissionRequestMode::off},
        {"old phone: refuse still explains", false, 28, {Step::Refuse}, 0, 0, false, PermissionRequestMode::denied},
        {"two answers complete once", false, 29, {Step::Confirm, Step::Confirm, Step::Frame, Step::Frame}, 1, 0, false,
         PermissionRequestMode::off},
        {"a grant after completing changes nothing", false, 29,
         {Step::Confirm, Step::Frame, Step::GrantInSettings, Step::Frame}, 1, 0, false, PermissionRequestMode::off},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test entry resets the world once per test, not per case, so without this the grants,
        // answers, settings counter and quit flag of one row would leak into the next.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        // The reset also drops the registered templates, without which Create returns null, so
        // they are registered again here.
        SetUp();
        // A member of the fixture, which resetting the world does not touch.
        completions = 0;
        engine::Permissions::SetGranted(kWrite, c.granted);
        engine::Device::SetSdkLevel(c.sdk);

        Start();
        for (Step step : c.steps) Run(step);
        // Gives each row at least one frame before the checks, even "already granted", which has
        // no steps.
        engine::StepFrame(kStep);

        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(engine::Permissions::AppSettingsOpened(), c.settingsOpened);
        EXPECT_EQ(engine::Application::QuitRequested(), c.quit);
        RuntimePermissionUI* dialog = Dialog();
        // No dialog counts as mode off, so one comparison covers both a finished gate and one
        // still waiting.
        EXPECT_EQ(dialog != nullptr ? dialog->PopupMode() : PermissionRequestMode::off, c.mode);
        if (c.completions > 0) {
            EXPECT_FALSE(controller) << "the gate's object is destroyed";
        }
    }
}

TEST_F(PermissionGateTest, AlreadyGrantedCompletesInsideCreate) {
    engine::Permissions::SetGranted(kWrite, true);
    Start();
    EXPECT_EQ(completions, 1);
    // No frame has been stepped, and the missing log line shows that the dialog was skipped rather
    // than shown and closed.
    EXPECT_FALSE(engine::Log::Contains("RuntimePermissionCheck :: ShowPopup"));
}

TEST_F(PermissionGateTest, DialogShowsTheTextOfItsMode) {
    Start();
    RuntimePermissionUI* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_LabelField->text, "May we?");
    EXPECT_TRUE(dialog->GetObject().ActiveSelf());
    EXPECT_TRUE(engine::Log::Contains("RuntimePermissionCheck :: ShowPopup  request"));

    Run(Step::Refuse);
    // Fetched again because the refusal may have changed which dialog the gate holds.
    dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_LabelField->text, "Really not?");
    // Hiding clears the label as well as switching the object off, so no old text is left behind.
    dialog->HidePopup();
    EXPECT_EQ(dialog->m_LabelField->text, "");
    EXPECT_FALSE(dialog->GetObject().ActiveSelf());
}

TEST_F(PermissionGateTest, RefusalByThePhoneLogsTheMode) {
    engine::Permissions::SetAnswer(kWrite, false);
    Start();
    Run(Step::Confirm);
    Run(Step::Frame);
    // The logged mode is the one the player was asked in: the first refusal logs request, and the
    // second, asked from the denial dialog, logs denied.
    EXPECT_TRUE(engine::Log::Contains("mode: request"));
    Run(Step::Confirm);
    Run(Step::Frame);
    EXPECT_TRUE(engine::Log::Contains("mode: denied"));
}

TEST_F(PermissionGateTest, MissingTemplateGivesNoGate) {
    // Drops the templates SetUp registered, so Create has nothing to build from. It then returns
    // null, logs an error and leaves the callback uncalled, so a caller waiting for completion
    // gets none.
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    EXPECT_EQ(RuntimePermissionController::Create([this] { ++completions; }, true), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Instantiate: no template named"));
    EXPECT_EQ(completions, 0);
}

} // namespace
