/*
 * Drives a news button and a wall of banner views through one state value. SetState switches what
 * is visible and loads or frees the pictures, OnClick routes taps from the buttons and views, and
 * Update runs the tap lock, the back key and the button's slide in fade mode. Each banner lives
 * twice, as a record in banners and as a view in the scene, and the two must be kept in step. Init
 * should run first, since it copies the options that the other methods consult.
 */
#include "shell/crosspromo/crosspromo_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/image/image.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "shell/crosspromo/crosspromo_banner.h"
#include "shell/crosspromo/crosspromo_popup.h"
#include "shell/popups/ui_place.h"

namespace {

void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (engine::Object* object = _object.Get()) object->SetActive(_shown);
}

} // namespace

// --- set-up and state ------------------------------------------------------------------

void CrossPromoUI::Init(const CrossPromo::Options& _options) {
    SetShown(objStartButton, false);
    SetShown(objBanners, false);
    if (CrossPromoPopup* gate = popup.Get()) {
        gate->GetObject().SetActive(false);
        gate->Init(_options);
    }
    if (engine::ui::Text* text = textStartButton.Get()) {
        text->text = _options.textStartButton;
        text->font = _options.fontStartButton;
    }
    if (engine::ui::Text* text = textNewCounter.Get()) text->font = _options.fontStartButtonCounter;
    if (engine::ui::Text* text = textTitleBanner.Get()) {
        text->text = _options.textTitleBanner;
        text->font = _options.fontTitleBanner;
    }
    options = _options;
    setCanvasOrder = _options.setCanvasOrder;
    canvasOrderFull = _options.canvasOrderFull;
    canvasOrderStandard = _options.canvasOrderStandard;
    SetNumNew(0);
    // Update slides the button relative to this position, so it has to be read while the button is
    // still at its resting place.
    if (engine::Object* button = objStartButton.Get()) posStartButton = GetUiPosition(*button);
}

void CrossPromoUI::SetNumNew(int _count) {
    SetShown(objNewCounter, _count > 0);
    if (engine::ui::Text* text = textNewCounter.Get()) text->text = std::to_string(_count);
}

void CrossPromoUI::SetState(CrossPromo::State _state) {
    if (engine::ui::Canvas* canvas = canvasSetOrder.Get(); setCanvasOrder && canvas != nullptr) {
        canvas->sortingOrder = _state == CrossPromo::State::full ? canvasOrderFull : canvasOrderStandard;
    }
    // Must run before state is overwritten, because it compares the old state with the new one. In
    // fade mode the pictures stay loaded.
    if (state == CrossPromo::State::full && _state != CrossPromo::State::full && !options.fadeMode) UnloadPictures();
    state = _state;
    if (_state == CrossPromo::State::start) {
        SetShown(objStartButton, true);
    } else if (!options.fadeMode) {
        // In fade mode the button stays active here; Update slides it out and then deactivates it.
        SetShown(objStartButton, false);
    }
    SetShown(objBanners, _state == CrossPromo::State::full);
    if (_state == CrossPromo::State::full) {
        LoadPictures();
        // Restarted on each call with full, even when the wall was already open.
        lockCounter = lockDuration;
    }
}

// A wall without a gate counts as having none shown, so exit and banner taps still work there.
bool CrossPromoUI::GateShown() const {
    const CrossPromoPopup* gate = popup.Get();
    return gate != nullptr && gate->IsActive();
}

// --- taps ----------------------------------------------------------------------------------

void CrossPromoUI::OnClick(engine::Object* _obj) {
    const bool full = state == CrossPromo::State::full;
    // The null test matters because an unset reference also gives null, and the two would compare
    // equal.
    if (_obj != nullptr && _obj == objStartButton.Get()) {
        if (state == CrossPromo::State::start) {
            // The callback may keep this function and run it later, when the wall may be gone; the
            // reference then gives null and nothing happens.
            engine::Ref<CrossPromoUI> self = this;
            const auto openWall = [self] {
                if (CrossPromoUI* wall = self.Get()) wall->SetState(CrossPromo::State::full);
            };
            if (options.requestFocusCallback) {
                // With a focus callback the state changes only when the callback runs openWall;
                // without one the wall opens at once.
                options.requestFocusCallback(openWall);
            } else {
                openWall();
            }
        }
    } else if (_obj != nullptr && _obj == objBtnExit.Get()) {
        if (full && !GateShown()) Exit();
    } else if (_obj != nullptr && _obj == objBtnFacebook.Get()) {
        if (full && !GateShown()) {
            selectedLink.clear();
            if (options.parentalMode && popup) {
                popup->Show("");
            } else {
                CrossPromo::OnFacebook();
            }
        }
    } else if (full && !GateShown() && lockCounter <= 0.0f && _obj != nullptr) {
        if (const auto* view = _obj->GetComponent<CrossPromoBanner>()) {
            selectedLink = view->link;
            if (options.parentalMode && popup) {
                popup->Show(selectedLink);
            } else if (selectedLink.empty()) {
                CrossPromo::OnFacebook();
            } else {
                CrossPromo::OpenBannerLink(selectedLink);
            }
        }
    }
    // Reached on each click, including those the branches above ignored.
    if (options.onButtonClickCallback) options.onButtonClickCallback();
}

void CrossPromoUI::Exit() {
    // The callback runs first, while state is still full; the switch to start comes after it.
    if (options.releaseFocusCallback) options.releaseFocusCallback();
    SetState(CrossPromo::State::start);
}

