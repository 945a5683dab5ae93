/*
 * Stores parsed elements as a tree of key-value maps and looks values up by path. Nodes own their
 * children through shared lists, and the three public getters share one private walk, each keeping
 * only the kind of result it is named for. The list and node pointers they return are borrowed:
 * they hold only while the tree keeps what they point to.
 */
#include "shell/xml/xml_node.h"

#include <charconv>
#include <utility>

#include "engine/core/log.h"

// --- XMLNodeList -------------------------------------------------------------------

void XMLNodeList::Push(std::shared_ptr<XMLNode> _node) { nodes.push_back(std::move(_node)); }

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
    if (nodes.empty()) return nullptr;
    // Moved out first, since pop_back destroys the slot.
    std::shared_ptr<XMLNode> last = std::move(nodes.back());
    nodes.pop_back();
    return last;
}

const XMLNode* XMLNodeList::At(int _index) const {
    if (_index < 0 || _index >= Count()) return nullptr;
    return nodes[static_cast<size_t>(_index)].get();
}

// --- XMLNode -----------------------------------------------------------------------

XMLNode::~XMLNode() {
    // A document nested thousands deep would otherwise be freed by as many
    // nested destructor calls: children this node alone holds are emptied
    // from a work list first.
    std::vector<std::shared_ptr<XMLNode>> pending;
    // Takes the children out of each list that nobody else holds; a shared list is left whole for
    // its other owner.
    const auto collect = [&pending](std::map<std::string, Value, std::less<>>& _entries) {
        for (auto& [key, value] : _entries) {
            auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(&value);
            if (list == nullptr || !*list || list->use_count() != 1) continue;
            for (auto& child : (*list)->nodes) pending.push_back(std::move(child));
            (*list)->nodes.clear();
        }
    };
    collect(entries);
    while (!pending.empty()) {
        std::shared_ptr<XMLNode> node = std::move(pending.back());
        pending.pop_back();
        // A node about to die hands its own children to the work list first, so its destructor
        // finds empty lists and the call depth stays flat.
        if (node && node.use_count() == 1) collect(node->entries);
    }
}

const XMLNode::Value* XMLNode::Find(std::string_view _key) const {
    const auto it = entries.find(_key);
    return it == entries.end() ? nullptr : &it->second;
}

void XMLNode::Set(std::string _key, Value _value) { entries.insert_or_assign(std::move(_key), std::move(_value)); }

XMLNode::Found XMLNode::Walk(std::string_view _path) const {
    std::vector<std::string_view> parts;
    // "doc>0>item" splits into doc, 0 and item; an empty path gives one empty part, which is
    // looked up as a key.
    for (size_t start = 0;;) {
        const size_t split = _path.find('>', start);
        parts.push_back(_path.substr(start, split == std::string_view::npos ? std::string_view::npos : split - start));
        if (split == std::string_view::npos) break;
        start = split + 1;
    }

    const XMLNode* node = this;
    const XMLNodeList* list = nullptr;
    bool expectKey = true;
    std::string walked;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        walked += '>';
        walked += part;
        if (expectKey) {
            const Value* value = node != nullptr ? node->Find(part) : nullptr;
            if (const auto* children = value != nullptr ? std::get_if<std::shared_ptr<XMLNodeList>>(value) : nullptr) {
                list = children->get();
                node = nullptr;
                expectKey = false;
                continue;
            }
            // A text, a flag or a missing key ends the walk here. Parts left over are only logged:
            // "doc>0>@id>x" still returns the text of @id.
            Found result;
            if (value != nullptr) {
                if (const auto* text = std::get_if<std::string>(value)) result = *text;
                else if (const auto* flag = std::get_if<bool>(value)) result = *flag;
            }
            if (i + 1 < parts.size()) {
                engine::Log::Info("xml path search truncated. Wanted: " + std::string(_path) + " got: " + walked);
            }
            return result;
        }
        int index = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), index);
        // The whole part must be a number: "1a" is refused, while "-1" parses and At then gives
        // null.
        const bool isNumber = error == std::errc{} && end == part.data() + part.size();
        node = isNumber && list != nullptr ? list->At(index) : nullptr;
        list = nullptr;
        expectKey = true;
        if (node == nullptr) return std::monostate{};
    }
    // A path ending on a key leaves list set; one ending on an index leaves node set.
    if (list != nullptr) return list;
    return node;
}

const XMLNodeList* XMLNode::GetNodeList(std::string_view _path) const {
    const Found found = Walk(_path);
    const auto* list = std::get_if<const XMLNodeList*>(&found);
    return list != nullptr ? *list : nullptr;
}

const XMLNode* XMLNode::GetNode(std::string_view _path) const {
    const Found found = Walk(_path);
    const auto* node = std::get_if<const XMLNode*>(&found);
    return node != nullptr ? *node : nullptr;
}

std::optional<std::string> XMLNode::GetValue(std::string_view _path) const {
    Found found = Walk(_path);
    // A flag is not turned into text, so a bare attribute stored as true gives nullopt here.
    if (auto* text = std::get_if<std::string>(&found)) return std::move(*text);
    return std::nullopt;
}
