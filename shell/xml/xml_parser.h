// shell/xml/xml_parser.h - a forgiving XML reader that builds XMLNode tables.
//
// One pass over the characters, no validation: processing instructions and
// comments are dropped, CDATA sections become text, tags open and close
// nodes (a closing tag's name is not compared with the open element), only
// the double quote delimits attribute values, and character references are
// kept as written. A tag name ends only at a blank or ">", so a tag closes
// itself only as "<a />". Text after the last tag is not kept; elements left
// open stay in the tree. A closing tag or "/>" with no open element is
// ignored, so every input gives a root node.
//
//   XMLNode root = XMLParser::Parse(text);
//   std::optional<std::string> id = root.GetValue("doc>0>item>0>@id");
#pragma once

#include <string_view>

#include "shell/xml/xml_node.h"

class XMLParser {
public:
    XMLParser() = delete;

    static constexpr char LT = '<';
    static constexpr char GT = '>';
    static constexpr char SQR = ']';
    static constexpr char DASH = '-';
    static constexpr char SPACE = ' ';
    static constexpr char QUOTE = '"';
    static constexpr char SLASH = '/';
    static constexpr char QMARK = '?';
    static constexpr char EQUALS = '=';
    static constexpr char NEWLINE = '\n';
    static constexpr char EXCLAMATION = '!';

    // The root node ("_text" ""), whose keys hold the top-level elements.
    [[nodiscard]] static XMLNode Parse(std::string_view _content);
};