void CrossPromoUI::Update() {
    const float dt = engine::Time::DeltaTime();
    if (state == CrossPromo::State::full) {
        if (lockCounter > 0.0f) lockCounter -= dt;
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
            if (GateShown()) {
                // popup needs no check here, since GateShown is true only when a gate exists.
                // Leaving the wall then takes a second key press.
                popup->Close();
            } else {
                Exit();
            }
        }
    }
    if (!options.fadeMode) return;
    engine::Object* button = objStartButton.Get();
    if (button == nullptr) return;
    if (state == CrossPromo::State::start) {
        if (counterStartButton < timeFadeStartButton) {
            counterStartButton = std::min(counterStartButton + dt, timeFadeStartButton);
            // The counter runs from 0 to 0.5 seconds, so the offset goes from -200 through -100 at
            // 0.25 to 0, the resting position.
            SetUiPosition(*button, posStartButton + glm::vec3(0.0f, -200.0f + 400.0f * counterStartButton, 0.0f));
        }
    } else if (button->ActiveSelf()) {
        counterStartButton = std::max(counterStartButton - dt, 0.0f);
        SetUiPosition(*button, posStartButton + glm::vec3(0.0f, -200.0f + 400.0f * counterStartButton, 0.0f));
        if (counterStartButton <= 0.0f) button->SetActive(false);
    }
}

// --- banner views ---------------------------------------------------------------------------

bool CrossPromoUI::AddBanner(const std::string& _name, const std::string& _link, const std::string& _path, int _index) {
    // Checked before anything is created, so a missing picture file leaves neither a view nor a
    // record behind.
    if (!engine::Files::Exists(_path)) return false;
    engine::Object* group = bannerGroup.Get();
    engine::Object* view = engine::Instantiate(bannerTemplate, group != nullptr ? &group->GetTransform() : nullptr);
    if (view == nullptr) return false;
    auto* banner = view->GetComponent<CrossPromoBanner>();
    if (banner != nullptr) banner->link = _link;
    view->SetActive(true);
    view->SetName(_name);
    view->GetTransform().SetSiblingIndex(_index);
    if (auto* button = view->GetComponent<engine::ui::Button>()) {
        engine::Ref<CrossPromoUI> self = this;
        engine::Ref<engine::Object> target = view;
        // Captures references rather than raw pointers, since the wall or the view may be
        // destroyed before a tap arrives.
        button->onClick.AddListener([self, target] {
            if (CrossPromoUI* wall = self.Get()) wall->OnClick(target.Get());
        });
    }
    banners.push_back({_name, _path, _link, view, banner, nullptr, false});
    // SetState loads pictures only when it is called with full, so a banner added to an open wall
    // has to be loaded here.
    if (state == CrossPromo::State::full) LoadPictures();
    return true;
}

// Acts on the first record with this name and ignores an unknown one. The view is destroyed before
// the erase, because the record holds the reference to it.
void CrossPromoUI::RemoveBanner(const std::string& _name) {
    const auto it = std::find_if(banners.begin(), banners.end(), [&](const uiBanner& _b) { return _b.name == _name; });
    if (it == banners.end()) return;
    if (engine::Object* view = it->obj.Get()) engine::Destroy(view);
    banners.erase(it);
}

// The link is written to both copies: OnClick reads the view's, LoadSingleBanner the record's.
void CrossPromoUI::SetIndex(const std::string& _name, int _index, const std::string& _link) {
    const auto it = std::find_if(banners.begin(), banners.end(), [&](const uiBanner& _b) { return _b.name == _name; });
    if (it == banners.end()) return;
    it->link = _link;
    if (CrossPromoBanner* view = it->banner.Get()) view->link = _link;
    if (engine::Object* view = it->obj.Get()) view->GetTransform().SetSiblingIndex(_index);
}

void CrossPromoUI::LoadPictures() {
    for (uiBanner& record : banners) {
        if (record.loaded) continue;
        record.picture = nullptr;
        LoadSprite(record.picture, record.path);
        if (CrossPromoBanner* view = record.banner.Get()) {
            if (engine::ui::Image* image = view->imgBanner.Get()) image->sprite = record.picture ? record.picture->name : "";
        }
        // Set even when the file could not be read or decoded, so a failed picture is not tried
        // again until UnloadPictures clears the flag.
        record.loaded = true;
    }
}

void CrossPromoUI::UnloadPictures() {
    for (uiBanner& record : banners) {
        record.picture = nullptr;
        if (CrossPromoBanner* view = record.banner.Get()) {
            if (engine::ui::Image* image = view->imgBanner.Get()) image->sprite.clear();
        }
        record.loaded = false;
    }
    // Comes last, after the records have dropped their references, so that these textures can
    // count as unused.
    engine::UnloadUnusedTextures();
}

// Loads the picture for the caller without touching the record, so it works with the wall closed
// as well. With no banners both parameters stay as they were; if loading fails, _picture is null
// but the name and link are still given.
std::string CrossPromoUI::LoadSingleBanner(engine::TextureRef& _picture, std::string& _link) {
    if (banners.empty()) return {};
    const uiBanner& record = banners[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(banners.size())))];
    _link = record.link;
    _picture = nullptr;
    LoadSprite(_picture, record.path);
    return record.name;
}

// Writes _picture only after reading, decoding and texture creation have all succeeded. On failure
// the old value remains, which is why callers set it to null beforehand.
bool CrossPromoUI::LoadSprite(engine::TextureRef& _picture, const std::string& _path) {
    const std::optional<std::vector<uint8_t>> bytes = engine::Files::ReadAllBytes(_path);
    if (!bytes) return false;
    std::optional<engine::Image> image = engine::DecodeImage(*bytes);
    if (!image) return false;
    engine::TextureRef texture = engine::LoadTexture(_path, std::move(*image));
    if (!texture) return false;
    _picture = std::move(texture);
    return true;
}
