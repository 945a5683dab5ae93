#include "shell/loca/loca_table.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/reset.h"
#include "shell/loca/utf8.h"

namespace ZembrantTools {
namespace {

constexpr std::string_view kRootElement = "language";
constexpr const char* kLocaleAttribute = "id";

// Whitespace between elements is formatting; an entry holding only blanks keeps them.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::unique_ptr<LocaManager> s_instance;
const bool s_resetRegistered = (engine::RegisterReset([] { s_instance.reset(); }), true);

// The key's parts at every KeySplitter.
std::vector<std::string_view> SplitKey(std::string_view _key) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = _key.find(LocaManager::KeySplitter, start);
        parts.push_back(_key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The whole text content of an element, nested markup included.
void AppendTextContent(const pugi::xml_node& _node, std::string& _out) {
    for (const pugi::xml_node& child : _node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) _out += child.value();
        else if (child.type() == pugi::node_element) AppendTextContent(child, _out);
    }
}

std::string TextContent(const pugi::xml_node& _node) {
    std::string text;
    AppendTextContent(_node, text);
    return loca::SanitiseUtf8(text);
}

bool IsNameStartChar(char32_t _c) {
    return _c == U':' || _c == U'_' || (_c >= U'A' && _c <= U'Z') || (_c >= U'a' && _c <= U'z') ||
           (_c >= 0xC0 && _c <= 0xD6) || (_c >= 0xD8 && _c <= 0xF6) || (_c >= 0xF8 && _c <= 0x2FF) ||
           (_c >= 0x370 && _c <= 0x37D) || (_c >= 0x37F && _c <= 0x1FFF) || (_c >= 0x200C && _c <= 0x200D) ||
           (_c >= 0x2070 && _c <= 0x218F) || (_c >= 0x2C00 && _c <= 0x2FEF) || (_c >= 0x3001 && _c <= 0xD7FF) ||
           (_c >= 0xF900 && _c <= 0xFDCF) || (_c >= 0xFDF0 && _c <= 0xFFFD) || (_c >= 0x10000 && _c <= 0xEFFFF);
}

bool IsNameChar(char32_t _c) {
    return IsNameStartChar(_c) || _c == U'-' || _c == U'.' || (_c >= U'0' && _c <= U'9') || _c == 0xB7 ||
           (_c >= 0x300 && _c <= 0x36F) || (_c >= 0x203F && _c <= 0x2040);
}

// Group names and ids become element names; anything else would write a
// document that cannot be read back.
bool IsElementName(std::string_view _name) {
    const std::u32string chars = loca::ToCodePoints(_name);
    if (chars.empty() || !IsNameStartChar(chars.front())) return false;
    return std::all_of(chars.begin() + 1, chars.end(), IsNameChar);
}

} // namespace

// --- LocaGroup ------------------------------------------------------------------

const std::string* LocaGroup::Find(std::string_view _id) const {
    const auto it = index.find(_id);
    return it == index.end() ? nullptr : &entries[it->second].second;
}

bool LocaGroup::Add(std::string _id, std::string _text) {
    if (index.contains(_id)) return false;
    index.emplace(_id, entries.size());
    entries.emplace_back(std::move(_id), std::move(_text));
    return true;
}

void LocaGroup::Set(std::string _id, std::string _text) {
    if (const auto it = index.find(_id); it != index.end()) {
        entries[it->second].second = std::move(_text);
        return;
    }
    Add(std::move(_id), std::move(_text));
}

bool LocaGroup::Remove(std::string_view _id) {
    const auto it = index.find(_id);
    if (it == index.end()) return false;
    const size_t at = it->second;
    index.erase(it);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [id, position] : index) {
        if (position > at) --position;
    }
    return true;
}

// --- the single table -------------------------------------------------------------

ILocaManager& ILocaManager::Instance() {
    if (!s_instance) s_instance = std::make_unique<LocaManager>();
    return *s_instance;
}

