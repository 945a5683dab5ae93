// shell/loca/loca_table.h - the XML language table (namespace ZembrantTools).
//
// The texts of one language: groups of text ids with their texts, the locale
// the table is for and the characters the texts use (the font manager
// pre-renders their glyphs). Keys are group name, "." and id ("Menu.PLAY").
// The game uses the single table object, LoadFromText, lookup by key and the
// character set; the editing half (ILocaEdit) is for authoring tools.
//
//   ZembrantTools::ILocaManager& table = ZembrantTools::ILocaManager::Instance();
//   table.LoadFromText(*engine::Resources::LoadText("xml/loca_de"));   // may throw LocaTableError
//   std::optional<std::string> text = table["Default.PLAY"];
//
// Document format (UTF-8 as written; any encoding with a byte-order mark is
// read):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <language id="de">
//     <Default><PLAY>Spielen</PLAY></Default>      group element, entry elements
//     <characterset> 0123...</characterset>        optional, written last
//   </language>
//
// Loading is all or nothing: a document that fails (malformed XML, a root
// without "id", a duplicate group or id, another root element) leaves the
// table exactly as it was.
#pragma once

#include <cstdint>
#include <forward_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
}

namespace ZembrantTools {

// A document that cannot be read as a language table, or a file that cannot be written.
class LocaTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One group: text id -> text, in the order loaded or added. The ids and texts
// of a loaded document stay in that document (the table keeps it); those
// added by editing are copies the group keeps.
class LocaGroup {
public:
    struct Entry {
        std::string_view id;
        const char* text;   // NUL-terminated
    };

    explicit LocaGroup(std::string _group) : group(std::move(_group)) {}
    LocaGroup(LocaGroup&&) = default;
    LocaGroup& operator=(LocaGroup&&) = default;
    LocaGroup(const LocaGroup&) = delete;   // entries may point into this group's copies
    LocaGroup& operator=(const LocaGroup&) = delete;

    std::string group;   // the group's name

    [[nodiscard]] const char* Find(std::string_view _id) const;   // the text; null when absent
    // Entries whose ids and texts outlive the group (a loaded document's, or
    // kept by it). Gives the first id met a second time, if any (the group
    // then holds the entries before it).
    [[nodiscard]] std::optional<std::string_view> AddEntries(std::span<const Entry> _entries);
    [[nodiscard]] const char* Keep(std::string _text);                   // a copy that lives with the group
    bool Add(std::string _id, std::string _text);                         // false when the id exists
    void Set(std::string _id, std::string _text);                  // adds or replaces
    bool Remove(std::string_view _id);
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }

private:
    // Open addressing over the ids in `entries`: a power of two of slots, at
    // most half full.
    struct Slot {
        uint32_t hash = 0;    // the id's hash, cut to 32 bits
        uint32_t entry = 0;   // position in entries + 1; 0: free
    };
    // The id's slot, or the free one it would take.
    [[nodiscard]] size_t FindSlot(std::string_view _id, uint32_t _hash) const;
    void Reserve(size_t _entries);   // room in the index and the entries
    bool Insert(const Entry& _entry);   // false when the id exists

    std::vector<Entry> entries;
    std::vector<Slot> index;
    std::forward_list<std::string> copies;   // a list: its strings never move
};

class ILocaEdit;

// The table as the game sees it.
class ILocaManager {
public:
    virtual ~ILocaManager() = default;

    // the single table object: created empty on the first call; ResetWorld drops it
    [[nodiscard]] static ILocaManager& Instance();
    // the same object for editing; null before Instance was first called
    [[nodiscard]] static ILocaEdit* GetEditor();

    [[nodiscard]] virtual const std::string& CurrentLocale() const = 0;                // the document's locale
    [[nodiscard]] virtual std::optional<std::string> operator[](std::string_view _key) const = 0;   // text for "group.id"
    [[nodiscard]] virtual int NumEntries() const = 0;                                  // over all groups

    // Both throw LocaTableError for a document that cannot be read; false for
    // another root element. A failed load keeps the previous contents.
    virtual bool Load(const std::string& _path) = 0;            // a file, with the XML reader's encoding rules
    virtual bool LoadFromText(std::string_view _bytes) = 0;     // bytes, by byte-order mark (else UTF-8)

