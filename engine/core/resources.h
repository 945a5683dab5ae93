// engine/core/resources.h - text resources by name.
//
// A name is a path below the content folder without its extension
// ("xml/loca_en" finds content/xml/loca_en.xml). Code and tests may add or
// override texts by name; those win over files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    // The text of a resource, or nothing when there is none.
    [[nodiscard]] static std::optional<std::string> LoadText(std::string_view name);
    static void AddText(std::string name, std::string text);   // cleared by ResetWorld
    static void RemoveText(std::string_view name);
    // The content folder (default: the source tree's content/, or PARK_CONTENT
    // from the environment).
    static void SetContentRoot(std::string path);
    [[nodiscard]] static const std::string& ContentRoot();
};

} // namespace engine