ILocaEdit* ILocaManager::GetEditor() { return s_instance.get(); }

// --- reading ------------------------------------------------------------------------

bool LocaManager::ReadDocument(const pugi::xml_document& _document, Contents& _into) {
    const pugi::xml_node root = _document.document_element();
    if (!root || std::string_view(root.name()) != kRootElement) return false;
    const pugi::xml_attribute locale = root.attribute(kLocaleAttribute);
    if (!locale) throw LocaTableError("the language element has no \"id\" attribute");
    _into.currentLocale = loca::SanitiseUtf8(locale.value());

    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;   // comments and stray text carry nothing
        std::string name = loca::SanitiseUtf8(child.name());
        if (name == kCharacterSetElement) {
            _into.usedCharacters = TextContent(child);
            continue;
        }
        LocaGroup group(name);
        for (const pugi::xml_node& entry : child.children()) {
            if (entry.type() != pugi::node_element) continue;
            std::string id = loca::SanitiseUtf8(entry.name());
            if (!group.Add(id, TextContent(entry))) {
                throw LocaTableError("duplicate id \"" + id + "\" in group \"" + name + "\"");
            }
        }
        if (_into.groupIndex.contains(name)) throw LocaTableError("duplicate group \"" + name + "\"");
        _into.groupIndex.emplace(name, _into.locaGroup.size());
        _into.locaGroup.push_back(std::move(group));
    }
    return true;
}

bool LocaManager::Commit(const pugi::xml_document& _document) {
    Contents fresh;
    if (!ReadDocument(_document, fresh)) return false;
    contents = std::move(fresh);
    return true;
}

bool LocaManager::LoadFromText(std::string_view _bytes) {
    const std::string text = loca::DecodeText(_bytes);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element) return false;
    if (!result) {
        throw LocaTableError(std::string("malformed XML at offset ") + std::to_string(result.offset) + ": " +
                             result.description());
    }
    return Commit(document);
}

bool LocaManager::Load(const std::string& _path) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_file(_path.c_str(), kParseOptions, pugi::encoding_auto);
    if (result.status == pugi::status_no_document_element) return false;
    if (!result) throw LocaTableError("cannot read " + _path + ": " + result.description());
    return Commit(document);
}

// --- lookups --------------------------------------------------------------------------

const LocaGroup* LocaManager::FindGroup(std::string_view _group) const {
    const auto it = contents.groupIndex.find(_group);
    return it == contents.groupIndex.end() ? nullptr : &contents.locaGroup[it->second];
}

std::optional<std::string> LocaManager::operator[](std::string_view _key) const {
    const std::vector<std::string_view> parts = SplitKey(_key);
    if (parts.size() < 2) return std::nullopt;
    const LocaGroup* group = FindGroup(parts[0]);
    if (group == nullptr) return std::nullopt;
    const std::string* text = group->Find(parts[1]);
    if (text == nullptr) return std::nullopt;
    return *text;
}

int LocaManager::NumEntries() const {
    size_t count = 0;
    for (const LocaGroup& group : contents.locaGroup) count += group.Entries().size();
    return static_cast<int>(count);
}

std::vector<std::string> LocaManager::GetKeys() const {
    std::vector<std::string> keys;
    for (const LocaGroup& group : contents.locaGroup) {
        for (const auto& [id, text] : group.Entries()) keys.push_back(group.group + KeySplitter + id);
    }
    return keys;
}

std::optional<std::vector<std::string>> LocaManager::GetKeys(std::string_view _group) const {
    const LocaGroup* group = FindGroup(_group);
    if (group == nullptr) return std::nullopt;
    std::vector<std::string> ids;
    for (const auto& [id, text] : group->Entries()) ids.push_back(id);
    return ids;
}

std::vector<std::string> LocaManager::GetLocaGroupNames() const {
    std::vector<std::string> names;
    for (const LocaGroup& group : contents.locaGroup) names.push_back(group.group);
    return names;
}

