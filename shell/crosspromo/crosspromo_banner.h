// shell/crosspromo/crosspromo_banner.h - one banner's view on the wall.
//
// Holds the view's two images and the banner's store link; the wall fills
// them and reacts to taps on the view (CrossPromoUI::OnClick).
//
//   banner->imgBanner->sprite = picture->name;
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"

class CrossPromoBanner : public engine::Component {
public:
    engine::Ref<engine::ui::Image> imgBg;        // background
    engine::Ref<engine::ui::Image> imgBanner;    // the picture
    std::string link;                            // the store link
};
