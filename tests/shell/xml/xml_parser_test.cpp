// The forgiving XML-to-table parser and its path walks: what each rule of the
// one-pass reader makes of a document, and what paths find in the result.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "shell/xml/xml_file_reader.h"
#include "shell/xml/xml_parser.h"

namespace {

TEST(XMLParser, ValuesByPath) {
    struct Case {
        const char* document;
        const char* path;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"<doc><item id=\"x\">hello</item></doc>", "doc>0>item>0>_text", "hello"},
        {"<doc><item id=\"x\">hello</item></doc>", "doc>0>item>0>@id", "x"},
        {"<doc><item id=\"x\">hello</item></doc>", "doc>0>item>0>_name", "item"},
        {"<doc><a>1</a><a>2</a></doc>", "doc>0>a>1>_text", "2"},
        {"<doc>one<a></a>two</doc>", "doc>0>_text", "onetwo"},
        // processing instructions and comments are dropped, CDATA is text
        {"<?xml version=\"1.0\"?><doc><!-- note --><![CDATA[<b>&x]]></doc>", "doc>0>_text", "<b>&x"},
        // character references stay as written; only the double quote delimits
        {"<doc a='1' b=\"&amp;\"/>", "doc>0>@b", "&amp;"},
        {"<doc a='1' b=\"2\">t</doc>", "doc>0>@a", ""},
        // blanks around "=" leave the value empty; a blank ends an unquoted value
        {"<doc a = \"1\">t</doc>", "doc>0>@a", ""},
        {"<doc a=1 b=\"2\">t</doc>", "doc>0>@b", "2"},
        // a tag closes itself only with a blank before "/>"
        {"<doc><a /><b>x</b></doc>", "doc>0>b>0>_text", "x"},
        {"<doc><a/><b>x</b></doc>", "doc>0>a/>0>b>0>_text", "x"},
        // a bare attribute in "/>" is true, which is no text
        {"<doc><a flag /></doc>", "doc>0>a>0>@flag", std::nullopt},
        // a closing tag's name is not compared
        {"<doc><a>x</b><c>y</c></doc>", "doc>0>c>0>_text", "y"},
        // text after the last tag is not kept
        {"<doc>x</doc>tail", "_text", ""},
        // misses: an index past the list, a bad index, a missing key, a node
        {"<doc><a>1</a></doc>", "doc>0>a>5>_text", std::nullopt},
        {"<doc><a>1</a></doc>", "doc>x>a", std::nullopt},
        {"<doc><a>1</a></doc>", "doc>0>zzz", std::nullopt},
        {"<doc><a>1</a></doc>", "doc>0>a>0", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.document) + "  " + c.path);
        EXPECT_EQ(XMLParser::Parse(c.document).GetValue(c.path), c.value);
    }
}

TEST(XMLParser, NodesAndListsByPath) {
    const XMLNode root = XMLParser::Parse("<doc><item>a</item><item>b</item><other /></doc>");

    const XMLNodeList* items = root.GetNodeList("doc>0>item");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Count(), 2);
    const XMLNode* second = root.GetNode("doc>0>item>1");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, items->At(1));
    EXPECT_EQ(second->GetValue("_text"), "b");

    // asked for the wrong kind: none
    EXPECT_EQ(root.GetNode("doc>0>item"), nullptr);
    EXPECT_EQ(root.GetNodeList("doc>0>item>0"), nullptr);
    EXPECT_EQ(root.GetNodeList("doc>0>item>0>_text"), nullptr);
    EXPECT_NE(root.GetNodeList("doc>0>other"), nullptr);
}

TEST(XMLParser, WalkingPastAValueIsLoggedAndGivesTheValue) {
    const XMLNode root = XMLParser::Parse("<doc>text</doc>");
    EXPECT_EQ(root.GetValue("doc>0>_text>0>more"), "text");
    EXPECT_TRUE(engine::Log::Contains("xml path search truncated. Wanted: doc>0>_text>0>more got: >doc>0>_text"));
}

TEST(XMLParser, StrayClosingTagsAndEmptyInputGiveARoot) {
    for (const char* document : {"", "</a></b>", "<a /></a> />", "<a></a></a><b>x</b>"}) {
        SCOPED_TRACE(document);
        const XMLNode root = XMLParser::Parse(document);
        EXPECT_EQ(root.GetValue("_text"), "");
        EXPECT_EQ(root.Find("_name"), nullptr);
    }
    // after a stray close the next element is still a top-level one
    EXPECT_EQ(XMLParser::Parse("<a></a></a><b>x</b>").GetValue("b>0>_text"), "x");
}

TEST(XMLParser, ElementNamedLikeAValueDoesNotReplaceIt) {
    const XMLNode root = XMLParser::Parse("<doc>t<_text>inner</_text><b>x</b></doc>");
    EXPECT_EQ(root.GetValue("doc>0>_text"), "t");
    EXPECT_EQ(root.GetValue("doc>0>b>0>_text"), "x");
    EXPECT_TRUE(engine::Log::Contains("XMLParser: element name '_text' clashes"));
}

TEST(XMLParser, DeeplyNestedDocumentsParseAndFree) {
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<a>";
    const XMLNode root = XMLParser::Parse(deep);
    EXPECT_NE(root.GetNode("a>0>a>0>a>0"), nullptr);
}

TEST(XMLNodeList, PushAndPop) {
    XMLNodeList list;
    EXPECT_EQ(list.Pop(), nullptr);
    auto first = std::make_shared<XMLNode>();
    list.Push(first);
    list.Push(std::make_shared<XMLNode>());
    EXPECT_NE(list.Pop(), first);
    EXPECT_EQ(list.Pop(), first);
    EXPECT_EQ(list.Count(), 0);
}

TEST(XMLFileReader, ReadsTextResourcesAndWarnsWhenMissing) {
    engine::Resources::AddText("xml/sample", "<levels><level name=\"meadow\" /></levels>");
    auto* reader = engine::CreateObject("Reader")->AddComponent<XMLFileReader>();

    EXPECT_EQ(reader->GetXMLFromFile("xml/sample").GetValue("levels>0>level>0>@name"), "meadow");
    const XMLNode missing = reader->GetXMLFromFile("xml/none");
    EXPECT_TRUE(missing.GetValue("_text").has_value());
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "warning, asset not found: xml/none"));
    EXPECT_EQ(reader->GetXMLFromTextAsset("<a>b</a>").GetValue("a>0>_text"), "b");
}

} // namespace