std::optional<std::vector<std::string>> LocaManager::GetLocaIDs(std::string_view _group) const {
    return GetKeys(_group);
}

std::string LocaManager::CollectCharacters() const {
    std::u32string characters;
    for (const LocaGroup& group : contents.locaGroup) {
        for (const auto& [id, text] : group.Entries()) characters += loca::ToCodePoints(text);
    }
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return loca::ToUtf8(characters);
}

std::string LocaManager::GetUsedCharacterSet() {
    if (contents.usedCharacters && !contents.usedCharacters->empty()) return *contents.usedCharacters;
    contents.usedCharacters = CollectCharacters();
    return *contents.usedCharacters;
}

// --- editing ------------------------------------------------------------------------------

void LocaManager::RemoveGroup(std::string_view _group) {
    const auto it = contents.groupIndex.find(_group);
    if (it == contents.groupIndex.end()) return;
    const size_t at = it->second;
    contents.groupIndex.erase(it);
    contents.locaGroup.erase(contents.locaGroup.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [name, position] : contents.groupIndex) {
        if (position > at) --position;
    }
}

bool LocaManager::Set(std::string_view _key, std::string_view _value) {
    const std::vector<std::string_view> parts = SplitKey(_key);
    const std::string groupName = loca::SanitiseUtf8(parts[0]);
    if (groupName.empty()) return false;
    const bool hasId = parts.size() > 1 && !parts[1].empty();
    const std::string id = hasId ? loca::SanitiseUtf8(parts[1]) : std::string();

    if (const auto it = contents.groupIndex.find(groupName); it != contents.groupIndex.end()) {
        if (!hasId) {
            RemoveGroup(groupName);
            return true;
        }
        LocaGroup& group = contents.locaGroup[it->second];
        if (_value.empty()) {
            group.Remove(id);
            return true;
        }
        if (!IsElementName(id)) return false;
        group.Set(id, loca::SanitiseUtf8(_value));
        return true;
    }

    if (!hasId || _value.empty()) return false;
    if (!IsElementName(groupName) || groupName == kCharacterSetElement || !IsElementName(id)) return false;
    LocaGroup group(groupName);
    group.Add(id, loca::SanitiseUtf8(_value));
    contents.groupIndex.emplace(groupName, contents.locaGroup.size());
    contents.locaGroup.push_back(std::move(group));
    return true;
}

void LocaManager::InitNewLocaTable(std::string _locale) {
    contents.currentLocale = loca::SanitiseUtf8(_locale);
    contents.locaGroup.clear();
    contents.groupIndex.clear();
}

// --- writing --------------------------------------------------------------------------------

void LocaManager::BuildDocument(pugi::xml_document& _document) {
    pugi::xml_node declaration = _document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";

    pugi::xml_node root = _document.append_child(std::string(kRootElement).c_str());
    root.append_attribute(kLocaleAttribute) = contents.currentLocale.c_str();
    for (const LocaGroup& group : contents.locaGroup) {
        pugi::xml_node groupNode = root.append_child(group.group.c_str());
        for (const auto& [id, text] : group.Entries()) {
            groupNode.append_child(id.c_str()).append_child(pugi::node_pcdata).set_value(text.c_str());
        }
    }
    // A stored set may be stale; the written one always matches the texts.
    contents.usedCharacters = CollectCharacters();
    if (!contents.usedCharacters->empty()) {
        root.append_child(std::string(kCharacterSetElement).c_str())
            .append_child(pugi::node_pcdata)
            .set_value(contents.usedCharacters->c_str());
    }
}

std::string LocaManager::Save(const std::string& _path) {
    pugi::xml_document document;
    BuildDocument(document);
    if (!document.save_file(_path.c_str(), "\t", pugi::format_default, pugi::encoding_utf8)) {
        throw LocaTableError("cannot write " + _path);
    }
    return *contents.usedCharacters;
}

std::string LocaManager::SaveToText() {
    pugi::xml_document document;
    BuildDocument(document);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace ZembrantTools
