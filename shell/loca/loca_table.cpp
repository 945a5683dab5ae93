/*
 * Reads a language table from XML into groups of ids and texts, answers lookups by "group.id"
 * keys, and writes the edited table back as XML. Loading parses a document, fills a separate
 * Contents from it and swaps that in only when everything succeeded. Entries point at characters
 * rather than own them: either into the parsed document, which Contents keeps alive, or into
 * copies held by their group. Each group finds ids through its own hash index, and groupIndex maps
 * a group's name to its position in locaGroup, so both indexes must change together with the lists
 * they describe.
 */
#include "shell/loca/loca_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <optional>
#include <span>
#include <sstream>
#include <utility>

#include "engine/core/reset.h"
#include "engine/text/text_encoding.h"
#include "engine/text/utf8.h"

namespace ZembrantTools {
namespace {

constexpr std::string_view kRootElement = "language";
constexpr const char* kLocaleAttribute = "id";

// Whitespace between elements is formatting; an entry holding only blanks
// keeps them. An element's first text is its value, not a child node: most
// entries then are one node.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

std::unique_ptr<LocaManager> s_instance;
// Registers the reset during static initialisation; the comma expression only supplies a value to
// store. After a reset the next Instance() call builds an empty table, and references taken before
// it are dead.
const bool s_resetRegistered = (engine::RegisterReset([] { s_instance.reset(); }), true);

// The key's parts at every KeySplitter.
std::vector<std::string_view> SplitKey(std::string_view _key) {
    // There is at least one part, even for an empty key: "" gives {""}, "Menu." gives {"Menu", ""}
    // and "A.B.C" gives three. The parts are views into _key and must not outlive it.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = _key.find(LocaManager::KeySplitter, start);
        parts.push_back(_key.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

bool IsText(const pugi::xml_node& _node) {
    return _node.type() == pugi::node_pcdata || _node.type() == pugi::node_cdata;
}

// The whole text content of an element, nested markup included, in document
// order: each element's own value (its first text), then its children's.
// Walked along the tree's links rather than by recursion, so markup nested
// however deep cannot exhaust the stack.
std::string TextContent(const pugi::xml_node& _element) {
    // For "x<b>y</b>z" inside an element, its own value is "x", the child b has the value "y" and
    // "z" is a separate text node, so the result is "xyz".
    std::string text = _element.value();
    pugi::xml_node node = _element.first_child();
    while (node) {
        if (IsText(node)) {
            text += node.value();
        } else if (node.type() == pugi::node_element) {
            text += node.value();
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
        }
        // On to the next sibling, climbing out of every element that has none.
        while (node != _element && !node.next_sibling()) node = node.parent();
        // Having climbed back to _element means the walk is complete. Taking its next sibling
        // instead would run on into the following entry.
        node = node == _element ? pugi::xml_node() : node.next_sibling();
    }
    return text;
}

// The first and the last eight bytes and the length, mixed: ids are short
// and differ at their ends (a shared prefix, a number), and the probe
// compares whole ids anyway.
uint32_t HashId(std::string_view _id) {
    // An id shorter than eight bytes is packed into head alone and tail stays 0. From eight bytes
    // on the two reads may overlap, and at exactly eight they are equal. Bytes in the middle of an
    // id longer than sixteen do not count, so two such ids of equal length and equal ends get the
    // same hash and are told apart only by the comparison in FindSlot.
    uint64_t head = 0;
    uint64_t tail = 0;
    if (_id.size() >= 8) {
        std::memcpy(&head, _id.data(), sizeof head);
        std::memcpy(&tail, _id.data() + _id.size() - 8, sizeof tail);
    } else {
        for (size_t k = 0; k < _id.size(); ++k) head |= uint64_t{static_cast<uint8_t>(_id[k])} << (8 * k);
    }
    uint64_t hash = (head * 0x9E3779B97F4A7C15ULL) ^ (tail * 0xFF51AFD7ED558CCDULL) ^ _id.size();
    hash ^= hash >> 29;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    // Folds the upper half into the lower, because FindSlot picks the first slot from the low
    // bits.
    return static_cast<uint32_t>(hash ^ (hash >> 32));
}

// Names and texts are kept as valid UTF-8.
std::string Clean(std::string_view _text) { return engine::utf8::Sanitise(_text); }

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
    // The first character has the stricter rule: "UP1" passes, while "1UP", "MY TEXT" and the
    // empty string fail.
    const engine::utf8::CodePoints chars(_name);
    auto it = chars.begin();
    if (it == chars.end() || !IsNameStartChar(*it)) return false;
    return std::all_of(++it, chars.end(), IsNameChar);
}

} // namespace

// --- LocaGroup ------------------------------------------------------------------

size_t LocaGroup::FindSlot(std::string_view _id, uint32_t _hash) const {
    // Linear probing: returns the slot that holds the id, or the free slot where it belongs. The
    // mask works only for a power-of-two size, and the loop ends only if a slot is free. Reserve
    // provides both, so the index must not be empty here. A slot's entry number is the position in
    // entries plus one, which leaves 0 to mean free.
    const size_t mask = index.size() - 1;
    for (size_t slot = _hash & mask;; slot = (slot + 1) & mask) {
        const Slot& s = index[slot];
        if (s.entry == 0 || (s.hash == _hash && entries[s.entry - 1].id == _id)) return slot;
    }
}

// Makes room for _entries in total, not in addition, and keeps the index at most half full. With
// 16 slots, 8 entries fit and a ninth doubles the index to 32; 17 entries in an empty group lead
// to 64, since 34 exceeds 32.
void LocaGroup::Reserve(size_t _entries) {
    if (_entries * 2 <= index.size()) return;
    size_t slots = std::max<size_t>(16, index.size());
    while (slots < _entries * 2) slots *= 2;
    // The old slots carry their hashes, so they are placed anew without reading the ids. Entry
    // numbers stay valid because entries keeps its order.
    std::vector<Slot> old = std::exchange(index, std::vector<Slot>(slots));
    entries.reserve(slots / 2);
    const size_t mask = slots - 1;
    for (const Slot& s : old) {
        if (s.entry == 0) continue;
        size_t slot = s.hash & mask;
        while (index[slot].entry != 0) slot = (slot + 1) & mask;   // ids are distinct: any free slot
        index[slot] = s;
    }
}

// Needs a preceding Reserve, as it never grows the index itself. A duplicate is refused and the
// first entry stays.
bool LocaGroup::Insert(const Entry& _entry) {
    const uint32_t hash = HashId(_entry.id);
    Slot& slot = index[FindSlot(_entry.id, hash)];
    if (slot.entry != 0) return false;
    entries.push_back(_entry);
    // The size after the push is the new entry's position plus one. The slot reference is still
    // good, since the push touched entries and not the index.
    slot = {hash, static_cast<uint32_t>(entries.size())};
    return true;
}

// Gives a string to the group and returns a pointer to its characters. Adding at the front leaves
// the strings already kept where they are, so earlier pointers stay valid, even to short texts
// stored inside the string object itself.
const char* LocaGroup::Keep(std::string _text) { return copies.emplace_front(std::move(_text)).c_str(); }

const char* LocaGroup::Find(std::string_view _id) const {
    // A group that never received an entry has no slots, and FindSlot cannot work on an empty
    // index.
    if (index.empty()) return nullptr;
    const uint32_t entry = index[FindSlot(_id, HashId(_id))].entry;
    return entry == 0 ? nullptr : entries[entry - 1].text;
}

// Reserves once for the whole batch, then returns the first id that is already taken, or nothing
// on success. Entries ahead of the duplicate remain added, so the caller has to discard the group,
// as ReadDocument does by throwing.
std::optional<std::string_view> LocaGroup::AddEntries(std::span<const Entry> _entries) {
    Reserve(entries.size() + _entries.size());
    for (const Entry& entry : _entries) {
        if (!Insert(entry)) return entry.id;
    }
    return std::nullopt;
}

bool LocaGroup::Add(std::string _id, std::string _text) {
    // Checked before Keep, so a refused id leaves no copies behind.
    if (Find(_id) != nullptr) return false;
    Reserve(entries.size() + 1);
    return Insert({Keep(std::move(_id)), Keep(std::move(_text))});
}

// An existing id keeps its place in the order and only its text pointer changes; the old text is
// not released here. A new id goes to the end.
void LocaGroup::Set(std::string _id, std::string _text) {
    if (!index.empty()) {
        if (const uint32_t entry = index[FindSlot(_id, HashId(_id))].entry; entry != 0) {
            entries[entry - 1].text = Keep(std::move(_text));
            return;
        }
    }
    Add(std::move(_id), std::move(_text));
}

// Just freeing the slot would not do: a probe for another id that once stepped over it would stop
// there and miss its entry. The index keeps its size, which is ample for one entry fewer, so
// Insert needs no Reserve.
bool LocaGroup::Remove(std::string_view _id) {
    if (index.empty()) return false;
    const uint32_t entry = index[FindSlot(_id, HashId(_id))].entry;
    if (entry == 0) return false;
    // Every later entry moves up: index them afresh.
    std::vector<Entry> kept = std::exchange(entries, {});
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(entry - 1));
    index.assign(index.size(), Slot{});
    entries.reserve(kept.size());
    for (const Entry& e : kept) Insert(e);
    return true;
}

// --- the single table -------------------------------------------------------------

ILocaManager& ILocaManager::Instance() {
    if (!s_instance) s_instance = std::make_unique<LocaManager>();
    return *s_instance;
}

// Null until Instance() has created the table, and again after a reset.
ILocaEdit* ILocaManager::GetEditor() { return s_instance.get(); }

// --- reading ------------------------------------------------------------------------

bool LocaManager::ReadDocument(const pugi::xml_document& _document, bool _validUtf8, Contents& _into) {
    const pugi::xml_node root = _document.document_element();
    if (!root || std::string_view(root.name()) != kRootElement) return false;
    const pugi::xml_attribute locale = root.attribute(kLocaleAttribute);
    if (!locale) throw LocaTableError("the language element has no \"id\" attribute");
    _into.currentLocale = _validUtf8 ? std::string(locale.value()) : Clean(locale.value());

    std::vector<LocaGroup::Entry> loaded;   // one group's, reused

    for (const pugi::xml_node& child : root.children()) {
        if (child.type() != pugi::node_element) continue;   // comments and stray text carry nothing
        std::string name = _validUtf8 ? std::string(child.name()) : Clean(child.name());
        // The character set sits among the groups but is not one. If the element occurs twice, the
        // later one counts.
        if (name == kCharacterSetElement) {
            std::string characters = TextContent(child);
            _into.usedCharacters = _validUtf8 ? std::move(characters) : Clean(characters);
            continue;
        }
        LocaGroup group(name);
        loaded.clear();
        for (pugi::xml_node entry = child.first_child(); entry; entry = entry.next_sibling()) {
            if (entry.type() != pugi::node_element) continue;
            // Most entries hold one piece of text: from valid bytes it stays
            // in the document.
            if (_validUtf8 && !entry.first_child()) {
                // The entry points straight into the document and copies nothing. An entry without
                // text is stored with an empty one, so a lookup finds it and returns "" rather
                // than nothing.
                loaded.push_back({entry.name(), entry.value()});
            } else if (_validUtf8) {
                // Text in several pieces, or in a CDATA section, has to be joined, so the group
                // keeps the result. The id can still point into the document.
                loaded.push_back({entry.name(), group.Keep(TextContent(entry))});
            } else {
                loaded.push_back({group.Keep(Clean(entry.name())), group.Keep(Clean(TextContent(entry)))});
            }
        }
        if (const std::optional<std::string_view> duplicate = group.AddEntries(loaded)) {
            throw LocaTableError("duplicate id \"" + std::string(*duplicate) + "\" in group \"" + name + "\"");
        }
        if (_into.groupIndex.contains(name)) throw LocaTableError("duplicate group \"" + name + "\"");
        // The position must be taken before the push: the first group gets 0. Moving the group is
        // fine for its entries, which hold pointers and positions.
        _into.groupIndex.emplace(name, _into.locaGroup.size());
        _into.locaGroup.push_back(std::move(group));
    }
    return true;
}

// A false result or an exception from ReadDocument leaves the current contents untouched. The
// document moves into the same Contents as the entries that point into it, so the two are replaced
// and released together.
bool LocaManager::Commit(std::shared_ptr<const pugi::xml_document> _document, bool _validUtf8) {
    Contents fresh;
    if (!ReadDocument(*_document, _validUtf8, fresh)) return false;
    fresh.document = std::move(_document);
    contents = std::move(fresh);
    return true;
}

// Returns false when the text has no root element or the wrong one, and throws LocaTableError for
// malformed XML or a faulty table. A UTF-8 byte order mark is skipped; another encoding's mark, or
// invalid bytes, leads to decoding. A text with any character reference, even a harmless "&#228;",
// takes the slower route that cleans and copies every string.
bool LocaManager::LoadFromText(std::string_view _bytes) {
    // Valid UTF-8, as every shipped table is, is parsed from the bytes as they
    // are; anything else is decoded into valid UTF-8 first.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(_bytes.data()), _bytes.size());
    const std::optional<engine::ByteOrderMark> mark = engine::FindByteOrderMark(bytes);
    std::string_view text = _bytes.substr(mark ? mark->length : 0);
    std::string decoded;
    if ((mark && mark->encoding != engine::TextEncoding::Utf8) || !engine::utf8::IsValid(text)) {
        decoded = engine::DecodeText(bytes, engine::TextEncoding::Utf8);
        // text now views decoded, which therefore has to live until the parse. load_buffer makes
        // its own copy, so afterwards neither decoded nor _bytes is needed.
        text = decoded;
    }
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (result.status == pugi::status_no_document_element) return false;
    if (!result) {
        throw LocaTableError(std::string("malformed XML at offset ") + std::to_string(result.offset) + ": " +
                             result.description());
    }
    // Parsed from valid UTF-8, every name and text is valid UTF-8 too, unless
    // a character reference names a surrogate half or no character at all.
    return Commit(std::move(document), text.find("&#") == std::string_view::npos);
}

// pugixml works out the file's encoding here, and the bytes are not checked first, so the strings
// are always cleaned. A file that cannot be opened throws, while one without a root element
// returns false.
bool LocaManager::Load(const std::string& _path) {
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = document->load_file(_path.c_str(), kParseOptions, pugi::encoding_auto);
    if (result.status == pugi::status_no_document_element) return false;
    if (!result) throw LocaTableError("cannot read " + _path + ": " + result.description());
    return Commit(std::move(document), false);
}

// --- lookups --------------------------------------------------------------------------

const LocaGroup* LocaManager::FindGroup(std::string_view _group) const {
    // The pointer goes into the locaGroup vector and is good only until a group is added or
    // removed or another table is loaded.
    const auto it = contents.groupIndex.find(_group);
    return it == contents.groupIndex.end() ? nullptr : &contents.locaGroup[it->second];
}

// A key needs a group and an id; parts after the second are ignored, so "Menu.PLAY.x" finds the
// same text as "Menu.PLAY". The result is a copy and outlasts later edits and loads.
std::optional<std::string> LocaManager::operator[](std::string_view _key) const {
    const std::vector<std::string_view> parts = SplitKey(_key);
    if (parts.size() < 2) return std::nullopt;
    const LocaGroup* group = FindGroup(parts[0]);
    if (group == nullptr) return std::nullopt;
    const char* text = group->Find(parts[1]);
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

int LocaManager::NumEntries() const {
    size_t count = 0;
    for (const LocaGroup& group : contents.locaGroup) count += group.Entries().size();
    return static_cast<int>(count);
}

// Full keys such as "Menu.PLAY", in table order. The overload for one group returns the bare ids
// instead.
std::vector<std::string> LocaManager::GetKeys() const {
    std::vector<std::string> keys;
    for (const LocaGroup& group : contents.locaGroup) {
        for (const LocaGroup::Entry& entry : group.Entries()) {
            std::string key;
            key.reserve(group.group.size() + 1 + entry.id.size());
            keys.push_back(key.append(group.group).append(1, KeySplitter).append(entry.id));
        }
    }
    return keys;
}

std::optional<std::vector<std::string>> LocaManager::GetKeys(std::string_view _group) const {
    const LocaGroup* group = FindGroup(_group);
    // An unknown group gives nullopt, whereas a group without entries gives an empty list.
    if (group == nullptr) return std::nullopt;
    std::vector<std::string> ids;
    for (const LocaGroup::Entry& entry : group->Entries()) ids.emplace_back(entry.id);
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

// The distinct code points of all texts in ascending order: the single text "BANANA" gives "ABN".
// Ids do not count.
std::string LocaManager::CollectCharacters() const {
    std::u32string characters;
    for (const LocaGroup& group : contents.locaGroup) {
        for (const LocaGroup::Entry& entry : group.Entries()) {
            for (const char32_t c : engine::utf8::CodePoints(entry.text)) characters.push_back(c);
        }
    }
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return engine::utf8::FromCodePoints(characters);
}

// A non-empty set that came with the table is taken as it is. Otherwise the set is collected once
// and stored, and later calls return the stored one.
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
    // Erasing moves the later groups down by one, and their index positions must follow. With
    // position 1 removed, 2 becomes 1 and 3 becomes 2, while 0 stays.
    for (auto& [name, position] : contents.groupIndex) {
        if (position > at) --position;
    }
}

// One call for adding, changing and removing. For an existing group, "Menu" or "Menu." removes the
// whole group whatever the value, "Menu.PLAY" with an empty value removes that entry, and any
// other value sets it. For an unknown group both an id and a value are required, and the group is
// created. False means nothing was changed.
bool LocaManager::Set(std::string_view _key, std::string_view _value) {
    const std::vector<std::string_view> parts = SplitKey(_key);
    const std::string groupName = Clean(parts[0]);
    if (groupName.empty()) return false;
    const bool hasId = parts.size() > 1 && !parts[1].empty();
    const std::string id = hasId ? Clean(parts[1]) : std::string();

    if (const auto it = contents.groupIndex.find(groupName); it != contents.groupIndex.end()) {
        if (!hasId) {
            RemoveGroup(groupName);
            return true;
        }
        LocaGroup& group = contents.locaGroup[it->second];
        if (_value.empty()) {
            // The result is true even if the id was not there. A group that loses its last entry
            // stays in the table.
            group.Remove(id);
            return true;
        }
        if (!IsElementName(id)) return false;
        group.Set(id, Clean(_value));
        return true;
    }

    if (!hasId || _value.empty()) return false;
    // A group bearing the character set's element name would be read back as the character set, so
    // it is refused along with names that XML does not allow.
    if (!IsElementName(groupName) || groupName == kCharacterSetElement || !IsElementName(id)) return false;
    LocaGroup group(groupName);
    group.Add(id, Clean(_value));
    contents.groupIndex.emplace(groupName, contents.locaGroup.size());
    contents.locaGroup.push_back(std::move(group));
    return true;
}

void LocaManager::InitNewLocaTable(std::string _locale) {
    contents.currentLocale = Clean(_locale);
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
        for (const LocaGroup::Entry& entry : group.Entries()) {
            // The id is a view and pugixml wants a terminated string, hence the temporary copy.
            // The text goes into a text node, so pugixml escapes characters such as "<" when
            // writing.
            groupNode.append_child(std::string(entry.id).c_str()).append_child(pugi::node_pcdata).set_value(entry.text);
        }
    }
    // A stored set may be stale; the written one always matches the texts.
    contents.usedCharacters = CollectCharacters();
    // Without any characters the element is left out, and after loading such a table
    // GetUsedCharacterSet collects the set itself.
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
    // BuildDocument has just filled the set, so it holds a value here.
    return *contents.usedCharacters;
}

// Raw format writes no indentation or line breaks between elements, unlike the tab-indented file
// from Save.
std::string LocaManager::SaveToText() {
    pugi::xml_document document;
    BuildDocument(document);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

} // namespace ZembrantTools
