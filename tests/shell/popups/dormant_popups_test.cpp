// The popups no game code opens, as they behave when used: the news popup's
// shows per version, the rate-me dialog's three steps, the sliding dialog and
// the event forwarder.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/popups/dialog_popup_extended.h"
#include "shell/popups/event_listener.h"
#include "shell/popups/news_popup.h"
#include "shell/popups/rate_me_controller.h"

namespace {

// The objects a scene or prefab would supply are built in code here, then driven through calls,
// button events or a key, with frames stepped wherever an animation or a removal needs time. What
// is read back often outlives the popup itself: the show count in the prefs, the rated mark and
// the opened addresses. The rate-me cases therefore start from a reset world each time. The step
// is a sixtieth of a second.
constexpr float kStep = 1.0f / 60;

// Runs about 60 frames for each second asked for. The float sum may round to one frame more, so
// the waits below leave some slack around the durations they test.
void StepSeconds(float _seconds) {
    for (float t = 0.0f; t < _seconds; t += kStep) engine::StepFrame(kStep);
}

// --- news popup -------------------------------------------------------------------------

NewsPopup* MakeNewsPopup(int _showCount) {
    // The popup's way through the states: the "show" trigger leads to "shown", the "hide" trigger
    // to "hide", and from there it goes on to "gone" once the clip has played. The notifier sits
    // on "hide" alone, which ties the closed callback to the hide animation.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("show");
    controller->AddTrigger("hide");
    controller->AddState("hidden");
    controller->AddState("shown");
    controller->AddState("hide", engine::MakeClip("hide", 0.25f)).AddBehaviour<NewsPopupHideNotifier>();
    controller->AddState("gone");
    // Transitions from any state let both triggers work whichever state is current.
    controller->AddAnyStateTransition("shown").When(engine::AnimatorConditionMode::If, "show");
    controller->AddAnyStateTransition("hide").When(engine::AnimatorConditionMode::If, "hide");
    // Index 2 is "hide", the third state added. A state put in before it would shift the index and
    // move this transition to the wrong one.
    controller->states[2].AddTransition("gone").ExitTime(1.0f);
    NewsPopup* popup = nullptr;
    engine::ConstructBatch([&] {
        engine::Object* object = engine::CreateObject("NewsPopup");
        object->AddComponent<engine::Animator>()->SetController(controller);
        popup = object->AddComponent<NewsPopup>();
        popup->showCount = _showCount;
        // The popup starts inactive, so the test can see that Show switches its object on.
        object->SetActive(false);
    });
    return popup;
}

TEST(NewsPopup, ShowsUpToItsCountPerAppVersion) {
    engine::Application::SetVersion("1.2.0");
    // The prefs key is the bare version string. Five shows are more than the limit of one, so Show
    // would refuse if it read this entry.
    engine::Prefs::SetInt("1.1.0", 5);   // an earlier version's shows do not count
    NewsPopup* popup = MakeNewsPopup(1);
    int closed = 0;

    EXPECT_TRUE(popup->Show([&] { ++closed; }));
    EXPECT_TRUE(NewsPopup::IsVisible());
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    // The show is counted when the popup opens, not when it closes.
    EXPECT_EQ(engine::Prefs::GetInt("1.2.0"), 1);
    // Gives the popup a frame on screen before the key goes down.
    engine::StepFrame(kStep);

    // the back key closes it; the callback runs once the hide animation has played
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::StepFrame(kStep);
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    EXPECT_EQ(closed, 0);
    // Twice the length of the 0.25 second clip, which leaves time for the transitions around it.
    StepSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(NewsPopup::IsVisible());
    EXPECT_FALSE(popup->GetObject().ActiveSelf());

    // The stored count of 1 has reached the limit of 1, so Show returns false, leaves the object
    // inactive and does not count up.
    EXPECT_FALSE(popup->Show([&] { ++closed; }));
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt("1.2.0"), 1);

    engine::Application::SetVersion("1.3.0");
    // The new version has no stored count and starts from zero. This call also shows that a popup
    // can be opened without a callback.
    EXPECT_TRUE(popup->Show(nullptr));
}

