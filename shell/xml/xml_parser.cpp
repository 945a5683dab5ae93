/*
 * Turns a run of characters into an XMLNode tree with a state machine: Parse tests the flags of
 * ParseState in a fixed order for each character, and the first state that matches consumes it.
 * Text gathers in a buffer and reaches the current node only when the next tag's name is complete.
 * Opening a tag makes the new node current, normally after linking it to its parent; closing goes
 * back along the parents stack.
 */
#include "shell/xml/xml_parser.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

// The parse in progress: flags, the texts being collected and the open elements.
struct ParseState {
    bool meta = false;
    bool comment = false;
    bool cdata = false;
    // Set from "<" to the end of the tag; name is set as well while the tag's name is being read.
    bool element = false;
    bool name = false;
    bool attributeName = false;
    bool attributeValue = false;
    // Inside double quotes "<", ">" and "/>" are plain value characters.
    bool quoted = false;
    std::string nodeName;
    std::string attrName;
    std::string attrValue;
    std::string text;
    // The open ancestors, outermost first. They are borrowed: root is a local of Parse, and the
    // other nodes sit on the heap, so a growing list does not move them.
    std::vector<XMLNode*> parents;
    XMLNode* current = nullptr;

    void AppendText() {
        if (text.empty()) return;
        const XMLNode::Value* existing = current->Find("_text");
        const std::string* before = existing != nullptr ? std::get_if<std::string>(existing) : nullptr;
        // Joins the pieces around a child: "<doc>a<b />c</doc>" leaves "ac" in doc.
        current->Set("_text", (before != nullptr ? *before : std::string()) + text);
    }

    // Back to the parent; a close with nothing open stays at the root.
    void CloseElement() {
        if (parents.empty()) return;
        current = parents.back();
        parents.pop_back();
    }

    void OpenElement() {
        auto node = std::make_shared<XMLNode>();
        node->Set("_text", std::string());
        node->Set("_name", nodeName);
        // Taken before node is moved away; the list or detached then keeps the element alive.
        XMLNode* raw = node.get();
        const XMLNode::Value* slot = current->Find(nodeName);
        if (slot == nullptr) {
            auto list = std::make_shared<XMLNodeList>();
            list->Push(std::move(node));
            current->Set(nodeName, std::move(list));
        } else if (const auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(slot)) {
            (*list)->Push(std::move(node));
        } else {
            // "_text", "_name" or an "@" key: the element cannot be stored beside
            // it; it still opens, so the elements after it nest as written.
            engine::Log::Warning("XMLParser: element name '" + nodeName + "' clashes with a value of its parent");
            detached.push_back(std::move(node));
        }
        parents.push_back(current);
        current = raw;
    }

    void StoreAttribute(XMLNode::Value _value) {
        // With no name pending nothing is stored, so the ">" branch can call this for any tag.
        if (!attrName.empty()) current->Set("@" + attrName, std::move(_value));
    }

    void EndAttribute() {
        attributeName = false;
        attributeValue = false;
        quoted = false;
        attrName.clear();
        attrValue.clear();
    }

    std::vector<std::shared_ptr<XMLNode>> detached;   // elements that could not be stored
};

} // namespace

XMLNode XMLParser::Parse(std::string_view _content) {
    XMLNode root;
    root.Set("_text", std::string());
    ParseState s;
    s.current = &root;

    const size_t n = _content.size();
    const auto at = [&](size_t _i) -> std::optional<char> {
        if (_i >= n) return std::nullopt;
        return _content[_i];
    };
    for (size_t i = 0; i < n; ++i) {
        const char c = _content[i];
        const std::optional<char> next = at(i + 1);
        const std::optional<char> next2 = at(i + 2);
        const std::optional<char> prev = at(i - 1);   // i - 1 wraps past the end for the first

        if (s.meta) {
            if (c == QMARK && next == GT) {
                s.meta = false;
                ++i;
            }
            continue;
        }
        if (!s.quoted && c == LT && next == QMARK) {
            s.meta = true;
            continue;
        }
        if (s.comment) {
            if (prev == DASH && c == DASH && next == GT) {
                s.comment = false;
                ++i;
            }
            continue;
        }
        if (!s.quoted && c == LT && next == EXCLAMATION) {
            if (n - i > 9 && _content.substr(i, 9) == "<![CDATA[") {
                s.cdata = true;
                // The loop's own ++i adds the ninth step, so reading resumes just after the last
                // "[".
                i += 8;
            } else {
                s.comment = true;
            }
            continue;
        }
        if (s.cdata) {
            if (c == SQR && next == SQR && next2 == GT) {
                s.cdata = false;
                i += 2;
            } else {
                // CDATA shares the buffer with plain text, so both end up joined in "_text".
                s.text += c;
            }
            continue;
        }
        if (s.element && s.name) {
            if ((c == SPACE || c == GT) && !s.nodeName.empty()) {
                s.name = false;
                s.element = c == SPACE;
                // The text so far belongs to the element that was current before this tag, so it
                // is stored before CloseElement or OpenElement changes current.
                s.AppendText();
                s.text.clear();
                // "</item>" arrives here as the name "/item".
                if (s.nodeName.front() == SLASH) {
                    s.CloseElement();
                } else {
                    s.OpenElement();
                }
                s.nodeName.clear();
            } else if (c == SPACE || c == GT) {
                s.name = false;
                s.element = c == SPACE;
                s.nodeName += c;
            } else {
                s.nodeName += c;
            }
            continue;
        }
        if (s.element) {
            if (!s.quoted && c == SLASH && next == GT) {
                // A name still pending has had no quoted value, as in "<a b />", and is stored as
                // true. After b="x" the closing quote has already stored and cleared it.
                if (!s.attrName.empty()) {
                    if (s.attrValue.empty()) {
                        s.StoreAttribute(true);
                    } else {
                        s.StoreAttribute(s.attrValue);
                    }
                }
                s.CloseElement();
                ++i;
                s.element = false;
                s.EndAttribute();
            } else if (!s.quoted && c == GT) {
                // "<a b>" stores "@b" as an empty text here, not as true.
                s.StoreAttribute(s.attrValue);
                s.element = false;
                s.EndAttribute();
            } else if (s.attributeName) {
                if (c == SPACE || c == EQUALS) {
                    s.attributeName = false;
                    s.attributeValue = true;
                } else {
                    s.attrName += c;
                }
            } else if (s.attributeValue) {
                // For id="x" the first quote sets quoted, x is collected, and the second quote
                // stores "@id" and resets for the next attribute.
                if (c == QUOTE) {
                    if (s.quoted) {
                        s.StoreAttribute(s.attrValue);
                        s.EndAttribute();
                    } else {
                        s.quoted = true;
                    }
                } else if (s.quoted) {
                    s.attrValue += c;
                } else if (c == SPACE) {
                    s.StoreAttribute(s.attrValue);
                    s.EndAttribute();
                }
            } else if (c != SPACE) {
                s.attributeName = true;
                s.attrName.assign(1, c);
                s.attrValue.clear();
                s.quoted = false;
            }
            continue;
        }
        if (c == LT) {
            s.element = true;
            s.name = true;
        } else {
            s.text += c;
        }
    }
    // Unclosed elements were linked when they opened, so nothing is left to unwind; those in
    // detached go away with s.
    return root;
}
