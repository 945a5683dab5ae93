/*
 * Finds text by name, first in an in-memory map and then in files below the content root. Map and
 * root share one function-local state; the registered reset clears the map but leaves the root as
 * it is. Text read from a file is not put in the map, so the next load reads the file again.
 */
#include "engine/core/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/reset.h"

namespace engine {
namespace {

struct ResourceState {
    std::map<std::string, std::string, std::less<>> texts;
    std::string root;
};

ResourceState& State() {
    static ResourceState state = [] {
        ResourceState s;
        const char* env = std::getenv("PARK_CONTENT");
        // An environment variable that is set but empty counts as unset.
        s.root = (env && *env) ? env : PARK_CONTENT_DIR;
        return s;
    }();
    return state;
}

// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kResetRegistered = (RegisterReset([] { State().texts.clear(); }), true);

bool ReadFile(const std::string& path, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

} // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
    ResourceState& s = State();
    if (auto it = s.texts.find(name); it != s.texts.end()) return it->second;
    // Names come from code, but never let one climb out of the content folder.
    if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return std::nullopt;
    // The first match wins, so a.xml hides a.txt. The empty extension comes last and lets a name
    // carry its own, as in "a.csv".
    static constexpr const char* kExtensions[] = {".xml", ".txt", ".json", ".bytes", ""};
    std::string text;
    for (const char* ext : kExtensions) {
        if (ReadFile(s.root + "/" + std::string(name) + ext, text)) return text;
    }
    return std::nullopt;
}

void Resources::AddText(std::string name, std::string text) { State().texts[std::move(name)] = std::move(text); }

void Resources::RemoveText(std::string_view name) {
    auto& texts = State().texts;
    if (auto it = texts.find(name); it != texts.end()) texts.erase(it);
}

void Resources::SetContentRoot(std::string path) { State().root = std::move(path); }
const std::string& Resources::ContentRoot() { return State().root; }

} // namespace engine
