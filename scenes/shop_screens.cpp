/*
 * Builds the interface of the park's two shop dialogs, the store screen and the helper reward, as
 * trees of canvas objects wired to their components. Each root carries an animator whose states
 * switch named children on and off, so the controllers and the object names have to agree. Clicks
 * run the other way: button listeners hold Refs to the components and call their methods. Both
 * roots are kept inactive while they are put together and woken at the end. BuildShops runs the
 * steps in the order they depend on, with the entry template and the event system ahead of the
 * store screen that looks them up.
 */
#include "scenes/shop_screens.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/object.h"
#include "engine/core/template_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/standalone_input_module.h"
#include "engine/ui/text.h"
#include "hud/ads/ui_helper_reward.h"
#include "hud/store/ingame_store_button.h"
#include "hud/store/ingame_store_entry.h"
#include "hud/store/ingame_store_selection.h"
#include "hud/store/ingame_store_ui.h"
#include "scenes/deco_shop.h"
#include "scenes/ui_elements.h"

namespace {

// Shows a child of the animator's object (by path) exactly while its state plays.
class ShowWhilePlaying : public engine::StateMachineBehaviour {
public:
    // Path below the animator's object, resolved again at each enter and exit rather than kept as
    // a pointer. It has to match the name given in the builder, such as "StorePanel".
    std::string child;