TEST(NewsPopupHideNotifier, WithoutAPopupLogsAnError) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddTrigger("done");
    // The notifier's state is used on an object that has an animator but no NewsPopup.
    controller->AddState("hide").AddBehaviour<NewsPopupHideNotifier>();
    controller->AddState("idle");
    controller->states[0].AddTransition("idle").When(engine::AnimatorConditionMode::If, "done");
    engine::Animator* animator = nullptr;
    engine::ConstructBatch([&] {
        animator = engine::CreateObject("Lonely")->AddComponent<engine::Animator>();
        animator->SetController(controller);
    });
    // The first frame lets the animator run in the state with the notifier; the trigger and the
    // second frame then take it on to "idle".
    engine::StepFrame(kStep);
    animator->SetTrigger("done");
    engine::StepFrame(kStep);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "NewsPopupHideNotifier - popup not found!"));
}

// --- rate-me --------------------------------------------------------------------------------

class RateMeTest : public testing::Test {
protected:
    void SetUp() override {
        // The function runs when a dialog is created, not here. It captures the fixture, so it
        // sees the value backgroundClick has at that moment.
        engine::RegisterPrefab("Test/RateMe", [this] {
            engine::Object* root = engine::CreateObject("RateMe");
            root->SetTag("DialogPopup");
            auto* dialog = root->AddComponent<RateMeController>();
            // Both helpers hang the new object below the dialog's root, so the parts belong to the
            // dialog's own hierarchy.
            const auto button = [&](const char* _name) {
                return engine::CreateObject(_name, &root->GetTransform())->AddComponent<engine::ui::Button>();
            };
            const auto text = [&](const char* _name) {
                return engine::CreateObject(_name, &root->GetTransform())->AddComponent<engine::ui::Text>();
            };
            dialog->m_ButtonConfig = button("Yes");
            dialog->m_ButtonDenied = button("No");
            dialog->m_ButtonLater = button("Later");
            dialog->m_ButtonBlend = button("Blend");
            dialog->m_LabelField = text("Body");
            dialog->m_LabelHeader = text("Header");
            dialog->m_ButtonConfigLabel = text("YesLabel");
            dialog->m_ButtonLaterLabel = text("LaterLabel");
            // No table is loaded for these ids, so the labels will show the fallback text that
            // names the key.
            dialog->m_Config.LocalizationRateMeDialog1 = "RATE_1";
            dialog->m_Config.LocalizationRateMeDialog2 = "RATE_2";
            dialog->m_Config.LocalizationRateMeDialog3 = "RATE_3";
            dialog->m_Config.MailReceiver = "feedback@veskor-games.example";
            // The spaces and the plus sign are there to test the encoding of the mail address
            // built from this subject.
            dialog->m_Config.MailSubject = "Shelter Park + me";
            dialog->m_Config.RatingURLAndroid = "market://details?id=com.veskor.shelterpark";
            dialog->m_Config.BackgroundClick = backgroundClick;
            return root;
        });
    }
    RateMeController* Open() { return RateMeController::Create("Test/RateMe", true); }
    // Fires the click event directly, whether or not the button is visible or enabled. That is how
    // the tests reach the hidden "Later" button and the disabled background.
    static void Press(const engine::Ref<engine::ui::Button>& _button) { _button->onClick.Invoke(); }

    // Must be set before Open, which runs the function that copies it into the dialog's settings.
    bool backgroundClick = false;
};

