/*
 * Feeds property list text to the parser and checks the values, the key counts and the number of
 * log lines. Plist() wraps a body in the usual XML header, so a case spells out just the part it
 * is about. Parsing from a string and reading from a package file are tested apart; the latter
 * points the shared FileUtils at a scratch directory for a while. Failing input yields an empty or
 * partial map with one log line, not an exception.
 */
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include "ScratchDir.h"
#include "engine/FileUtils.h"
#include "support/TestLog.h"

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;

namespace {

// The DOCTYPE is included so that the parser has to get past it, as in a real property list.
std::string Plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

} // namespace

TEST(PropertyList, ReadsEveryElementKind)
{
    TestLog log;
    const ValueMap map = PropertyList::parseDictionary(Plist(R"(<dict>
        <key>text</key>      <string>Wait %d s &amp; &lt;retry&gt; 等待</string>
        <key>blank</key>     <string>  </string>
        <key>empty</key>     <string/>
        <key>cdata</key>     <string><![CDATA[a<b>]]></string>
        <key>count</key>     <integer>-42</integer>
        <key>scale</key>     <real>0.75</real>
        <key>on</key>        <true/>
        <key>off</key>       <false/>
        <key>when</key>      <date>2024-01-02T03:04:05Z</date>
        <key>blob</key>      <data>AAEC</data>
        <key>frames</key>
        <dict>
            <key>bg.png</key>
            <dict><key>rotated</key><false/><key>frame</key><string>{{0,0},{64,32}}</string></dict>
        </dict>
        <key>list</key>      <array><integer>1</integer><string>two</string><array/></array>
        <key>count</key>     <integer>7</integer>
    </dict>)"));

    EXPECT_TRUE(log.Lines().empty());
    // Thirteen entries, but "count" appears twice, so twelve keys remain.
    EXPECT_EQ(map.size(), 12u);
    EXPECT_EQ(map.at("text").asString(), "Wait %d s & <retry> 等待");
    // Text made up of blanks is kept and not trimmed away.
    EXPECT_EQ(map.at("blank").asString(), "  ");
    // A self-closing string is an empty string, not a missing value.
    EXPECT_EQ(map.at("empty").getType(), Value::Type::STRING);
    EXPECT_EQ(map.at("empty").asString(), "");
    EXPECT_EQ(map.at("cdata").asString(), "a<b>");
    EXPECT_EQ(map.at("count"), Value(7));   // a repeated key: the last one
    EXPECT_EQ(map.at("scale"), Value(0.75));
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    // Dates and data stay as their raw text; nothing is converted or decoded.
    EXPECT_EQ(map.at("when"), Value("2024-01-02T03:04:05Z"));
    EXPECT_EQ(map.at("blob"), Value("AAEC"));
    const ValueMap& frame = map.at("frames").asValueMap().at("bg.png").asValueMap();
    EXPECT_EQ(frame.at("frame").asString(), "{{0,0},{64,32}}");
    EXPECT_FALSE(frame.at("rotated").asBool());
    const engine::ValueVector& list = map.at("list").asValueVector();
    // Stops here on a wrong size, since the lines below index the list.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value("two"));
    EXPECT_EQ(list[2].getType(), Value::Type::VECTOR);
}

TEST(PropertyList, BadInputLogsOneLineAndKeepsWhatIsSound)
{
    // Key b comes after 5000 nested arrays, so finding both keys shows that the parser skipped the
    // excess depth and picked up again in the right place.
    std::string deep = "<dict><key>a</key>";
    for (int i = 0; i < 5000; ++i)
        deep += "<array>";
    for (int i = 0; i < 5000; ++i)
        deep += "</array>";
    deep += "<key>b</key><integer>2</integer></dict>";

    std::string cut = Plist("<dict><key>a</key><string>x</string></dict>");
    // The tail that Plist() adds is 10 characters long, so cutting 12 also breaks the closing dict
    // tag. Such text gives no keys at all, although the entry for a was complete.
    cut.resize(cut.size() - 12);

    struct Case { const char* what; std::string xml; size_t keys; };
    // Damage inside a well-formed document costs the entry concerned: a key without a value is
    // dropped, as is a value without a key. An unknown element still leaves its key in the map,
    // hence 2.
    const Case cases[] = {
        {"empty text", "", 0},
        {"not xml", "Begin_Game_Info = Start", 0},
        {"cut short", cut, 0},
        {"no top dictionary", Plist("<array><string>x</string></array>"), 0},
        {"key without value", Plist("<dict><key>a</key><string>x</string><key>b</key></dict>"), 1},
        {"value without key", Plist("<dict><string>x</string><key>a</key><true/></dict>"), 1},
        {"unknown element", Plist("<dict><key>a</key><float>1</float><key>b</key><true/></dict>"), 2},
        {"nested far too deep", Plist(deep), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh log for each case, so that one line means one line for this input, even with
        // thousands of levels too many.
        TestLog log;
        const ValueMap map = PropertyList::parseDictionary(c.xml);
        EXPECT_EQ(map.size(), c.keys);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(PropertyList, TextDictionaryFromThePackage)
{
    ScratchDir dir;
    dir.Write("GameFonts/PublicInfo.xml", Plist(R"(<dict>
        <key>Begin_Game_Info</key><string>Start</string>
        <key>Ads_WaitFail_Info_Language_0</key><string>Wait %d more seconds</string>
        <key>Version</key><integer>3</integer>
        <key>Pages</key><array><string>p1</string></array>
    </dict>)"));
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // FileUtils is shared by the whole process, so the old root is kept here and put back at the
    // end for the tests that follow.
    const std::string oldRoot = files->getResourceRoot();
    files->setResourceRoot(dir.Path());

    const auto texts = PropertyList::readStringDictionary("GameFonts/PublicInfo.xml");
    // Four keys in the file, two of them strings; the integer and the array are left out.
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts.at("Begin_Game_Info"), "Start");
    EXPECT_EQ(texts.at("Ads_WaitFail_Info_Language_0"), "Wait %d more seconds");

    // Starts after the good read, so the two lines counted below come from the two failed ones.
    TestLog log;
    EXPECT_TRUE(PropertyList::readDictionary("GameFonts/Missing.xml").empty());
    EXPECT_TRUE(PropertyList::readStringDictionary("GameFonts/Missing.xml").empty());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("GameFonts/Missing.xml"));
    files->setResourceRoot(oldRoot);
}
