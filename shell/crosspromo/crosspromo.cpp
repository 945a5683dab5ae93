/*
 * Keeps a versioned banner list in class-wide state, on disk and on the wall. Init applies the
 * cached list and then starts LoadServerList; both texts pass through ApplyData, which merges the
 * entries by name, drops the banners that are gone and rewrites the cache. A list taken from the
 * server starts DownloadBanner, which fetches the picture files that are not on disk yet. The
 * shared loading state ties this together, as Update starts a refresh only from upToDate. Init has
 * to come first, because the list code reads the options and the cache folder it sets.
 */
#include "shell/crosspromo/crosspromo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/image/image.h"
#include "engine/net/reachability.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "shell/crosspromo/crosspromo_list.h"
#include "shell/crosspromo/crosspromo_ui.h"

namespace {

constexpr float kOfflineWait = 2.0f;     // seconds between reachability tests
constexpr int kMaxListAttempts = 9999;
constexpr int kMaxPictureTries = 10;

bool IsOffline() { return engine::Network::InternetReachability() == engine::Reachability::NotReachable; }

bool HasScheme(std::string_view _link, std::string_view _scheme) {
    if (_link.size() <= _scheme.size()) return false;
    for (size_t i = 0; i < _scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(_link[i])) != _scheme[i]) return false;
    }
    return true;
}

bool IsWebAddress(std::string_view _url) { return HasScheme(_url, "http://") || HasScheme(_url, "https://"); }

// Lets the static methods reach the wall, which belongs to the component. The result is null
// without an instance or an assigned wall, so callers test it.
CrossPromoUI* Wall() {
    CrossPromo* promo = CrossPromo::instance;
    return promo != nullptr ? promo->ui.Get() : nullptr;
}

} // namespace

std::string_view PlatformName(CrossPromo::PlatformID _platform) {
    switch (_platform) {
        case CrossPromo::PlatformID::undef: return "undef";
        case CrossPromo::PlatformID::ios: return "ios";
        case CrossPromo::PlatformID::google: return "google";
        case CrossPromo::PlatformID::amazon: return "amazon";
        case CrossPromo::PlatformID::opera: return "opera";
        case CrossPromo::PlatformID::samsung: return "samsung";
        case CrossPromo::PlatformID::windows: return "windows";
        case CrossPromo::PlatformID::windowsPhone: return "windowsPhone";
    }
    return "undefined";
}

std::string_view StateName(CrossPromo::State _state) {
    switch (_state) {
        case CrossPromo::State::hide: return "hide";
        case CrossPromo::State::start: return "start";
        case CrossPromo::State::full: return "full";
    }
    return "undefined";
}

// --- lifecycle ------------------------------------------------------------------

CrossPromo::CrossPromo() { instance = this; }

CrossPromo::~CrossPromo() {
    // A component constructed later has already replaced the instance; destroying the older one
    // must not clear the newer.
    if (instance.get() == this) instance = nullptr;
}

bool CrossPromo::Init(const std::optional<Options>& _options) {
    CrossPromo* promo = instance;
    if (promo == nullptr) {
        engine::Log::Error("CrossPromo - Init(): not instantiated!");
        return false;
    }
    if (!_options) {
        engine::Log::Error("CrossPromo - Init(): empty options!");
        return false;
    }
    engine::DontDestroyOnLoad(&promo->GetTransform().Root().GetObject());
    promo->GetObject().SetActive(true);
    options = _options;
    banners.get().clear();
    engine::Log::Info("CrossPromo - Init()!");
    state = LoadingState::init;
    // With the held version back at 0, a cached list of version 1 or above passes the version test
    // in ApplyData.
    dataVersion = 0;
    const std::string& saveFile = _options->pathSaveFile;
    const size_t slash = saveFile.rfind('/');
    // Keeps the slash: "data/crosspromo.sav" gives "data/", and a bare file name gives "". It must
    // be set before ReadSaveFile, since applying a list builds and checks picture paths from it.
    savePathRaw = slash == std::string::npos ? std::string() : saveFile.substr(0, slash + 1);

    // The wall gets its options before the cache is read, because ReadSaveFile already adds
    // banners to it.
    if (CrossPromoUI* wall = promo->ui.Get()) wall->Init(*options.get());
    ReadSaveFile();
    // A repeated Init would otherwise leave an earlier list or picture routine running beside the
    // new one.
    promo->StopAllRoutines();
    promo->StartRoutine(promo->LoadServerList());
    initialized = true;
    return true;
}

