// A cross-promotion with a small wall, a cache folder of its own and a list
// server on 127.0.0.1 whose answers a test sets by path.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/image/image.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/crosspromo/crosspromo.h"
#include "shell/crosspromo/crosspromo_banner.h"
#include "shell/crosspromo/crosspromo_popup.h"
#include "shell/crosspromo/crosspromo_ui.h"
#include "tests/engine/support/local_http_server.h"

namespace crosspromotest {

using testnet::LocalHttpServer;

// Builds the world the cross-promotion tests run in: a temporary cache folder, an HTTP server that
// answers from a table of paths, and the object tree of a banner wall. A test fills the routes,
// calls CrossPromo::Init with MakeOptions and then steps frames with Settle. It reads the outcome
// from the banner list, the wall, the received requests and the files on disk. The list, the
// server address and the loading state are static in CrossPromo, while folder, routes and server
// belong to the fixture and outlive a Restart, so a cache written before it is found again.
inline constexpr const char* kBannerTemplate = "Test/Banner";

// A folder of its own, removed afterwards; the cache lives in "<root>/savegame/".
class TempFolder {
public:
    TempFolder() {
        root_ = (std::filesystem::temp_directory_path() / "shell-crosspromo-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so root_ holds the real name of a
        // fresh folder afterwards. An empty root_ marks failure and keeps the destructor from
        // removing anything.
        if (::mkdtemp(root_.data()) == nullptr) root_.clear();
        std::filesystem::create_directories(root_ + "/savegame");
    }
    ~TempFolder() {
        // With an error_code, remove_all reports a failed removal instead of throwing; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    [[nodiscard]] const std::string& Root() const { return root_; }
    // Ends in a slash so that a file name can be appended directly, as in Cache() + "7_b1.jpg".
    [[nodiscard]] std::string Cache() const { return root_ + "/savegame/"; }
    // Every file below the root, relative to it, sorted.
    [[nodiscard]] std::vector<std::string> AllFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            // Folders are left out, so an empty savegame folder gives an empty list.
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root_).string());
        }
        // Directory iteration has no fixed order. Sorted by text, "savegame/3_b2.jpg" comes before
        // "savegame/7_b1.jpg", and both before "savegame/crosspromo.sav".
        std::sort(files.begin(), files.end());
        return files;
    }

private:
    std::string root_;
};

// Answers by path; 404 for the rest. Every request is recorded by the server.
class Routes {
public:
    // Replaces an answer already set for the path. Answer takes the same mutex, so a route may be
    // changed while the server is running.
    void Set(const std::string& _path, LocalHttpServer::Response _response) {
        std::lock_guard lock(mutex_);
        routes_[_path] = std::move(_response);
    }
    void Text(const std::string& _path, std::string _body) {
        LocalHttpServer::Response response;
        response.body = std::move(_body);
        Set(_path, std::move(response));
    }
    // Makes a square picture with every channel at 200; four bytes a pixel give 2 * 2 * 4 = 16
    // bytes at the default size. The answer is PNG data even where the path ends in ".jpg".
    void Picture(const std::string& _path, int _size = 2) {
        engine::Image image;
        image.width = _size;
        image.height = _size;
        image.pixels.assign(static_cast<size_t>(_size * _size * 4), 200);
        const std::vector<uint8_t> png = engine::EncodePng(image);
        LocalHttpServer::Response response;
        response.contentType = "image/png";
        response.body.assign(png.begin(), png.end());
        Set(_path, std::move(response));
    }
    LocalHttpServer::Response Answer(const LocalHttpServer::Request& _request) {
        std::lock_guard lock(mutex_);
        // The lookup uses the whole request target with its query, so "/pictures/b1.png?7" and
        // "/pictures/b1.png?8" are two separate routes.
        const auto it = routes_.find(_request.target);
        if (it != routes_.end()) return it->second;
        LocalHttpServer::Response missing;
        missing.status = 404;
        missing.reason = "Not Found";
        missing.body = "<html><body>not here</body></html>";
        return missing;
    }

private:
    std::mutex mutex_;
    std::map<std::string, LocalHttpServer::Response> routes_;
};

class CrossPromoFixture : public testing::Test {
protected:
    // The handler reads routes through this, so routes must stay declared before server: members
    // are built in that order and destroyed in reverse.
    CrossPromoFixture() : server([this](const LocalHttpServer::Request& _r) { return routes.Answer(_r); }, 128) {}

    void SetUp() override { BuildScene(); }

