// The cheat screen's controls built from template objects, the rules of
// its number and enumeration selectors, the cheat registry and marker, and
// the debug scene selection.
#include "framework/flow/debug/ui_cheat_screen.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/template_object.h"
#include "engine/storage/files.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/flow/debug/cheat_only_object.h"
#include "framework/flow/debug/cheat_utility.h"
#include "framework/flow/debug/ui_debug_scene_selection_screen.h"
#include "tests/engine/support/temp_folder.h"
#include "tests/framework/loading/loading_scene.h"

namespace Veskor::Framework {
namespace {

using Names = std::vector<std::string>;

// The object a test expects to exist; a missing one fails the test.
template <class T> T& Must(T* _object) {
    // An exception also works in helpers that return a value, where the ASSERT macros cannot be
    // used; googletest reports it as a failure of the running test.
    if (_object == nullptr) throw std::logic_error("an expected object is missing");
    return *_object;
}

// Both the parent and the child found go through Must, so a null at either step ends in an
// exception and not in a dereference.
engine::Object& ChildAt(engine::Object* _parent, int _index) {
    return Must(Must(_parent).GetTransform().GetChild(_index)).GetObject();
}

// The three templates: a selector (caption, value, minus, plus), a button and a label.
void RegisterCheatPrefabs() {
    // The order of creation fixes the child indices. The caption has to stay child 0 because
    // Caption() reads it by that index.
    engine::RegisterPrefab("cheat/selector", [] {
        engine::Object* root = engine::CreateObject("selector");
        // The root of each template is inactive, while the tests expect the built controls to be
        // active. Switching them on is therefore part of what the screen is tested for.
        root->SetActive(false);
        engine::CreateObject("caption", &root->GetTransform())->AddComponent<engine::ui::Text>();
        auto* value = engine::CreateObject("value", &root->GetTransform())->AddComponent<engine::ui::Text>();
        auto* minus = engine::CreateObject("minus", &root->GetTransform())->AddComponent<engine::ui::Button>();
        auto* plus = engine::CreateObject("plus", &root->GetTransform())->AddComponent<engine::ui::Button>();
        auto* control = root->AddComponent<UIOptionControl>();
        // The control reaches its parts through these references and not by name or index, so they
        // have to point at the children made above.
        control->m_ValueText = value;
        control->m_MinusButton = minus;
        control->m_PlusButton = plus;
        return root;
    });
    // The button sits on the root and its text on a child. Tests click through the root's
    // component but read the caption with GetComponentInChildren.
    engine::RegisterPrefab("cheat/button", [] {
        engine::Object* root = engine::CreateObject("button");
        root->SetActive(false);
        root->AddComponent<engine::ui::Button>();
        engine::CreateObject("text", &root->GetTransform())->AddComponent<engine::ui::Text>();
        return root;
    });
    // Here the text sits on the root itself, so the label test can read it with a plain
    // GetComponent.
    engine::RegisterPrefab("cheat/label", [] {
        engine::Object* root = engine::CreateObject("label");
        root->SetActive(false);
        root->AddComponent<engine::ui::Text>();
        return root;
    });
}

// Gives each test a screen with its three templates set and no controls yet. The screen builds its
// controls as children of m_Root, and the helpers find them there by position.
class CheatScreenTest : public testing::Test {
protected:
    void SetUp() override {
        // The templates must be registered before LoadTemplate asks for them by name further down.
        RegisterCheatPrefabs();
        m_Root = engine::CreateObject("cheats");
        m_Screen = m_Root->AddComponent<UICheatScreen>();
        // The screen's own object doubles as the container for its controls, so the child count of
        // m_Root is the number of controls built so far.
        m_Screen->m_RootControl = m_Root;
        m_Screen->m_StringValueSelector = engine::LoadTemplate("cheat/selector");
        m_Screen->m_Button = engine::LoadTemplate("cheat/button");
        m_Screen->m_Label = engine::LoadTemplate("cheat/label");
    }
    // Reads what the player would see, through the control's own reference, so it also checks that
    // the built control still has its value text.
    static std::string ValueText(UIOptionControl* _control) {
        return Must(Must(_control->m_ValueText.Get()).GetComponent<engine::ui::Text>()).text;
    }
    static std::string Caption(UIOptionControl* _control) {
        return Must(ChildAt(&_control->GetObject(), 0).GetComponent<engine::ui::Text>()).text;
    }
    // Relies on new controls being appended as the last child. Call it straight after the
    // HandleProperty under test; if the last child is no selector, Must throws.
    UIOptionControl* LastSelector() const {
        return &Must(ChildAt(m_Root, Must(m_Root).GetTransform().ChildCount() - 1).GetComponent<UIOptionControl>());
    }
    engine::Object* m_Root = nullptr;
    UICheatScreen* m_Screen = nullptr;
};

// Each case builds one more selector on the same screen, checks its entries and shown index, then
// chooses an entry and looks at what reached the property.
TEST_F(CheatScreenTest, FloatSelectorsStepFromMinToMaxAndWriteTheShownValue) {
    struct Case {
        const char* what;
        float min, max, increment, value;
        Names entries;
        int index;
        int chosen;      // -1: nothing to choose
        // The property's value at the end of the case. Where nothing is chosen it equals the
        // starting value.
        float written;
    };
    // With 0 to 1 in steps of 0.1, the value 0.26 is shown as "0.3", index 3. Steps of 0.3 end at
    // 0.9, so max is added as a shorter last step. The value 7 lies beyond max and shows the last
    // entry. An increment of zero or less cannot step, which leaves min as the only entry.
    const std::vector<Case> cases{
        {"default attribute", 0.0f, 1.0f, 0.1f, 0.26f,
         {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}, 3, 10, 1.0f},
        {"the last entry is max", 0.0f, 1.0f, 0.3f, 0.0f, {"0", "0.3", "0.6", "0.9", "1"}, 0, 4, 1.0f},
        {"a value beyond max", 0.0f, 1.0f, 0.5f, 7.0f, {"0", "0.5", "1"}, 2, 1, 0.5f},
        {"zero increment", 0.25f, 1.0f, 0.0f, 0.5f, {"0.25"}, 0, -1, 0.5f},
        {"negative increment", 0.25f, 1.0f, -0.5f, 0.5f, {"0.25"}, 0, -1, 0.5f},
    };
    for (const Case& c : cases) {
        // Getter and setter hold this local by reference, so a control may be driven only within
        // its own iteration. Selectors of earlier cases stay on the screen but are not touched
        // again.
        float property = c.value;
        CheatAttribute attribute(c.what);
        attribute.minFloat = c.min;
        attribute.maxFloat = c.max;
        attribute.incrementFloat = c.increment;
        m_Screen->HandleProperty({CheatMember::Float("f", [&] { return property; }, [&](float _v) { property = _v; }),
                                  attribute});
        UIOptionControl* control = LastSelector();
        ASSERT_NE(control, nullptr) << c.what;
        EXPECT_EQ(control->stringValues, c.entries) << c.what;
        EXPECT_EQ(control->valueIndex(), c.index) << c.what;
        // The shown entry may differ from the real value: 0.26 appears as 0.3 but must stay 0.26
        // until the user chooses something. The exact comparison is right here because nothing may
        // have been written.
        EXPECT_EQ(property, c.value) << c.what << ": building writes nothing";
        EXPECT_EQ(Caption(control), c.what);
        EXPECT_EQ(control->GetObject().Name(), c.what);
        EXPECT_TRUE(control->GetObject().ActiveSelf());
        // Choosing an index runs the setter with that entry's value: index 10 of the first case
        // writes 1.0.
        if (c.chosen >= 0) control->setValueIndex(c.chosen);
        EXPECT_FLOAT_EQ(property, c.written) << c.what;
    }
}

TEST_F(CheatScreenTest, IntSelectorsStepInWholeIncrements) {
    struct Case {
        int min, max, increment, value;
        Names entries;
        int index;
        int chosen;      // -1: nothing to choose
        int written;
    };
    // Unlike the float selector, the integer one does not add max: 0 to 25 by 10 ends at "20". The
    // value 55 shows "50" at index 5, and 99 shows the last entry. An increment of 0 leaves only
    // min, and the property keeps its 30.
    const std::vector<Case> cases{
        {0, 100, 10, 55, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, 5, 7, 70},
        {0, 25, 10, 99, {"0", "10", "20"}, 2, 1, 10},
        {5, 50, 0, 30, {"5"}, 0, -1, 30},
    };
    for (const Case& c : cases) {
        int property = c.value;
        CheatAttribute attribute("int");
        attribute.minInt = c.min;
        attribute.maxInt = c.max;
        attribute.incrementInt = c.increment;
        m_Screen->HandleProperty({CheatMember::Int("i", [&] { return property; }, [&](int _v) { property = _v; }),
                                  attribute});
        UIOptionControl* control = LastSelector();
        EXPECT_EQ(control->stringValues, c.entries);
        EXPECT_EQ(control->valueIndex(), c.index);
        // The text on screen has to agree with the index as soon as the control is built, before
        // anything is chosen. The cast is fine because no case expects a negative index.
        EXPECT_EQ(ValueText(control), c.entries[static_cast<size_t>(c.index)]);
        if (c.chosen >= 0) control->setValueIndex(c.chosen);
        EXPECT_EQ(property, c.written);
    }
}

TEST_F(CheatScreenTest, TogglesAndEnumerationsListTheirValues) {
    // A toggle is a selector with two entries, where index 0 stands for false and index 1 for
    // true. Starting from true shows that the current value, not the first entry, is selected.
    bool god = true;
    m_Screen->HandleProperty({CheatMember::Bool("god", [&] { return god; }, [&](bool _v) { god = _v; }),
                              CheatAttribute("God mode")});
    UIOptionControl* toggle = LastSelector();
    EXPECT_EQ(toggle->stringValues, (Names{"Off", "On"}));
    EXPECT_EQ(toggle->valueIndex(), 1);
    EXPECT_EQ(ValueText(toggle), "On");
    toggle->setValueIndex(0);
    EXPECT_FALSE(god);

    // Two members of one value: one entry, named after the first.
    const std::vector<CheatMember::EnumMember> members{{"Low", 0}, {"Medium", 1}, {"Normal", 1}, {"High", 2}};
    int quality = 1;
    m_Screen->HandleProperty({CheatMember::Enum("quality", members, [&] { return quality; }, [&](int _v) { quality = _v; }),
                              CheatAttribute("Quality")});
    UIOptionControl* selector = LastSelector();
    EXPECT_EQ(selector->stringValues, (Names{"Low", "Medium", "High"}));
    EXPECT_EQ(selector->valueIndex(), 1);
    // Index 2 counts the merged entries and so means High, value 2. Counted in the member list it
    // would be Normal and write 1.
    selector->setValueIndex(2);
    EXPECT_EQ(quality, 2);

    // A value no member has: no entry is shown and both buttons are off.
    quality = 9;
    m_Screen->HandleProperty({CheatMember::Enum("quality", members, [&] { return quality; }, [&](int _v) { quality = _v; }),
                              CheatAttribute("Quality")});
    UIOptionControl* unmatched = LastSelector();
    EXPECT_EQ(unmatched->valueIndex(), -1);
    EXPECT_EQ(ValueText(unmatched), "");
    EXPECT_FALSE(unmatched->m_MinusButton->Interactable());
    EXPECT_FALSE(unmatched->m_PlusButton->Interactable());
    // Building the selector must not replace an unknown value with one from the list.
    EXPECT_EQ(quality, 9);
}

TEST_F(CheatScreenTest, MethodsBecomeButtonsAndOtherShapesAreSkipped) {
    int calls = 0;
    m_Screen->HandleMethod({CheatMember::Method("AddCoins", [&] { ++calls; }), CheatAttribute("+100 coins")});
    // This count of one is the baseline for the skipped members below, after which it must still
    // be one.
    ASSERT_EQ(m_Root->GetTransform().ChildCount(), 1);
    engine::Object& control = ChildAt(m_Root, 0);
    EXPECT_EQ(control.Name(), "+100 coins");
    EXPECT_TRUE(control.ActiveSelf());
    EXPECT_EQ(Must(control.GetComponentInChildren<engine::ui::Text>()).text, "+100 coins");
    // Invoking the click event runs the method's callback directly, with no frame or pointer input
    // needed.
    Must(control.GetComponent<engine::ui::Button>()).onClick.Invoke();
    EXPECT_EQ(calls, 1);

    // Each of these members is valid except for one trait: a parameter, an index parameter or the
    // type Other. Whatever skips it can only be reacting to that trait. A button has no arguments
    // to pass, and a selector has no index to read with.
    CheatMember withParameters = CheatMember::Method("Give", [&] { ++calls; });
    withParameters.parameterCount = 1;
    CheatMember indexed = CheatMember::Int("slot", [] { return 0; }, [](int) {});
    indexed.indexParameterCount = 1;
    CheatMember text = CheatMember::Int("name", [] { return 0; }, [](int) {});
    text.type = CheatMember::Type::Other;
    m_Screen->HandleMethod({withParameters, CheatAttribute("Give")});
    m_Screen->HandleProperty({indexed, CheatAttribute("Slot")});
    m_Screen->HandleProperty({text, CheatAttribute("Name")});
    // A method handed to the property path is refused by its kind, although the same shape gets a
    // button through HandleMethod.
    m_Screen->HandleProperty({CheatMember::Method("NotAProperty", [] {}), CheatAttribute("x")});
    EXPECT_EQ(m_Root->GetTransform().ChildCount(), 1);

    // Added after the count was checked, since a label is one more child of the root.
    engine::Object* label = m_Screen->AddLabel("Economy");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Must(label->GetComponent<engine::ui::Text>()).text, "Economy");
    EXPECT_TRUE(label->ActiveSelf());
}

TEST(CheatRegistryTest, TypesRegisterOnceAndCheatOnlyObjectsSwitchOff) {
    CheatUtility::Register(typeid(int));
    CheatUtility::Register(typeid(float));
    // The repeated int must neither add a second entry nor move the first: the list keeps the
    // order of first registration. It is compared whole, so nothing else may have been registered
    // before.
    CheatUtility::Register(typeid(int));
    EXPECT_EQ(CheatUtility::registeredTypes(), (std::vector<std::type_index>{typeid(int), typeid(float)}));
    engine::Object* panel = engine::CreateObject("cheat panel");
    // Adding the component is enough to switch the object off; no frame is stepped before the
    // check.
    panel->AddComponent<CheatOnlyObject>();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST(DebugSceneSelectionTest, GameAndTestScenesBecomeSortedButtonsThatAskTheLoader) {
    // Declared before the scenes and so destroyed after them, which keeps the folder in place for
    // as long as they exist.
    testing_support::TempFolder streaming;
    engine::Paths::SetStreamingAssetsPath(streaming.Path());
    // "menu" has neither prefix and "game_b_addon" is left out as an addon, while "Game_Park"
    // passes although it is capitalised. The order ignores case as well: by character code
    // "Game_Park" would come before "game_b".
    loading_test::LoadingScenes scenes({}, {"Game_Park", "menu", "test_a", "game_b", "game_b_addon"});
    EXPECT_EQ(UIDebugSceneSelectionScreen::SceneNames(), (Names{"game_b", "Game_Park", "test_a"}));

    RegisterCheatPrefabs();
    engine::Object* screenObject = engine::CreateObject("scene selection");
    UIDebugSceneSelectionScreen* selection = nullptr;
    // The batch lets the template be assigned after AddComponent but before the component builds
    // its buttons. The buttons are there once the batch ends, without a frame.
    engine::ConstructBatch([&] {
        selection = screenObject->AddComponent<UIDebugSceneSelectionScreen>();
        selection->m_ButtonTemplate = engine::LoadTemplate("cheat/button");
    });
    ASSERT_EQ(screenObject->GetTransform().ChildCount(), 3);
    Names shown;
    for (engine::Transform* child : screenObject->GetTransform().Children()) {
        EXPECT_TRUE(child->GetObject().ActiveSelf());
        EXPECT_EQ(Must(child->GetObject().GetComponentInChildren<engine::ui::Text>()).text, child->GetObject().Name());
        shown.push_back(child->GetObject().Name());
    }
    EXPECT_EQ(shown, (Names{"game_b", "Game_Park", "test_a"}));

    // Child 2 is "test_a", the last in sorted order. The click only starts the load, so
    // isLoading() is true at once, and RunLoad() has to carry it on before the scene's content can
    // be found.
    Must(ChildAt(screenObject, 2).GetComponent<engine::ui::Button>()).onClick.Invoke();
    EXPECT_TRUE(Loading::isLoading());
    ASSERT_GT(loading_test::LoadingScenes::RunLoad(), 0);
    EXPECT_NE(engine::Find("test_a content"), nullptr);
}

} // namespace
} // namespace Veskor::Framework
