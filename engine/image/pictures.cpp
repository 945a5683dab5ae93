/*
 * Maps a texture name to a decoded PNG on disk, trying the current language's folders before the
 * common one. Find checks its cache first, and on a miss goes through Lookup, reads the file,
 * decodes it and stores the outcome. Language, content root and cache share one state object; a
 * change of either of the first two empties the cache.
 */
#include "engine/image/pictures.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/resources.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "pictures";
constexpr std::string_view kCommon = "common";

struct PictureState {
    std::string language;
    std::string root;          // the content folder the decoded ones came from
    // By name, in the current language; a null entry is a name without a picture.
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> decoded;
};

// Built on first call, so the reset registration and callers in other static initialisers never
// meet an unconstructed state.
PictureState& State() {
    static PictureState state;
    return state;
}

const bool kResetRegistered = (RegisterReset([] { State() = PictureState{}; }), true);

// Names come from code, but a name never reaches outside the pictures.
bool IsPlainName(std::string_view name) {
    // Inner slashes pass, as in "hud/btn_play"; ".." is refused anywhere, even in "a..b".
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// The folders a name is looked for in, first match wins: "de-de", "de", "common".
std::vector<std::string> SearchFolders(const std::string& language) {
    std::vector<std::string> folders;
    if (!language.empty() && IsPlainName(language) && language.find('/') == std::string::npos) {
        folders.push_back(language);
        // "de-de" adds "de" after itself. A dash at position 0 is skipped, since it would add an
        // empty folder name.
        if (const size_t dash = language.find('-'); dash != std::string::npos && dash > 0) {
            folders.push_back(language.substr(0, dash));
        }
    }
    folders.emplace_back(kCommon);
    return folders;
}

std::string Lookup(std::string_view name) {
    if (!IsPlainName(name)) return {};
    const std::string root = Pictures::Folder();
    for (const std::string& folder : SearchFolders(State().language)) {
        std::string path = root + "/" + folder + "/" + std::string(name) + ".png";
        if (Files::Exists(path)) return path;
    }
    return {};
}

} // namespace

void Pictures::SetLanguage(std::string_view language) {
    std::string normalised(language);
    std::replace(normalised.begin(), normalised.end(), '_', '-');
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(normalised.begin(), normalised.end(), normalised.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    PictureState& s = State();
    // Setting the same language again, even spelt "de_DE" after "de-de", keeps the decoded
    // pictures.
    if (normalised == s.language) return;
    s.language = std::move(normalised);
    s.decoded.clear();
}

const std::string& Pictures::Language() { return State().language; }

std::string Pictures::Folder() { return Resources::ContentRoot() + "/" + std::string(kFolder); }

std::string Pictures::PathOf(std::string_view name) { return Lookup(name); }

std::shared_ptr<const Image> Pictures::Find(std::string_view name) {
    PictureState& s = State();
    // Another content folder has other pictures.
    if (const std::string& root = Resources::ContentRoot(); root != s.root) {
        // Callers still holding a picture keep it alive through their shared_ptr.
        s.decoded.clear();
        s.root = root;
    }
    if (auto it = s.decoded.find(name); it != s.decoded.end()) return it->second;
    std::shared_ptr<const Image> picture;
    if (const std::string path = Lookup(name); !path.empty()) {
        const std::optional<std::vector<uint8_t>> bytes = Files::ReadAllBytes(path);
        std::optional<Image> image = bytes ? DecodeImage(*bytes) : std::nullopt;
        if (image) {
            picture = std::make_shared<const Image>(std::move(*image));
        } else {
            Log::Error("Pictures: " + path + " is not a picture; '" + std::string(name) + "' is drawn without one");
        }
    }
    // Failures are stored too, as null, so a missing or damaged file is not looked up or logged
    // again until the cache is cleared.
    s.decoded.emplace(std::string(name), picture);
    return picture;
}

} // namespace engine
