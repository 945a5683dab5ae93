/*
 * Passes the browser address of the current Facebook instance to CrossPromo::OpenBannerLink, or an
 * empty link when there is no instance.
 */
#include "shell/crosspromo/facebook.h"

#include "engine/core/log.h"
#include "shell/crosspromo/crosspromo.h"

Facebook::Facebook() { instance = this; }

Facebook::~Facebook() {
    if (instance.get() == this) instance = nullptr;
}

void Facebook::Show() {
    Facebook* page = instance;
    const std::string url = page != nullptr ? page->urlBrowser : std::string();
    engine::Log::Info("Facebook: Show() - opening the social page in the browser: " + url);
    CrossPromo::OpenBannerLink(url);
}