void CrossPromo::ReadSaveFile() {
    const std::string& saveFile = options.get()->pathSaveFile;
    // No configured path or no file yet is a normal start: the list stays empty until the server
    // answers.
    if (saveFile.empty() || !engine::Files::Exists(saveFile)) return;
    const std::optional<std::string> text = engine::Files::ReadUtf16Text(saveFile);
    if (!text) return;
    try {
        ApplyData(*text, true);
    } catch (const CrossPromoFormatError& error) {
        // Read as absent; left in place it would end every later start the same way.
        engine::Log::Warning(std::string(error.what()) + ", cache deleted: " + saveFile);
        engine::Files::Delete(saveFile);
    }
}

void CrossPromo::Update() {
    // Time counts only while upToDate, so loading time is not part of the interval. With an
    // interval of 300 the reload starts on the first frame that takes the sum above 300 seconds.
    if (state != LoadingState::upToDate || !options.get() || options.get()->refreshInterval <= 0.0f) return;
    refreshCounter += engine::Time::DeltaTime();
    if (refreshCounter > options.get()->refreshInterval) {
        refreshCounter = 0.0f;
        StartRoutine(LoadServerList());
    }
}

// --- addresses and names ----------------------------------------------------------

std::string CrossPromo::GetBannerSavePath(std::string_view _name, int64_t _version) {
    // The version is part of the file name: folder "data/", version 3 and "puzzle.png" give
    // "data/3_puzzle.png". A raised version therefore names a file that does not exist yet, which
    // makes DownloadBanner fetch it.
    return savePathRaw.get() + std::to_string(_version) + "_" + std::string(_name);
}

std::string CrossPromo::GetListUrl(std::string_view _id, PlatformID _platform, std::string_view _language) {
    std::string_view suffix;
    switch (_platform) {
        case PlatformID::undef: return {};
        case PlatformID::ios: suffix = "_apple_appstore.txt"; break;
        case PlatformID::google: suffix = "_googleplay.txt"; break;
        case PlatformID::amazon: suffix = "_amazon_app_store.txt"; break;
        case PlatformID::opera: suffix = "_opera.txt"; break;
        case PlatformID::samsung: suffix = "_samsung.txt"; break;
        case PlatformID::windows: suffix = "_windows.txt"; break;
        case PlatformID::windowsPhone: suffix = "_windows_phone.txt"; break;
        default: return {};
    }
    // No separator is added after the base, so serverURL must end in "/". Id "samplegame",
    // language "de-de" and google give "samplegame_de-de_googleplay.txt" behind it.
    return serverURL.get() + std::string(_id) + "_" + std::string(_language) + std::string(suffix);
}

std::optional<std::string> CrossPromo::GetFallbackLanguage(const std::optional<std::string>& _language) {
    std::optional<std::string> result;
    if (_language && !_language->empty() && *_language != "en") {
        const size_t dash = _language->find('-');
        // Cuts at the first dash, so "zh-hant-tw" becomes "zh" in one step.
        result = dash == std::string::npos ? std::string("en") : _language->substr(0, dash);
    }
    engine::Log::Info("CrossPromo: GetFallbackLanguage(" + _language.value_or("") + "): " + result.value_or(""));
    return result;
}

bool CrossPromo::IsOpenableLink(std::string_view _link) {
    return IsWebAddress(_link) || HasScheme(_link, "market://") || HasScheme(_link, "amzn://") ||
           HasScheme(_link, "itms-apps://") || HasScheme(_link, "samsungapps://") || HasScheme(_link, "ms-windows-store://");
}