    void OnStateEnter(engine::Animator& _animator, const engine::AnimatorStateInfo&) override { Show(_animator, true); }
    void OnStateExit(engine::Animator& _animator, const engine::AnimatorStateInfo&) override { Show(_animator, false); }

private:
    void Show(engine::Animator& _animator, bool _show) const {
        // A path that matches nothing is skipped without a message, so a renamed child simply
        // stops being switched. The lookup has to reach inactive children too, because the
        // builders leave these groups switched off.
        if (engine::Transform* found = _animator.GetTransform().Find(child)) found->GetObject().SetActive(_show);
    }
};

// Attaches the behaviour through a setup callback that captures the bare character pointer. Pass
// string literals, as the callers here do, so that the text is still there whenever the callback
// runs.
void ShownIn(engine::AnimatorState& _state, const char* _child) {
    _state.AddBehaviour<ShowWhilePlaying>([_child](ShowWhilePlaying& _b) { _b.child = _child; });
}

// off: nothing; start: the store button; store: the panel.
engine::AnimatorControllerRef StoreScreenStates() {
    using Mode = engine::AnimatorConditionMode;
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "store_screen";
    states->AddBool("start");
    states->AddBool("store");
    states->AddState("off");
    ShownIn(states->AddState("start"), "StartGroup");
    ShownIn(states->AddState("store", engine::MakeClip("store_open", 0.3f)), "StorePanel");
    // The three conditions exclude each other and cover each combination of the two flags, with
    // "store" winning over "start". With both set only the store transition holds; with "start"
    // alone the button shows; with neither the screen goes to "off", which has no child to show.
    states->AddAnyStateTransition("store").When(Mode::If, "store");
    states->AddAnyStateTransition("start").When(Mode::If, "start").When(Mode::IfNot, "store");
    states->AddAnyStateTransition("off").When(Mode::IfNot, "start").When(Mode::IfNot, "store");
    return states;
}

// hidden; shown while "show"; a short thank-you after a used helper.
engine::AnimatorControllerRef HelperDialogStates() {
    using Mode = engine::AnimatorConditionMode;
    auto states = std::make_shared<engine::AnimatorController>();
    states->name = "helper_dialog";
    states->AddBool("show");
    states->AddTrigger("cleaned");
    states->AddTrigger("cared");
    states->AddState("hidden");
    engine::AnimatorState& shown = states->AddState("shown");
    ShownIn(shown, "Panel");
    // Clearing "show" hides the dialog from the "shown" state only. A running thank-you is not cut
    // short by it and leaves by its exit time instead.
    shown.AddTransition("hidden").When(Mode::IfNot, "show");
    // The name serves three times: as trigger, as state and as the ending of the clip's name, for
    // example "cared" with "helper_cared". A further kind of helper needs its trigger added above
    // as well. Both states show the same "Thanks" child.
    for (const char* used : {"cleaned", "cared"}) {
        engine::AnimatorState& thanks = states->AddState(used, engine::MakeClip(std::string("helper_") + used, 1.5f));
        ShownIn(thanks, "Thanks");
        thanks.AddTransition("hidden").ExitTime(1.0f);
        states->AddAnyStateTransition(used).When(Mode::If, used);
    }
    // Asks for nothing but "show", from whatever state is playing. The flag therefore has to be
    // cleared when a helper is used, or this condition also holds during the thank-you.
    states->AddAnyStateTransition("shown").When(Mode::If, "show");
    return states;
}

engine::Object* MakeImage(const std::string& _name, engine::Object* _parent, glm::vec2 _anchor, glm::vec2 _position,
                          glm::vec2 _size, const std::string& _sprite) {
    engine::Object* element = MakeElement(_name, _parent, _anchor, _position, _size);
    auto* image = element->AddComponent<engine::ui::Image>();
    image->sprite = _sprite;
    // Pictures let touches through, so a badge or label does not swallow a click meant for the
    // control beneath it. Windows that must stop touches turn this on again after the call.
    image->raycastTarget = false;
    return element;
}

// Stretched over the parent between the anchors, inset by the offsets.
void Stretch(engine::Object* _object, glm::vec2 _min, glm::vec2 _max, glm::vec2 _offsetMin, glm::vec2 _offsetMax) {
    // The rect starts as a point in the middle and is then spread. The offsets come after the
    // anchors because they are measured from them: a positive minimum and a negative maximum both
    // move the edge inwards.
    engine::ui::RectTransform* rect = MakeRect(_object, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect->anchorMin = _min;
    rect->anchorMax = _max;
    rect->SetOffsetMin(_offsetMin);
    rect->SetOffsetMax(_offsetMax);
}

// Factory for one entry of the store's list. Its size of 220 by 260 is the same as the cell size
// of the grid in BuildList, so change the two together.
engine::Object* BuildStoreEntry() {
    engine::Object* root = engine::CreateObject("StoreEntry");
    MakeRect(root, {0.0f, 1.0f}, {0.0f, 0.0f}, {220.0f, 260.0f});
    auto* background = root->AddComponent<engine::ui::Image>();
    background->sprite = "store/entry";
    auto* button = root->AddComponent<engine::ui::Button>();
    button->targetGraphic = background;
    auto* entry = root->AddComponent<Store::IngameStoreEntry>();
    entry->button = button;
    // The same sprite the background starts with, so a new entry already has its normal look
    // before anything highlights it.
    entry->spriteNormal = "store/entry";
    entry->spriteHighlight = "store/entry_highlight";
    entry->picture = MakeImage("Picture", root, {0.5f, 1.0f}, {0.0f, -12.0f}, {190.0f, 170.0f}, "")
                         ->GetComponent<engine::ui::Image>();
    entry->description = MakeText("Title", root, {0.5f, 0.0f}, {0.0f, 16.0f}, {200.0f, 60.0f}, 22);
    entry->bought = MakeImage("Owned", root, {1.0f, 1.0f}, {-6.0f, -6.0f}, {56.0f, 56.0f}, "store/owned");
    // The listener keeps a Ref instead of the raw pointer and asks it at each click, so a click
    // that comes after the entry is gone does nothing.
    engine::Ref<Store::IngameStoreEntry> self = entry;
    button->onClick.AddListener([self] {
        if (Store::IngameStoreEntry* clicked = self.Get()) clicked->OnClick();
    });
    return root;
}

// Clicks of a control go to the store screen's OnClick with the control's object.
void ClickGoesTo(engine::ui::Button* _button, Store::IngameStoreUI* _ui) {
    // Both ends are held as Refs for the same reason as in the entry. The object passed on is the
    // button's own, the one the builder also stores in btnStart or btnClose, so the screen can
    // tell its controls apart by identity.
    engine::Ref<Store::IngameStoreUI> ui = _ui;
    engine::Ref<engine::Object> clicked = &_button->GetObject();
    _button->onClick.AddListener([ui, clicked] {
        if (Store::IngameStoreUI* screen = ui.Get()) screen->OnClick(clicked.Get());
    });
}

// The middle band of the panel, with the picture and text of the chosen item and its buy button.
// The buy click goes straight to the selection's OnBuy, not through the screen's OnClick.
Store::IngameStoreSelection* BuildSelection(engine::Object* _panel) {
    engine::Object* area = MakeElement("Selection", _panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Takes the band from 42 to 88 percent of the panel's height, 60 units in from either side. On
    // a panel 1000 units high that is 420 to 880, which leaves the top for the header and the
    // bottom for the list.
    Stretch(area, {0.0f, 0.42f}, {1.0f, 0.88f}, {60.0f, 0.0f}, {-60.0f, 0.0f});
    // The screenshot is a square as wide as the panel: it shows through the panel's area only.
    area->AddComponent<engine::ui::RectMask2D>();
    auto* selection = area->AddComponent<Store::IngameStoreSelection>();
    selection->screenshot = MakeImage("Screenshot", area, {0.0f, 0.5f}, {0.0f, 0.0f}, {300.0f, 300.0f}, "")
                                ->GetComponent<engine::ui::Image>();
    selection->textStandard = MakeText("Description", area, {1.0f, 1.0f}, {0.0f, 0.0f}, {520.0f, 200.0f}, 24);
    // Shares its corner and its size of 220 by 70 with the buy button below, so the two occupy the
    // same spot and are meant to be seen one at a time.
    selection->bought = MakeImage("Owned", area, {1.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, 70.0f}, "store/owned_label");
    MakeLocaText("Label", selection->bought.Get(), {200.0f, 60.0f}, "STORE_OWNED");
    engine::ui::Button* buy = MakeButton("BuyCoins", area, {1.0f, 0.0f}, {0.0f, 0.0f}, {220.0f, 70.0f},
                                         "store/btn_buy_coins");
    auto* coinButton = buy->GetObject().AddComponent<Store::IngameStoreButton>();
    coinButton->button = buy;
    coinButton->coinButton = true;
    coinButton->text = MakeText("Price", &buy->GetObject(), {0.5f, 0.5f}, {20.0f, 0.0f}, {160.0f, 60.0f}, 28);
    selection->btnBuyCoins = coinButton;
    // The same text object as the button's own, so a price written through either of them appears
    // in one place.
    selection->textBtnBuyCoins = coinButton->text;
    engine::Ref<Store::IngameStoreSelection> self = selection;
    buy->onClick.AddListener([self] {
        if (Store::IngameStoreSelection* panel = self.Get()) panel->OnBuy(true);
    });
    return selection;
}

// Builds the scrolling row and returns the rect of the inner list, not of the view around it. The
// screen keeps that rect as its panel.
engine::ui::RectTransform* BuildList(engine::Object* _panel) {
    engine::Object* view = MakeElement("ListView", _panel, {0.5f, 0.0f}, {0.0f, 24.0f}, {0.0f, 0.0f});
    // Ends at 40 percent of the height, less 8 units, and starts 24 units above the bottom. On a
    // panel 1000 units high the view runs from 24 to 392, enough for the 260 unit row.
    Stretch(view, {0.0f, 0.0f}, {1.0f, 0.4f}, {0.0f, 24.0f}, {0.0f, -8.0f});
    // Starts with no width, since the number of entries is not known here. A row of n entries
    // takes n times 220 plus 16 for each gap, so five need 1164 units.
    engine::Object* list = MakeElement("List", view, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 260.0f});
    auto* grid = list->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {220.0f, 260.0f};
    grid->spacing = {16.0f, 0.0f};
    // One fixed row makes further entries extend the list sideways, which matches the scroll view
    // with its vertical movement turned off.
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->content = list->GetComponent<engine::ui::RectTransform>();
    scroll->vertical = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    return list->GetComponent<engine::ui::RectTransform>();
}

} // namespace

// Has to run before BuildStoreScreen, which loads the template under this same name.
void RegisterStoreEntryTemplate() { engine::RegisterPrefab(std::string(kStoreEntryPrefab), BuildStoreEntry); }

void BuildShopEventSystem() {
    engine::Object* events = engine::CreateObject("EventSystem");
    events->AddComponent<engine::ui::EventSystem>();
    events->AddComponent<engine::ui::StandaloneInputModule>();
}

Store::IngameStoreUI* BuildStoreScreen() {
    engine::Object* root = MakeCanvas("IngameStoreUI", 0);
    root->SetActive(false);   // woken once its settings are in place
    root->AddComponent<engine::Animator>()->SetController(StoreScreenStates());
    auto* ui = root->AddComponent<Store::IngameStoreUI>();
    ui->canvasSetOrder = root->GetComponent<engine::ui::Canvas>();
    // Found by type, so BuildShopEventSystem has to have run in this scene first.
    ui->eventSystem = engine::FindObjectOfType<engine::ui::EventSystem>();
    ui->entryTemplate = engine::LoadTemplate(kStoreEntryPrefab);

    // the start screen's store button with the badge of items for sale
    engine::Object* start = MakeElement("StartGroup", root, {0.0f, 0.0f}, {24.0f, 140.0f}, {120.0f, 120.0f});
    engine::ui::Button* startButton = MakeButton("StoreButton", start, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f},
                                                 "store/btn_store");
    ui->btnStart = &startButton->GetObject();
    ClickGoesTo(startButton, ui);
    engine::Object* badge = MakeImage("Badge", start, {1.0f, 1.0f}, {8.0f, 8.0f}, {48.0f, 48.0f}, "store/badge");
    ui->textNewItemsNotifier = MakeText("Count", badge, {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}, 24);
    // Both groups start switched off and are left to the animator's states; a group left active
    // would be visible in "off", where no behaviour hides it.
    start->SetActive(false);

