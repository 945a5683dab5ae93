// shell/crosspromo/crosspromo.h - the list of the maker's other apps, kept up to date.
//
// CrossPromo reads the list cached on the device, fetches the current list
// for the app, its language and its store from the maker's server, keeps one
// picture file per banner beside the cache, downloads the missing ones and
// tells the wall (CrossPromoUI) which banners to show and how many are new.
// A list is taken only when its version is above the one held; a list that
// fails or is not newer sends the request on to the fallback language
// (de-de -> de -> en). All list state is class-wide; the routines run on the
// component, which keeps its object across scene loads once initialised.
//
//   CrossPromo::Options options;
//   options.id = "shelterpark"; options.platform = CrossPromo::PlatformID::google;
//   options.language = "de-de"; options.pathSaveFile = InternalPath::GetPath("crosspromo.sav");
//   CrossPromo::Init(options);
//   CrossPromo::SetState(CrossPromo::State::start);       // the wall's news button
//
// Outside data is trusted for nothing: a banner name becomes a file name only
// when it is a plain name (crosspromo_list.h) and every file path is checked
// to lie in the cache folder; picture addresses go out only over http and
// https, and banner links open only as http, https or store links. A cache
// file with a damaged header is deleted and read as absent. Every request is
// bounded in time and size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/core/routine.h"
#include "engine/gui/font.h"
#include "engine/image/texture.h"

class CrossPromoUI;

class CrossPromo : public engine::Component {
public:
    // The store the list is for.
    enum class PlatformID : int32_t {
        undef = 0,
        ios = 1,
        google = 2,
        amazon = 3,
        opera = 4,
        samsung = 5,
        windows = 6,
        windowsPhone = 7,
    };
    enum class LoadingState : int32_t {
        init = 0,
        loadingServerList = 1,
        loadingBanner = 2,
        upToDate = 3,
    };
    // What the wall shows.
    enum class State : int32_t {
        hide = 0,    // nothing
        start = 1,   // the news button
        full = 2,    // the wall
    };

    using StandardDelegate = std::function<void()>;
    using RequestFocusDelegate = std::function<void(StandardDelegate)>;   // call the argument once the game is locked
    using ReleaseFocusDelegate = std::function<void()>;

    // The configuration given to Init (the wrapper builds it).
    struct Options {
        std::string id;                             // the app's id on the server
        PlatformID platform = PlatformID::undef;
        std::string language;                       // asked for first
        std::string pathSaveFile;                   // the cache file; its folder holds the pictures
        float refreshInterval = -1.0f;              // seconds between refreshes; <= 0: none
        bool parentalMode = false;                  // links go through the parental gate
        // for the wall
        bool fadeMode = false;
        bool setCanvasOrder = false;
        int canvasOrderFull = 0;
        int canvasOrderStandard = 0;
        std::string textStartButton, textTitleBanner, textParentPopup, textParentButton;
        engine::FontRef fontStartButton, fontStartButtonCounter, fontTitleBanner;
        engine::FontRef fontParentPopup, fontParentButton, fontParentCounter;
        std::string urlFacebookBrowser, urlFacebookApp;   // the social page's web and app links
        RequestFocusDelegate requestFocusCallback;
        ReleaseFocusDelegate releaseFocusCallback;
        StandardDelegate onButtonClickCallback;
    };

    // One banner of the list.
    struct BannerInfo {
        std::string name;           // the picture's name, unique in the list
        int64_t version = 0;        // the picture's version
        std::string link;           // the store link
        std::string originalURL;    // the picture's address as the list gives it
        int index = 0;              // line in the latest list; -1 while a new list is applied and it is not in it
        bool isNew = false;         // first seen in a list from the server
    };

    // What GetBannerData gives per banner.
    struct BannerData {
        engine::TextureRef sprite;  // null when the picture cannot be read
        std::string name;
        std::string link;
        bool isNew = false;
    };

    static constexpr std::string_view kServerURL = "https://crosspromo.veskor-games.example/crosspromotions/";

    // per component
    engine::Ref<CrossPromoUI> ui;      // the wall
    float refreshCounter = 0.0f;       // seconds since the last refresh
    // request bounds (settings)
    int listTimeout = 15;                         // seconds
    int pictureTimeout = 30;                      // seconds
    size_t listMaxBytes = size_t{256} << 10;      // a list is a few lines
    size_t pictureMaxBytes = size_t{4} << 20;

    // class-wide state
    static inline engine::ClassStatic<CrossPromo*> instance{nullptr};
    static inline engine::ClassStatic<std::optional<Options>> options{std::nullopt};
    static inline engine::ClassStatic<std::vector<BannerInfo>> banners{};
    static inline engine::ClassStatic<bool> initialized{false};
    static inline engine::ClassStatic<LoadingState> state{LoadingState::init};
    static inline engine::ClassStatic<int64_t> dataVersion{0};       // of the list held
    static inline engine::ClassStatic<std::string> savePathRaw{};    // the cache's folder, ending in "/"
    // The server base; kServerURL unless a test points it elsewhere.
    static inline engine::ClassStatic<std::string> serverURL{std::string(kServerURL)};

    CrossPromo();     // becomes the instance
    ~CrossPromo() override;

    // set-up: false (error line) without an instance or options
    static bool Init(const std::optional<Options>& _options);
    [[nodiscard]] static bool parentalMode() { return options.get() && options.get()->parentalMode; }

    // banners for other screens
    // One record per banner in list order with its picture; clears every isNew.
    // None before Init.
    [[nodiscard]] static std::optional<std::vector<BannerData>> GetBannerData();
    // One banner at random from the wall: its name, picture and link ("" when none).
    static std::string LoadSingleBanner(engine::TextureRef& _picture, std::string& _link);
    [[nodiscard]] static engine::TextureRef BannerMask();
    [[nodiscard]] static engine::TextureRef BannerShadow();

    // the wall
    static void SetState(State _state);
    static void OnFacebook();   // the social page in the browser

    // addresses and names
    [[nodiscard]] static std::string GetBannerSavePath(std::string_view _name, int64_t _version);
    [[nodiscard]] static std::string GetListUrl(std::string_view _id, PlatformID _platform, std::string_view _language);
    // "de-de" -> "de", "de" -> "en", "en" / "" / none -> none.
    [[nodiscard]] static std::optional<std::string> GetFallbackLanguage(const std::optional<std::string>& _language);
    // Whether a banner link may open: http, https or a store link.
    [[nodiscard]] static bool IsOpenableLink(std::string_view _link);
    // Opens a banner link in the browser or store; any other link is refused (logged).
    static void OpenBannerLink(const std::string& _link);

    // Applies a list text: true when it was taken. Throws
    // CrossPromoFormatError for a header that is not a number.
    static bool ApplyData(std::string_view _text, bool _local);

    void Update() override;

private:
    engine::Routine LoadServerList();
    engine::Routine DownloadBanner();
    static engine::Routine WaitWhileOffline();

    // Taken or not; none when its header is not a number (logged).
    static std::optional<bool> ApplyServerData(const std::string& _text);
    static void AddBanner(const std::string& _name, int64_t _version, const std::string& _link,
                          const std::string& _url, int _index, bool _fromCache);
    static void RemoveBanner(const std::string& _name, int64_t _version);
    static void WriteSaveFile();
    static void ReadSaveFile();
    // The path when it is a file directly in the cache folder, else "" (logged).
    [[nodiscard]] static std::string CheckedPath(const std::string& _path);
};

[[nodiscard]] std::string_view PlatformName(CrossPromo::PlatformID _platform);
[[nodiscard]] std::string_view StateName(CrossPromo::State _state);