void CrossPromo::OpenBannerLink(const std::string& _link) {
    if (!IsOpenableLink(_link)) {
        engine::Log::Warning("CrossPromo: refused to open a link that is not http, https or a store link: " + _link);
        return;
    }
    engine::Device::OpenUrl(_link);
}

std::string CrossPromo::CheckedPath(const std::string& _path) {
    const std::string& folder = savePathRaw.get();
    // The min keeps substr from throwing when the path is shorter than the folder; the prefix
    // comparison below then refuses that path.
    const std::string_view file = std::string_view(_path).substr(std::min(folder.size(), _path.size()));
    if (_path.compare(0, folder.size(), folder) != 0 || !engine::Paths::IsSafeFileName(file)) {
        engine::Log::Warning("CrossPromo: refused a path outside the cache folder: " + _path);
        return {};
    }
    return _path;
}

// --- applying a list ---------------------------------------------------------------

bool CrossPromo::ApplyData(std::string_view _text, bool _local) {
    const CrossPromoList list = ReadCrossPromoList(_text, _local ? "local" : "server");
    if (list.status != CrossPromoList::Status::ok) return false;
    // Up to here nothing held has changed, so a refused list leaves banners, files and wall as
    // they were. An equal version is refused too: with 7 held, 7 is dropped and 8 is taken.
    if (list.version <= dataVersion) return false;
    if (_local && !list.hasLanguage) engine::Log::Warning("CrossPromo: language missing in savefile!");

    // Marks every held banner as absent; AddBanner overwrites the mark for names in the new list.
    // With A, B and C held and a list of C and A, only B still has -1 and is removed below.
    for (BannerInfo& banner : banners.get()) banner.index = -1;
    for (const CrossPromoListEntry& entry : list.banners) {
        AddBanner(entry.name, entry.version, entry.link, entry.url, entry.index, entry.fromCache);
    }
    // From the last to the first, so removing keeps the rest in place.
    for (size_t i = banners.get().size(); i-- > 0;) {
        if (i >= banners.get().size()) continue;
        const BannerInfo& banner = banners.get()[i];
        // The name is copied so that the argument does not point into the vector the call erases
        // from.
        if (banner.index == -1) RemoveBanner(std::string(banner.name), banner.version);
    }
    dataVersion = list.version;

    std::vector<BannerInfo>& held = banners.get();
    const int numNew = static_cast<int>(std::count_if(held.begin(), held.end(), [](const BannerInfo& _b) { return _b.isNew; }));
    // New and replaced banners were appended at the end, so the list order has to be restored
    // here.
    std::stable_sort(held.begin(), held.end(), [](const BannerInfo& _a, const BannerInfo& _b) { return _a.index < _b.index; });
    if (CrossPromoUI* wall = Wall()) wall->SetNumNew(numNew);
    // Comes last because the file takes its version from dataVersion and its line order from the
    // sorted vector.
    WriteSaveFile();
    return true;
}

void CrossPromo::AddBanner(const std::string& _name, int64_t _version, const std::string& _link,
                           const std::string& _url, int _index, bool _fromCache) {
    std::vector<BannerInfo>& held = banners.get();
    // Stays true only for a name not held before that comes from the server. A raised version of a
    // held banner counts as known, and so does an unchanged one.
    bool isNew = !_fromCache;
    const auto same = std::find_if(held.begin(), held.end(), [&](const BannerInfo& _b) { return _b.name == _name; });
    if (same != held.end()) {
        if (same->version < _version) {
            // Drops the old picture file and the record; the iterator is invalid from here on, and
            // the new version is appended below like a new banner.
            RemoveBanner(_name, same->version);
            isNew = false;
        } else {
            // The held version is equal or higher, so the record keeps its version, picture
            // address and file; only its place and link follow the new list.
            same->index = _index;
            same->link = _link;
            same->isNew = false;
            if (CrossPromoUI* wall = Wall()) wall->SetIndex(_name, _index, _link);
            return;
        }
    }
    held.push_back({_name, _version, _link, _url, _index, isNew});
    if (CrossPromoUI* wall = Wall()) {
        const std::string path = CheckedPath(GetBannerSavePath(_name, _version));
        // The picture file may not exist yet at this point; DownloadBanner calls the wall again
        // with the same path once it has written it. The record is held even if the path is
        // refused.
        if (!path.empty()) wall->AddBanner(_name, _link, path, _index);
    }
}

