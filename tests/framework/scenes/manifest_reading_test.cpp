// How both libraries read their manifests, on text nested deeper than any
// stack holds one call per level of: read or refused, never a crash.
#include "framework/flow/scenes/manifest_reading.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/flow/scenes/bundle_library.h"

namespace Veskor::Framework {
namespace {

// Builds the text in a loop, as recursion here would itself run out of stack. A depth of 2 with
// "[", "" and "]" gives "[[]]". The size is reserved up front, because the text is put together
// from very many short pieces.
std::string Nested(size_t _depth, const std::string& _open, const std::string& _inner, const std::string& _close) {
    std::string text;
    text.reserve(_depth * (_open.size() + _close.size()) + _inner.size());
    for (size_t i = 0; i < _depth; ++i) text += _open;
    text += _inner;
    for (size_t i = 0; i < _depth; ++i) text += _close;
    return text;
}

TEST(ManifestReadingTest, DeepNestingIsReadOrRefusedWhole) {
    constexpr size_t k_Depth = 100'000;
    const std::string arrays = Nested(k_Depth, "[", "", "]");
    // Every level is an object whose one key holds the next level, with the number 1 at the
    // centre.
    const std::string objects = Nested(k_Depth, R"({"a":)", "1", "}");
    struct Case {
        const char* name;
        std::string json;
        // Doubles as the expected result: an empty text means the manifest must be read, anything
        // else must occur in the error.
        const char* why;   // "" when read
    };
    const Case cases[] = {
        {"under a key the format does not name", R"({"m_List": [{"bundleName": "ui", "x": )" + objects + "}]}", ""},
        {"as a record", R"({"m_List": [)" + arrays + "]}", "record 0: not an object"},
        {"as a dependency chain", R"({"m_List": [{"dependencyChain": )" + arrays + "}]}",
         "\"dependencyChain\" is not an array of strings"},
        {"unclosed", R"({"m_List": )" + std::string(k_Depth, '['), "not JSON text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BundleLibrary library;
        std::string error;
        const bool read = BundleLibrary::TryParse(c.json, library, error);
        // The parser's answer is compared with the expectation before either branch looks at the
        // library or the error.
        EXPECT_EQ(read, *c.why == '\0') << error;
        if (read) {
            // Stops the test if the record is missing, since the next line indexes it. The deep
            // value under the unknown key must not cost the record its name.
            ASSERT_EQ(library.m_List.size(), 1u);
            EXPECT_EQ(library.m_List[0].bundleName, "ui");
        } else {
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

} // namespace
} // namespace Veskor::Framework
