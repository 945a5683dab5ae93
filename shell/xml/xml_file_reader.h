// shell/xml/xml_file_reader.h - feeds the XML-to-table parser from text resources.
//
// A component for scenes and tools that want a text resource as tables. A
// resource that does not exist logs "warning, asset not found: " and its name
// and gives the root of an empty document.
//
//   XMLNode table = reader->GetXMLFromFile("xml/levels");
//   std::optional<std::string> name = table.GetValue("levels>0>level>0>@name");
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/xml/xml_node.h"

class XMLFileReader : public engine::Component {
public:
    // The parsed resource (by name, as engine::Resources names it).
    [[nodiscard]] XMLNode GetXMLFromFile(std::string_view _resourceName) const;
    // The parsed text of a resource already loaded.
    [[nodiscard]] XMLNode GetXMLFromTextAsset(std::string_view _text) const;

    // The resource's text, or nothing (with the warning line) when it does not exist.
    [[nodiscard]] static std::optional<std::string> LoadFile(std::string_view _resourceName);
};