void CrossPromo::RemoveBanner(const std::string& _name, int64_t _version) {
    if (CrossPromoUI* wall = Wall()) wall->RemoveBanner(_name);
    // The caller passes the version of the held record, not the new one, because the version
    // decides which file is deleted.
    const std::string path = CheckedPath(GetBannerSavePath(_name, _version));
    if (!path.empty() && engine::Files::Exists(path)) engine::Files::Delete(path);
    std::vector<BannerInfo>& held = banners.get();
    const auto first = std::find_if(held.begin(), held.end(), [&](const BannerInfo& _b) { return _b.name == _name; });
    if (first != held.end()) held.erase(first);
}

void CrossPromo::WriteSaveFile() {
    const std::string& saveFile = options.get()->pathSaveFile;
    if (saveFile.empty()) return;
    // The first line is version and language, then one line per banner, such as
    // "link|address|puzzle.png|3". The index and isNew are not written.
    std::string text = std::to_string(dataVersion.get()) + "|" + options.get()->language + "\n";
    for (const BannerInfo& banner : banners.get()) {
        text += banner.link + "|" + banner.originalURL + "|" + banner.name + "|" + std::to_string(banner.version) + "\n";
    }
    // Written to a temporary file and renamed: a crash leaves the old cache whole.
    if (!engine::Files::WriteUtf16Text(saveFile, text)) engine::Log::Warning("CrossPromo: cannot write " + saveFile);
}

// --- routines -----------------------------------------------------------------------

std::optional<bool> CrossPromo::ApplyServerData(const std::string& _text) {
    try {
        // False means not taken and sends LoadServerList on to the next language, while none makes
        // it stop.
        return ApplyData(_text, false);
    } catch (const CrossPromoFormatError& error) {
        engine::Log::Warning(error.what());
        return std::nullopt;
    }
}

engine::Routine CrossPromo::WaitWhileOffline() {
    while (IsOffline()) co_await engine::Seconds{kOfflineWait};
}

engine::Routine CrossPromo::LoadServerList() {
    state = LoadingState::loadingServerList;
    engine::Log::Info("CrossPromo: LoadServerList");
    // A copy, so falling back changes only this run and the next refresh starts again from the
    // configured language.
    std::optional<std::string> language = options.get()->language;
    for (int attempts = 0;;) {
        co_await WaitWhileOffline();
        auto request = engine::WebRequest::Get(GetListUrl(options.get()->id, options.get()->platform, *language));
        request->timeout = listTimeout;
        request->maxBytes = listMaxBytes;
        co_await request->Send();
        bool taken = false;
        // A failed request leaves taken false and is handled like a list that is not newer.
        if (!request->HasError()) {
            const std::optional<bool> applied = ApplyServerData(request->Text());
            // A header that is not a number ends the routine; the held list stays.
            if (!applied) co_return;
            taken = *applied;
        }
        if (taken) {
            state = LoadingState::upToDate;
            StartRoutine(DownloadBanner());
            co_return;
        }
        // The chain is short: "de-de" asks for de-de, de and en, then gets none. That ends in
        // upToDate, so Update can try again after the interval.
        language = GetFallbackLanguage(language);
        if (!language || language->empty()) {
            state = LoadingState::upToDate;
            co_return;
        }
        if (++attempts >= kMaxListAttempts) co_return;
    }
}

