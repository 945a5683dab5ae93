// shell/crosspromo/facebook.h - opens the product's social page.
//
// Show writes an information line and opens the page's web link in the
// browser. Nothing in the game calls it; the wall opens the page itself.
//
//   Facebook::Show();
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/reset.h"

class Facebook : public engine::Component {
public:
    // scene settings
    std::string urlApp;
    std::string urlBrowser;

    static inline engine::ClassStatic<Facebook*> instance{nullptr};

    Facebook();
    ~Facebook() override;

    static void Show();
};