    // The cross-promotion object with its wall, as a scene builds it.
    void BuildScene() {
        engine::RegisterPrefab(kBannerTemplate, [] {
            engine::Object* view = engine::CreateObject("Banner");
            view->AddComponent<engine::ui::RectTransform>();
            auto* banner = view->AddComponent<CrossPromoBanner>();
            view->AddComponent<engine::ui::Button>();
            banner->imgBanner = engine::CreateObject("Picture", &view->GetTransform())->AddComponent<engine::ui::Image>();
            return view;
        });
        engine::ConstructBatch([&] {
            engine::Object* root = engine::CreateObject("CrossPromo");
            promo = root->AddComponent<CrossPromo>();
            wall = root->AddComponent<CrossPromoUI>();
            promo->ui = wall;
            promo->listTimeout = 2;
            promo->pictureTimeout = 2;
            // Has to be the name registered above, since the wall knows its banner template by
            // this text alone.
            wall->bannerTemplate = kBannerTemplate;
            const auto child = [&](const char* _name, engine::Object* _parent) {
                engine::Object* object = engine::CreateObject(_name, &_parent->GetTransform());
                object->AddComponent<engine::ui::RectTransform>();
                return object;
            };
            engine::Object* news = child("News", root);
            news->AddComponent<engine::ui::Button>();
            news->SetActive(false);
            wall->objStartButton = news;
            engine::Object* badge = child("Badge", news);
            wall->objNewCounter = badge;
            wall->textNewCounter = badge->AddComponent<engine::ui::Text>();
            engine::Object* banners = child("Banners", root);
            wall->objBanners = banners;
            engine::Object* group = child("Group", banners);
            // The inactive template takes child 0 of the group, which is why tests that check the
            // order of banners count from child 1.
            child("Template", group)->SetActive(false);
            wall->bannerGroup = group;
            wall->objBtnExit = child("Exit", banners);
            wall->objBtnFacebook = child("Facebook", banners);
            engine::Object* gate = child("Gate", banners);
            auto* popup = gate->AddComponent<CrossPromoPopup>();
            popup->textCounter = child("Counter", gate)->AddComponent<engine::ui::Text>();
            wall->popup = popup;
        });
        // serverURL is static, so each new scene points it at this fixture's server again.
        CrossPromo::serverURL = server.Url("/crosspromotions/");
    }

    // Id, platform and language together decide the list address: "park", google and "de-de" lead
    // to the path ListPath("de-de") returns. Change the id or platform here and ListPath must
    // follow.
    CrossPromo::Options MakeOptions(const std::string& _language = "de-de") const {
        CrossPromo::Options options;
        options.id = "park";
        options.platform = CrossPromo::PlatformID::google;
        options.language = _language;
        options.pathSaveFile = folder.Cache() + "crosspromo.sav";
        options.urlFacebookBrowser = "https://social.example/park";
        return options;
    }

    // The list address of a language on the test server.
    static std::string ListPath(const std::string& _language) {
        return "/crosspromotions/park_" + _language + "_googleplay.txt";
    }
    // Keeps the query, so "b1.png?7" is requested as "/pictures/b1.png?7", the key its route must
    // be set under.
    std::string PictureUrl(const std::string& _file) const { return server.Url("/pictures/" + _file); }

    // Until the list and picture routines have ended and nothing is in flight.
    bool Settle() {
        return testnet::StepFramesUntil([] {
            // Both conditions must hold in the same frame: the state speaks for the routines, the
            // count for requests still on their way.
            return CrossPromo::state.get() == CrossPromo::LoadingState::upToDate && engine::WebRequest::InFlightCount() == 0;
        });
    }
    // A later start of the app: a new world over the same files.
    void Restart() {
        engine::ResetWorld();
        engine::Log::SetEcho(false);
        // Assigns new objects to promo and wall, so pointers a test took from the earlier world
        // must not be used after Restart.
        BuildScene();
    }

    // The banners CrossPromo has listed, in list order, whether or not their pictures have
    // arrived.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const CrossPromo::BannerInfo& banner : CrossPromo::banners.get()) names.push_back(banner.name);
        return names;
    }
    // The banners the wall holds. One without a usable picture is missing here while Names still
    // has it.
    [[nodiscard]] std::vector<std::string> WallNames() const {
        std::vector<std::string> names;
        for (const CrossPromoUI::uiBanner& banner : wall->banners) names.push_back(banner.name);
        return names;
    }
    // Request targets in the order received, counted from the start of the server and not from the
    // last Restart.
    [[nodiscard]] std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const LocalHttpServer::Request& request : server.Received()) targets.push_back(request.target);
        return targets;
    }

    TempFolder folder;
    Routes routes;
    LocalHttpServer server;
    CrossPromo* promo = nullptr;
    CrossPromoUI* wall = nullptr;
};

} // namespace crosspromotest
