// shell/xml/xml_node.h - the tables the XML-to-table parser builds.
//
// An XMLNode maps keys to values: "_name" (the element's name, absent on the
// root), "_text" (the text directly inside, pieces joined), "@attr" (an
// attribute's text, or true for a bare attribute in a tag closed by "/>"),
// and per child element name the XMLNodeList of those children in document
// order. A path of keys and list indexes joined by ">" fetches from the tree.
//
//   XMLNode root = XMLParser::Parse("<doc><item id=\"x\">hello</item></doc>");
//   std::optional<std::string> text = root.GetValue("doc>0>item>0>_text");   // "hello"
//   const XMLNodeList* items = root.GetNodeList("doc>0>item");
//   const XMLNode* item = root.GetNode("doc>0>item>0");
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class XMLNode;

// The children of one name, in document order.
class XMLNodeList {
public:
    void Push(std::shared_ptr<XMLNode> _node);            // appends
    std::shared_ptr<XMLNode> Pop();                       // removes and returns the last; null when empty
    [[nodiscard]] int Count() const { return static_cast<int>(nodes.size()); }
    [[nodiscard]] const XMLNode* At(int _index) const;    // null outside the list

    std::vector<std::shared_ptr<XMLNode>> nodes;
};

class XMLNode {
public:
    using Value = std::variant<std::string, bool, std::shared_ptr<XMLNodeList>>;

    XMLNode() = default;
    ~XMLNode();   // tears deep trees down without deep recursion
    XMLNode(XMLNode&&) = default;
    XMLNode& operator=(XMLNode&&) = default;
    XMLNode(const XMLNode&) = delete;
    XMLNode& operator=(const XMLNode&) = delete;

    // direct access
    [[nodiscard]] const Value* Find(std::string_view _key) const;   // null when absent
    void Set(std::string _key, Value _value);
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& Entries() const { return entries; }

    // path walks: parts joined by ">", keys and list indexes in turn; each
    // gives none when the walk ends on something of another kind
    [[nodiscard]] const XMLNodeList* GetNodeList(std::string_view _path) const;
    [[nodiscard]] const XMLNode* GetNode(std::string_view _path) const;
    [[nodiscard]] std::optional<std::string> GetValue(std::string_view _path) const;

private:
    // What a walk ended on: nothing, a value, a list or a node.
    using Found = std::variant<std::monostate, std::string, bool, const XMLNodeList*, const XMLNode*>;
    [[nodiscard]] Found Walk(std::string_view _path) const;

    std::map<std::string, Value, std::less<>> entries;
};
