// shell/crosspromo/crosspromo_ui.h - the wall of banners and its news button.
//
// In start the news button shows (with a badge counting new banners); a tap
// asks the game to lock itself (the wrapper's focus operations) and opens the
// wall (full). On the wall a banner tap opens its store link and the social
// button the product's social page - through the parental gate when the
// parental mode is on. Banner taps are ignored for lockDuration seconds after
// the wall opens. The exit button or the back key closes the wall (the back
// key closes an open gate first). Pictures are in memory only while the wall
// is open. CrossPromo (crosspromo.h) feeds the banners.
//
//   wall->Init(options);
//   wall->AddBanner("b1.jpg", link, CrossPromo::GetBannerSavePath("b1.jpg", 7), 1);
//   wall->SetState(CrossPromo::State::full);
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/image/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "shell/crosspromo/crosspromo.h"

class CrossPromoBanner;
class CrossPromoPopup;

class CrossPromoUI : public engine::Component {
public:
    // The wall's record of one shown banner.
    struct uiBanner {
        std::string name;
        std::string path;                      // the picture file
        std::string link;
        engine::Ref<engine::Object> obj;       // the view
        engine::Ref<CrossPromoBanner> banner;
        engine::TextureRef picture;            // while loaded
        bool loaded = false;
    };

    static constexpr float timeFadeStartButton = 0.5f;

    // scene settings
    engine::Ref<engine::ui::Text> textStartButton;
    engine::Ref<engine::ui::Text> textTitleBanner;
    engine::Ref<engine::ui::Text> textNewCounter;
    engine::TextureRef mask;                   // offered to other screens (CrossPromo::BannerMask)
    engine::TextureRef shadow;
    engine::Ref<engine::Object> objStartButton;    // the news button
    engine::Ref<engine::Object> objBanners;        // the wall
    engine::Ref<engine::Object> objNewCounter;     // the badge
    engine::Ref<CrossPromoPopup> popup;            // the parental gate
    engine::Ref<engine::ui::Canvas> canvasSetOrder;
    engine::Ref<engine::Object> objBtnFacebook;
    engine::Ref<engine::Object> objBtnExit;
    engine::Ref<engine::Object> bannerGroup;       // parent of the banner views
    std::string bannerTemplate;                    // template of a banner view

    // state
    CrossPromo::Options options;
    bool setCanvasOrder = false;
    int canvasOrderFull = 2;
    int canvasOrderStandard = 0;
    std::vector<uiBanner> banners;
    CrossPromo::State state = CrossPromo::State::hide;
    std::string selectedLink;
    float lockDuration = 0.7f;                 // seconds banner taps wait after opening
    float lockCounter = 0.0f;
    float counterStartButton = 0.0f;
    glm::vec3 posStartButton{0.0f};

    // set-up and state
    void Init(const CrossPromo::Options& _options);
    void SetState(CrossPromo::State _state);
    void SetNumNew(int _count);                // the badge
    void Lock(bool /*_lock*/) {}               // does nothing

    // Bound to the news, exit and social buttons and every banner view.
    void OnClick(engine::Object* _obj);

    // banner views, fed by CrossPromo
    // Shows the banner when its picture file exists (false otherwise).
    bool AddBanner(const std::string& _name, const std::string& _link, const std::string& _path, int _index);
    void RemoveBanner(const std::string& _name);
    void SetIndex(const std::string& _name, int _index, const std::string& _link);
    // One banner at random: its name, with its picture and link ("" when none).
    std::string LoadSingleBanner(engine::TextureRef& _picture, std::string& _link);
    // The picture in the file; false when it cannot be read or decoded.
    bool LoadSprite(engine::TextureRef& _picture, const std::string& _path);

    void Update() override;

private:
    void Exit();
    void LoadPictures();
    void UnloadPictures();
    [[nodiscard]] bool GateShown() const;
};
