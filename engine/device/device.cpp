/*
 * Answers questions about the device from one shared state whose setters overwrite single fields.
 * An empty locale or folder, or a memory size of zero or less, means "ask the machine":
 * environment variables, the persistent data path or /proc/meminfo are then consulted, with fixed
 * fallbacks for locale and memory. Opened links are recorded first, and only then, if enabled and
 * of an accepted scheme, passed to a separate process.
 */
#include "engine/device/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/storage/files.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kFallbackLocale = "en-US";
constexpr int kFallbackMemoryMB = 2048;

// The initial values here are also what a reset restores, since it assigns a fresh DeviceState.
struct DeviceState {
    std::string locale;            // "" = the environment's
    int systemMemoryMB = 0;        // 0 = the machine's
    std::string model = "Linux PC";
    std::string graphicsDeviceType = "Null";
    int sdkLevel = 29;
    bool activityIndicator = false;
    std::string filesDirectory;    // "" = the default
    std::vector<std::string> openedUrls;
    bool desktopOpener = false;
};

DeviceState& State() {
    static DeviceState state;
    static const bool registered = (RegisterReset([] { state = DeviceState{}; }), true);
    (void)registered;
    return state;
}

// The first of the variables POSIX consults for messages that is set and not empty.
std::string_view EnvironmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty text counts as unset, so LC_ALL="" still lets LANG decide.
        // The view points into the environment's own storage; ToLanguageTag builds its own string
        // from it.
        if (value != nullptr && value[0] != '\0') return value;
    }
    return {};
}

// True for an empty text, so callers check the length as well. The cast matters because the ctype
// functions are undefined for negative char values other than EOF.
bool AllOf(std::string_view text, int (*test)(int)) {
    for (char c : text) {
        if (!test(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// "de_DE.UTF-8@euro" -> "de-DE"; anything that is not language[_REGION] -> "en-US".
std::string ToLanguageTag(std::string_view posix) {
    posix = posix.substr(0, posix.find_first_of(".@"));
    // Needed for "POSIX", whose five letters would otherwise pass as a language.
    if (posix == "C" || posix == "POSIX") return kFallbackLocale;
    const size_t split = posix.find_first_of("_-");
    std::string_view language = posix.substr(0, split);
    std::string_view region = split == std::string_view::npos ? std::string_view() : posix.substr(split + 1);
    const bool validLanguage = language.size() >= 2 && language.size() <= 8 && AllOf(language, std::isalpha);
    // A missing region is fine ("de" stays "de"), but a separator with nothing after it ("de_") is
    // rejected and gives the fallback. An unset environment arrives as an empty text and fails the
    // language length check.
    const bool validRegion = split == std::string_view::npos ||
                             (region.size() >= 2 && region.size() <= 3 && AllOf(region, std::isalnum));
    if (!validLanguage || !validRegion) return kFallbackLocale;
    std::string tag;
    for (char c : language) tag += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!region.empty()) {
        tag += '-';
        for (char c : region) tag += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return tag;
}

int MachineMemoryMB() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        if (line.rfind("MemTotal:", 0) != 0) continue;
        // "MemTotal:" is nine characters long, so the figure and its unit remain: "16384000 kB"
        // gives 16000 MB.
        std::istringstream fields(line.substr(9));
        long long kilobytes = 0;
        std::string unit;
        if (fields >> kilobytes >> unit && unit == "kB" && kilobytes > 0) {
            // The bound keeps the value within int before the cast.
            return static_cast<int>(std::min<long long>(kilobytes / 1024, 1 << 30));
        }
        // A total line that cannot be read ends the search, and the fallback is returned.
        break;
    }
    return kFallbackMemoryMB;
}

bool OpensOnDesktop(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    }
    return false;
}

// The opener runs on its own; children that have ended are reaped here.
void SpawnOpener(const std::string& url) {
    static std::vector<pid_t> children;
    // With WNOHANG, waitpid gives 0 while the child still runs, so that child stays listed. Its id
    // (ended) or -1 (error) removes it. The check runs at each new opening.
    std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    std::string program = "xdg-open";
    std::string argument = url;
    // The argument array takes non-const pointers, hence the local string copies; they outlive the
    // spawn call.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
        children.push_back(child);
    } else {
        Log::Warning("Device: cannot start xdg-open");
    }
}

} // namespace

std::string Device::FilesDirectory() {
    const DeviceState& s = State();
    if (!s.filesDirectory.empty()) return s.filesDirectory;
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist yet, and the error argument
    // replaces an exception. On failure the unresolved path is returned.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(Paths::PersistentDataPath(), error);
    return error ? Paths::PersistentDataPath() : canonical.string();
}

void Device::SetFilesDirectory(std::string path) { State().filesDirectory = std::move(path); }

void Device::SetDesktopOpener(bool enabled) { State().desktopOpener = enabled; }

std::string Device::Locale() {
    const DeviceState& s = State();
    // A set locale is returned as given, without conversion to a tag.
    return s.locale.empty() ? ToLanguageTag(EnvironmentLocale()) : s.locale;
}

void Device::SetLocale(std::string locale) { State().locale = std::move(locale); }

int Device::SystemMemoryMB() {
    DeviceState& s = State();
    // The machine's total does not change while running: read once per reset.
    if (s.systemMemoryMB <= 0) s.systemMemoryMB = MachineMemoryMB();
    return s.systemMemoryMB;
}

void Device::SetSystemMemoryMB(int megabytes) { State().systemMemoryMB = megabytes; }

std::string Device::Model() { return State().model; }
void Device::SetModel(std::string model) { State().model = std::move(model); }
std::string Device::GraphicsDeviceType() { return State().graphicsDeviceType; }
void Device::SetGraphicsDeviceType(std::string name) { State().graphicsDeviceType = std::move(name); }
int Device::SdkLevel() { return State().sdkLevel; }
void Device::SetSdkLevel(int level) { State().sdkLevel = level; }

void Device::StartActivityIndicator() { State().activityIndicator = true; }
void Device::StopActivityIndicator() { State().activityIndicator = false; }
bool Device::ActivityIndicatorShown() { return State().activityIndicator; }

void Device::OpenUrl(const std::string& url) {
    Log::Info("Device: open " + url);
    State().openedUrls.push_back(url);
    if (State().desktopOpener && OpensOnDesktop(url)) SpawnOpener(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }

} // namespace engine