TEST_F(RateMeTest, StepsAndWhatTheyRecord) {
    // Inside this test the enum hides the fixture's function of the same name, hence the calls
    // written as RateMeTest::Press below.
    enum class Press { yes, no, later, background };
    struct Case {
        const char* name;
        std::vector<Press> presses;
        RateMeController::RateStates state;   // after the presses
        bool rated;
        bool closed;
        std::vector<std::string> opened;
    };
    // Spaces become %20, the plus sign %2B and the @ sign %40. A plus sign for a space, as in form
    // bodies, would show up as a plus in a mail subject.
    const std::string mail =
        "mailto:feedback%40veskor-games.example?subject=Shelter%20Park%20%2B%20me&body=Dear%20Veskor%2C%20";
    // A press that closes the dialog leaves the state at the step it was made in: yes, yes ends in
    // "secondary", and no, yes in "third". Refusing also sets the rated mark; among these rows,
    // "remind me later" is the one that closes without it.
    const Case cases[] = {
        {"opened", {}, RateMeController::RateStates::start, false, false, {}},
        {"likes it", {Press::yes}, RateMeController::RateStates::secondary, false, false, {}},
        {"rates", {Press::yes, Press::yes}, RateMeController::RateStates::secondary, true, true,
         {"market://details?id=com.veskor.shelterpark"}},
        {"remind me later", {Press::yes, Press::later}, RateMeController::RateStates::secondary, false, true, {}},
        {"declines to rate", {Press::yes, Press::no}, RateMeController::RateStates::secondary, true, true, {}},
        {"does not like it", {Press::no}, RateMeController::RateStates::third, false, false, {}},
        {"sends feedback", {Press::no, Press::yes}, RateMeController::RateStates::third, true, true, {mail}},
        {"declines feedback", {Press::no, Press::no}, RateMeController::RateStates::third, true, true, {}},
        {"later only in step two", {Press::later}, RateMeController::RateStates::start, false, false, {}},
        {"background without BackgroundClick", {Press::background}, RateMeController::RateStates::start, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects its own rated mark and list of opened addresses, so nothing may carry
        // over from the row before. SetUp then registers the prefab again for the new world.
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        SetUp();
        RateMeController* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(RateMeController::CheckForOpenDialog());
        for (Press press : c.presses) {
            switch (press) {
                case Press::yes: RateMeTest::Press(dialog->m_ButtonConfig); break;
                case Press::no: RateMeTest::Press(dialog->m_ButtonDenied); break;
                case Press::later: RateMeTest::Press(dialog->m_ButtonLater); break;
                case Press::background: RateMeTest::Press(dialog->m_ButtonBlend); break;
            }
        }
        // Read before any frame is stepped. A closing dialog may be gone after the half second
        // below, so the pointer must not be used from there on.
        EXPECT_EQ(dialog->m_CurrentState, c.state);
        EXPECT_EQ(RateMeController::HasRated(), c.rated);
        EXPECT_EQ(engine::Device::OpenedUrls(), c.opened);
        StepSeconds(0.5f);
        // The wait gives a closing dialog time to go, and also shows that the other rows keep
        // theirs open.
        EXPECT_EQ(RateMeController::CheckForOpenDialog(), !c.closed);
    }
}

TEST_F(RateMeTest, TextsAndButtonsOfEachStep) {
    RateMeController* dialog = Open();
    // The fallback holds the full lookup key: "RATE_1" has no dot, so it is looked up as
    // "Default.RATE_1".
    EXPECT_EQ(dialog->m_LabelField->text, "UNKNOWN_LOCA_Default.RATE_1");
    EXPECT_EQ(dialog->m_ButtonConfigLabel->text, "UNKNOWN_LOCA_Default.YES");
    // "Later" belongs to the second step and must be hidden in the first. The background button is
    // off because the setting is false.
    EXPECT_FALSE(dialog->m_ButtonLater->GetObject().ActiveSelf());
    EXPECT_FALSE(dialog->m_ButtonBlend->Enabled());

    Press(dialog->m_ButtonConfig);
    EXPECT_EQ(dialog->m_LabelField->text, "UNKNOWN_LOCA_Default.RATE_2");
    EXPECT_EQ(dialog->m_ButtonLaterLabel->text, "UNKNOWN_LOCA_Default.RATEMYAPP_BTN_REMIND");
    EXPECT_TRUE(dialog->m_ButtonLater->GetObject().ActiveSelf());
    EXPECT_EQ(dialog->m_ButtonConfig->onClick.Count(), 1);   // replaced, not added
}

TEST_F(RateMeTest, BackgroundClickCloses) {
    // Set before Open builds the dialog. The reset and second SetUp give it a new world with the
    // prefab registered again.
    backgroundClick = true;
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    SetUp();
    RateMeController* dialog = Open();
    Press(dialog->m_ButtonBlend);
    StepSeconds(0.5f);
    EXPECT_FALSE(RateMeController::CheckForOpenDialog());
    // Closing by the background is not an answer, so the player is not marked as having rated.
    EXPECT_FALSE(RateMeController::HasRated());
}

// --- sliding dialog ----------------------------------------------------------------------------

TEST(DialogPopupExtended, SlidesInToRestAndOutToGo) {
    DialogPopupExtended* dialog = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ConstructBatch([&] {
        engine::Object* object = engine::CreateObject("Slide");
        rect = object->AddComponent<engine::ui::RectTransform>();
        dialog = object->AddComponent<DialogPopupExtended>();
        dialog->m_PopupRect = rect;
    });
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // check after Close depends on it.
    engine::Ref<engine::Object> object = &dialog->GetObject();

    dialog->Open();
    // Open places the popup at its starting height at once, before a frame has run.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 800.0f);
    // After one second the slide must still be under way and after two it must be over, so its
    // length may change within these limits without breaking the test.
    StepSeconds(1.0f);
    EXPECT_TRUE(dialog->m_AnimationRunning);
    EXPECT_GT(rect->anchoredPosition.y, 0.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(dialog->m_AnimationRunning);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
    // A further second shows that the popup stays at rest and that the end of the slide does not
    // remove the object.
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0.0f);
    EXPECT_TRUE(object);

    dialog->Close();
    // Closing is much quicker than opening. From here on the dialog and rect pointers are no
    // longer valid; the Ref is what can still be asked.
    StepSeconds(0.2f);
    EXPECT_FALSE(object);
}

// --- event forwarder -------------------------------------------------------------------------------

class ShopStub : public engine::Component {
public:
    ShopStub() {
        // Registers the handler under a name, which is all the listener has to find it by.
        Receive("OnBuy", [this](const std::any& _argument) {
            // The cast throws unless the argument holds exactly an EventInfo, so a change of the
            // type sent fails here and not silently.
            const auto& info = std::any_cast<const EventInfo&>(_argument);
            received.push_back(info.userData.stringData);
            caller = info.caller;
        });
    }
    std::vector<std::string> received;
    engine::Ref<EventListener> caller;
};

TEST(EventListener, ForwardsItsEventByName) {
    engine::Object* shopObject = engine::CreateObject("Shop");
    auto* shop = shopObject->AddComponent<ShopStub>();
    auto* listener = engine::CreateObject("BuyButton")->AddComponent<EventListener>();
    // The target is given by object name, not by pointer, so it must match the name "Shop" used
    // above.
    listener->targetByUniqueName = "Shop";
    listener->callback = "OnBuy";
    listener->eventType = CustomEvent::ButtonClick;
    listener->userData.stringData = "food";

    listener->HandleEvent(CustomEvent::ButtonClick);
    EXPECT_TRUE(engine::Log::Contains("targetByUniqueName is: Shop"));
    EXPECT_EQ(shop->received, std::vector<std::string>{"food"});
    // The receiver also learns which listener sent the event.
    EXPECT_EQ(shop->caller.Get(), listener);

    // A listener handles the one event type it is set to. Any other gives a warning and is not
    // forwarded, so the count stays at 1.
    listener->HandleEvent(CustomEvent::ButtonDown);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "cannot handle event"));
    EXPECT_EQ(shop->received.size(), 1u);

    auto* lost = engine::CreateObject("Lost")->AddComponent<EventListener>();
    // No object has this name. The listener must log the target as null and return without a call.
    lost->targetByUniqueName = "Nowhere";
    lost->callback = "OnBuy";
    lost->HandleEvent(CustomEvent::ButtonClick);
    EXPECT_TRUE(engine::Log::Contains("targetByUniqueName is: null"));
}

} // namespace