    // The stored character set, or the texts' characters (each once, ascending
    // by code point) when none is stored; UTF-8.
    [[nodiscard]] virtual std::string GetUsedCharacterSet() = 0;
    [[nodiscard]] virtual std::vector<std::string> GetKeys() const = 0;                // "group.id", group by group
    [[nodiscard]] virtual std::optional<std::vector<std::string>> GetKeys(std::string_view _group) const = 0;   // ids

protected:
    ILocaManager() = default;
};

// The editing interface of the table (authoring tools).
class ILocaEdit {
public:
    virtual ~ILocaEdit() = default;

    // Write the document (the character set recomputed from the texts) and
    // return that character set. Save throws LocaTableError when the file
    // cannot be written; SaveToText gives one line without indentation.
    virtual std::string Save(const std::string& _path) = 0;
    virtual std::string SaveToText() = 0;

    // "group.id" with a text: adds or replaces the entry (creating the group);
    // with an empty text: removes the entry. "group" or "group.": removes the
    // whole group. False when nothing could be done: no such group to remove,
    // an empty group name, or a group name or id that is no XML element name.
    virtual bool Set(std::string_view _key, std::string_view _value) = 0;
    virtual void InitNewLocaTable(std::string _locale) = 0;       // new locale, no groups

    [[nodiscard]] virtual std::vector<std::string> GetLocaGroupNames() const = 0;
    [[nodiscard]] virtual std::optional<std::vector<std::string>> GetLocaIDs(std::string_view _group) const = 0;
    [[nodiscard]] virtual std::optional<std::string> operator[](std::string_view _key) const = 0;

protected:
    ILocaEdit() = default;
};

class LocaManager : public ILocaManager, public ILocaEdit {
public:
    static constexpr char KeySplitter = '.';
    static constexpr std::string_view kCharacterSetElement = "characterset";

    LocaManager() = default;

    // ILocaManager
    [[nodiscard]] const std::string& CurrentLocale() const override { return contents.currentLocale; }
    [[nodiscard]] std::optional<std::string> operator[](std::string_view _key) const override;
    [[nodiscard]] int NumEntries() const override;
    bool Load(const std::string& _path) override;
    bool LoadFromText(std::string_view _bytes) override;
    [[nodiscard]] std::string GetUsedCharacterSet() override;
    [[nodiscard]] std::vector<std::string> GetKeys() const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetKeys(std::string_view _group) const override;

    // ILocaEdit
    std::string Save(const std::string& _path) override;
    std::string SaveToText() override;
    bool Set(std::string_view _key, std::string_view _value) override;
    void InitNewLocaTable(std::string _locale) override;
    [[nodiscard]] std::vector<std::string> GetLocaGroupNames() const override;
    [[nodiscard]] std::optional<std::vector<std::string>> GetLocaIDs(std::string_view _group) const override;

    // Every character of the texts, each once, ascending by code point (UTF-8).
    [[nodiscard]] std::string CollectCharacters() const;

private:
    struct Contents {
        std::shared_ptr<const pugi::xml_document> document;   // holds the loaded ids and texts
        std::string currentLocale;
        std::vector<LocaGroup> locaGroup;                       // in document order
        std::map<std::string, size_t, std::less<>> groupIndex;  // name -> position in locaGroup
        std::optional<std::string> usedCharacters;             // none: not computed yet
    };

    // Fills a fresh Contents; false for another root element, throws for a bad
    // document. `_validUtf8`: its names and texts need no cleaning.
    static bool ReadDocument(const pugi::xml_document& _document, bool _validUtf8, Contents& _into);
    bool Commit(std::shared_ptr<const pugi::xml_document> _document, bool _validUtf8);
    void BuildDocument(pugi::xml_document& _document);        // recomputes usedCharacters
    [[nodiscard]] const LocaGroup* FindGroup(std::string_view _group) const;
    void RemoveGroup(std::string_view _group);

    Contents contents;
};

} // namespace ZembrantTools