engine::Routine CrossPromo::DownloadBanner() {
    state = LoadingState::loadingBanner;
    engine::Log::Info("CrossPromo: DownloadBanner");
    // Walks by index because the vector can change while the routine is suspended, which would
    // invalidate an iterator.
    for (size_t i = 0; i < banners.get().size(); ++i) {
        co_await WaitWhileOffline();
        // The list may have shrunk during the wait.
        if (i >= banners.get().size()) break;
        // Copied rather than referenced, as the record must outlive the waits and requests below.
        const BannerInfo banner = banners.get()[i];
        const std::string path = CheckedPath(GetBannerSavePath(banner.name, banner.version));
        // A file with this name and version is already the right picture, so only missing ones
        // cost a request.
        if (path.empty() || engine::Files::Exists(path)) continue;
        if (!IsWebAddress(banner.originalURL)) {
            engine::Log::Warning("CrossPromo: banner picture address is not http or https: " + banner.originalURL);
            continue;
        }
        // A failed request, a missing picture, a failed encoding and a failed write each use up
        // one try. After ten the routine moves on to the next banner.
        for (int tries = 0; tries < kMaxPictureTries; ++tries) {
            co_await WaitWhileOffline();
            auto request = engine::WebRequest::GetImage(banner.originalURL);
            request->timeout = pictureTimeout;
            request->maxBytes = pictureMaxBytes;
            co_await request->Send();
            const engine::Image* picture = request->ReceivedImage();
            if (request->HasError() || picture == nullptr) continue;
            // The received image is encoded again, so the cache holds PNG data whatever format the
            // server sent.
            const std::vector<uint8_t> png = engine::EncodePng(*picture);
            if (png.empty() || !engine::Files::WriteAllBytes(path, png)) continue;
            if (CrossPromoUI* wall = ui.Get()) wall->AddBanner(banner.name, banner.link, path, banner.index);
            break;
        }
    }
    state = LoadingState::upToDate;
}

// --- for other screens ----------------------------------------------------------------

std::optional<std::vector<CrossPromo::BannerData>> CrossPromo::GetBannerData() {
    if (!initialized) return std::nullopt;
    std::vector<BannerData> data;
    CrossPromoUI* wall = Wall();
    for (BannerInfo& banner : banners.get()) {
        // Copies isNew before it is cleared below, so a banner is reported as new to one call
        // only.
        BannerData record{nullptr, banner.name, banner.link, banner.isNew};
        const std::string path = CheckedPath(GetBannerSavePath(banner.name, banner.version));
        if (wall != nullptr && !path.empty()) wall->LoadSprite(record.sprite, path);
        banner.isNew = false;
        data.push_back(std::move(record));
    }
    return data;
}

std::string CrossPromo::LoadSingleBanner(engine::TextureRef& _picture, std::string& _link) {
    if (!initialized) {
        engine::Log::Warning("CrossPromo: LoadSingleBanner() - CrossPromo not initialized!");
        return {};
    }
    CrossPromoUI* wall = Wall();
    // Without a wall the result is "" and both output arguments stay untouched.
    return wall != nullptr ? wall->LoadSingleBanner(_picture, _link) : std::string();
}

engine::TextureRef CrossPromo::BannerMask() {
    CrossPromoUI* wall = Wall();
    return wall != nullptr ? wall->mask : nullptr;
}

engine::TextureRef CrossPromo::BannerShadow() {
    CrossPromoUI* wall = Wall();
    return wall != nullptr ? wall->shadow : nullptr;
}

void CrossPromo::SetState(State _state) {
    // Before Init the request is dropped with a warning; after it, a missing wall is passed over
    // silently.
    if (!initialized) {
        engine::Log::Warning("CrossPromo: SetState() - CrossPromo not initialized!");
        return;
    }
    if (CrossPromoUI* wall = Wall()) wall->SetState(_state);
}

void CrossPromo::OnFacebook() {
    // Without options the address is empty, which OpenBannerLink refuses like any link without an
    // accepted scheme.
    const std::string url = options.get() ? options.get()->urlFacebookBrowser : std::string();
    engine::Log::Info("CrossPromo: OnFacebook() - opening the social page in the browser: " + url);
    OpenBannerLink(url);
}
