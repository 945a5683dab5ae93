/*
 * Loads text resources by name and hands their characters to XMLParser, with a missing resource
 * treated as empty text after a warning.
 */
#include "shell/xml/xml_file_reader.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "shell/xml/xml_parser.h"

std::optional<std::string> XMLFileReader::LoadFile(std::string_view _resourceName) {
    std::optional<std::string> text = engine::Resources::LoadText(_resourceName);
    if (!text) engine::Log::Warning("warning, asset not found: " + std::string(_resourceName));
    return text;
}

XMLNode XMLFileReader::GetXMLFromFile(std::string_view _resourceName) const {
    const std::optional<std::string> text = LoadFile(_resourceName);
    // The view points into text, which must outlive the parse; no text parses as empty input.
    return XMLParser::Parse(text ? std::string_view(*text) : std::string_view());
}

XMLNode XMLFileReader::GetXMLFromTextAsset(std::string_view _text) const { return XMLParser::Parse(_text); }