    // the panel
    engine::Object* panel = MakeElement("StorePanel", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Stretch(panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Added directly and not through MakeImage, which would turn its raycasts off.
    panel->AddComponent<engine::ui::Image>()->sprite = "store/background";   // takes the touches under it
    MakeLocaText("Title", MakeElement("Header", panel, {0.5f, 1.0f}, {0.0f, -16.0f}, {420.0f, 64.0f}),
                 {400.0f, 60.0f}, "STORE_TITLE");
    engine::Object* wallet = MakeImage("Wallet", panel, {0.0f, 1.0f}, {24.0f, -16.0f}, {220.0f, 64.0f}, "store/wallet");
    ui->textCoins = MakeText("Coins", wallet, {0.5f, 0.5f}, {24.0f, 0.0f}, {150.0f, 56.0f}, 32);
    engine::ui::Button* close = MakeButton("CloseButton", panel, {1.0f, 1.0f}, {-16.0f, -16.0f}, {72.0f, 72.0f},
                                           "btn_close");
    ui->btnClose = &close->GetObject();
    ClickGoesTo(close, ui);
    ui->selection = BuildSelection(panel);
    ui->panel = BuildList(panel);
    engine::Object* special = MakeImage("SpecialOffer", panel, {1.0f, 0.5f}, {-24.0f, 0.0f}, {200.0f, 200.0f},
                                        "store/offer_badge");
    special->SetActive(false);
    ui->specialEntry = special;

    // Created after the other children of the panel so that it is drawn over them. Its raycasts
    // are turned on so that touches on the window do not reach the list or the buy button behind
    // it.
    engine::Object* noCoins = MakeImage("NoCoins", panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {560.0f, 320.0f},
                                        "store/window");
    noCoins->GetComponent<engine::ui::Image>()->raycastTarget = true;
    ui->textWindowNoCoins = MakeText("Text", noCoins, {0.5f, 1.0f}, {0.0f, -30.0f}, {500.0f, 180.0f}, 26);
    engine::ui::Button* ok = MakeButton("OkButton", noCoins, {0.5f, 0.0f}, {0.0f, 24.0f}, {200.0f, 70.0f}, "btn_ok");
    MakeLocaText("Label", &ok->GetObject(), {180.0f, 60.0f}, "STORE_NOCOINS_OK");
    engine::Ref<Store::IngameStoreUI> self = ui;
    ok->onClick.AddListener([self] {
        if (Store::IngameStoreUI* screen = self.Get()) screen->CloseNoCoinsWindow();
    });
    noCoins->SetActive(false);
    ui->windowNoCoins = noCoins;
    panel->SetActive(false);

    // Waking comes after the last field is set, so the components start with their references,
    // texts and template already in place.
    root->SetActive(true);
    return ui;
}

// Built like the store screen: inactive root, animator, component, children, then woken. Both
// buttons call the dialog's methods directly.
UIHelperReward* BuildHelperDialog() {
    engine::Object* root = MakeCanvas("HelperReward", 3);
    root->SetActive(false);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(HelperDialogStates());
    auto* dialog = root->AddComponent<UIHelperReward>();
    dialog->anim = animator;
    // Two text ids for the one description field, matching the two kinds of helper that the
    // animator thanks for.
    dialog->locaTextClean = "HELPER_CLEAN_DESC";
    dialog->locaTextCare = "HELPER_CARE_DESC";

    engine::Object* panel = MakeImage("Panel", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {640.0f, 420.0f}, "helper/window");
    panel->GetComponent<engine::ui::Image>()->raycastTarget = true;
    dialog->textDescription = MakeText("Description", panel, {0.5f, 1.0f}, {0.0f, -40.0f}, {560.0f, 200.0f}, 26);
    engine::ui::Button* video = MakeButton("VideoButton", panel, {0.5f, 0.0f}, {0.0f, 36.0f}, {300.0f, 90.0f},
                                           "helper/btn_video");
    MakeLocaText("Label", &video->GetObject(), {280.0f, 80.0f}, "HELPER_VIDEO");
    engine::ui::Button* close = MakeButton("CloseButton", panel, {1.0f, 1.0f}, {-10.0f, -10.0f}, {64.0f, 64.0f},
                                           "btn_close");
    engine::Ref<UIHelperReward> self = dialog;
    video->onClick.AddListener([self] {
        if (UIHelperReward* helper = self.Get()) helper->HandleVideoButton();
    });
    close->onClick.AddListener([self] {
        if (UIHelperReward* helper = self.Get()) helper->Close();
    });
    panel->SetActive(false);
    // A sibling of the panel, not a child: it shows in states where the panel is switched off and
    // would be hidden along with it. The name is the one the thank-you states look for.
    MakeImage("Thanks", root, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 240.0f}, "helper/thanks")->SetActive(false);

    root->SetActive(true);
    return dialog;
}

// Needs to run inside the scene build. The returned pointers are dropped here because the objects
// belong to the scene.
void BuildShops() {
    RegisterStoreEntryTemplate();
    BuildShopEventSystem();
    BuildStoreScreen();
    BuildHelperDialog();
    BuildDecoShop();
    BuildParkDecorations();
}
