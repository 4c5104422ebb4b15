// A list of points cut into its fields by one column map for the whole block.
#include <gtest/gtest.h>

#include "grid/text/pointlines.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

PointLineRules GridRules()
{
    PointLineRules r;
    r.gridHeader = true;
    r.xFirst = false;
    return r;
}

PointLineRules FreeTextRules()
{
    PointLineRules r;
    r.rest = PointRest::Notes;
    r.notes = true;
    return r;
}

PointLineRules DistanceRules()
{
    PointLineRules r;
    r.rest = PointRest::Nothing;
    r.idSetting = 1;
    r.alsoSeparators = u"，;；／/"_s;
    return r;
}

const QString kHeader = u"*ID , X , Y , H , LX=0\r\n"_s;

// The decision, its question asked as a window asks it, and the cut.
PointBlock ReadAsking(const QString& text, const PointLineRules& rules)
{
    PointListDecision decision = DecidePointList(text, rules);
    AskThreeNumbers(decision);
    return CutPointList(std::move(decision));
}

struct Case {
    const char* name;
    PointLineRules rules;
    QString text;
    int line;               // the line looked at, 1-based in the text
    PointMisfit misfit;
    const char* id = "";    // the fields by role when it fits
    const char* first = "";
    const char* second = "";
    const char* height = "";
    const char* rest = "";
};

} // namespace

TEST(PointLines, EachLineIsCutByTheMapOfItsBlock)
{
    const Case cases[] = {
        // The program's own text: the header decides, the remark is the rest.
        {"a numeric ID under the header", GridRules(),
         kHeader + u"100001 , 4391819.316 , 564702.598 , 23.441 , 12\r\n"_s, 2, PointMisfit::None, "100001",
         "4391819.316", "564702.598", "23.441", "12"},
        {"a remark beginning with a sign", GridRules(), kHeader + u"P1  , 4391819.316 , 564702.598 , 1 , +5cm east"_s, 2,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "1", "+5cm east"},
        {"no height, a remark 2m", GridRules(), kHeader + u"P1  , 4391819.316 , 564702.598 ,        , 2m"_s, 2,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "", "2m"},
        {"a remark with commas", GridRules(), kHeader + u"P1  , 4391819.316 , 564702.598 , 1 , a,b , c"_s, 2,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "1", "a,b , c"},
        {"a decimal comma between spaced separators", GridRules(),
         kHeader + u"P1 , 4391819.316 , 564702.598 , 23,441"_s, 2, PointMisfit::None, "P1", "4391819.316",
         "564702.598", "23,441", ""},
        {"a decimal comma after a blank", GridRules(), kHeader + u"P1, 4391819.316, 564702.598, 23,441"_s, 2,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "23,441", ""},
        {"a decimal comma in bare commas", GridRules(), u"P1,4391819.316,564702.598,23,441"_s, 1, PointMisfit::None,
         "P1", "4391819.316", "564702.598", "23,441", ""},
        {"a remark with an ideographic comma after a height", GridRules(), u"P1,4391819.316,564702.598,23.441,1、2"_s,
         1, PointMisfit::None, "P1", "4391819.316", "564702.598", "23.441", "1、2"},
        {"a doubled comma before H", GridRules(), kHeader + u"P1 , 4391819.316 , 564702.598 ,, 23.441"_s, 2,
         PointMisfit::Doubled},
        {"a full-width comma inside a cell the program wrote", GridRules(),
         kHeader + u"P1 , 4391819，316 , 564702.598 , 1"_s, 2, PointMisfit::None, "P1", "4391819，316", "564702.598",
         "1", ""},
        {"a line that lost its ID", GridRules(),
         kHeader + u"G1 , 4391800 , 564700 , 1\r\n564702.598 , 4391819.315 , 23.441\r\nG2 , 4391900 , 564800 , 2"_s, 3,
         PointMisfit::LostId},
        {"a numeric ID without a height keeps its ID", GridRules(),
         kHeader + u"G1 , 4391800 , 564700 , 1\r\n100002 , 4391819.315 , 564702.598 ,     \r\n"_s, 3,
         PointMisfit::None, "100002", "4391819.315", "564702.598", "", ""},
        {"an ID alone", GridRules(), kHeader + u"P5"_s, 2, PointMisfit::TooFew},
        {"a blank after the ID", GridRules(), kHeader + u"P1 4391819.316 , 564702.598 , 23.441"_s, 2,
         PointMisfit::IdRunsOn},
        {"angles after a blank", GridRules(), kHeader + u"P1 39°39′20″ , 117°45′14.1234″ , 23.441"_s, 2,
         PointMisfit::IdRunsOn},
        {"blanks for separators", GridRules(), u"P1 4391819.316 564702.598 23.441"_s, 1, PointMisfit::NoSeparator},
        {"words between the numbers", GridRules(), u"X 4391881.701 Y 569094.147"_s, 1, PointMisfit::NoSeparator},
        // Text from outside: the field count, then the first column.
        {"three numbers carry no ID", GridRules(), u"564702.598,4391819.316,23.441"_s, 1, PointMisfit::None, "",
         "564702.598", "4391819.316", "23.441", ""},
        {"an ID and two coordinates", GridRules(), u"P1,564702.598,4391819.316"_s, 1, PointMisfit::None, "P1",
         "564702.598", "4391819.316", "", ""},
        {"four fields carry an ID", GridRules(), u"100001,564702.598,4391819.316,23.441"_s, 1, PointMisfit::None,
         "100001", "564702.598", "4391819.316", "23.441", ""},
        {"a look-alike first field in a list without IDs", GridRules(),
         u"564700,4391800,1\r\nS64702.598,4391819.316,23.441\r\n564800,4391900,2"_s, 2, PointMisfit::None, "",
         "S64702.598", "4391819.316", "23.441", ""},
        {"a letter O for a zero in a list without IDs", GridRules(), u"O69094.147,4391881.701,19.838"_s, 1,
         PointMisfit::None, "", "O69094.147", "4391881.701", "19.838", ""},
        {"a letter S for a five, alone", FreeTextRules(), u"S64702.598,4391819.316,23.441"_s, 1, PointMisfit::None,
         "", "S64702.598", "4391819.316", "23.441", ""},
        {"a letter S for a five among ID lines", GridRules(),
         u"G1,4391800,564700,1\r\nS64702.598,4391819.316,23.441\r\nG2,4391900,564800,2"_s, 2, PointMisfit::LostId},
        {"a number line beside one ID line", GridRules(),
         u"P1,564702.598,4391819.316,1\r\n569094.147,4391881.701,19.838"_s, 2, PointMisfit::LostId},
        {"a numeric ID as wide as the ID lines, beside lines without separators", FreeTextRules(),
         u"P1 4391819.316 564702.598\r\nP2 4391820.316 564703.598\r\nG1,4391800,564700,1\r\n"
         u"100002,4391819.316,564702.598,5"_s,
         4, PointMisfit::None, "100002", "4391819.316", "564702.598", "5", ""},
        {"a number line with a field more than the ID lines", FreeTextRules(),
         u"G1,1,2\r\n564702.598,4391819.316,23.441,1\r\nG2,3,4"_s, 2, PointMisfit::LostId},
        {"an ID with digits and no height", GridRules(),
         u"G1,4391800,564700,1\r\nP1001,4391819.316,564702.598\r\nG2,4391900,564800,2"_s, 2, PointMisfit::None, "P1001",
         "4391819.316", "564702.598", "", ""},
        {"a slip in a height is a height", GridRules(), u"P1,4391819.316,564702.598,O.538"_s, 1, PointMisfit::None,
         "P1", "4391819.316", "564702.598", "O.538", ""},
        {"a remark with an ideograph after the height", GridRules(), u"P1,4391819.316,564702.598,23,1号点"_s, 1,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "23", "1号点"},
        {"a line of commas below a list says nothing of its map", GridRules(),
         u"564702.598,4391819.316,23.441\r\n,,,\r\n"_s, 1, PointMisfit::None, "", "564702.598", "4391819.316",
         "23.441", ""},
        {"an ID beginning with O", GridRules(), u"O1,564702.598,4391819.316"_s, 1, PointMisfit::None, "O1",
         "564702.598", "4391819.316", "", ""},
        {"a number line among ID lines of three", GridRules(),
         u"P1,564700,4391800\r\n564702.598,4391819.316,23.441\r\nP3,564800,4391900"_s, 2, PointMisfit::LostId},
        {"a TAB inside a comma line is a blank", GridRules(),
         u"P803,3471859.841,907095.951,\t283.976\r\nP804,3471860,907096,284"_s, 1, PointMisfit::None, "P803",
         "3471859.841", "907095.951", "283.976", ""},
        // Separators per line: a line holding TABs is cut at its TABs, whatever
        // the other lines use; an ID that runs into a coordinate is named.
        {"a TAB line among comma lines", GridRules(), u"P1,4391819.316,564702.598\r\nP2\t4391820\t564703"_s, 2,
         PointMisfit::None, "P2", "4391820", "564703", "", ""},
        {"a comma for the TAB after the ID", GridRules(),
         u"G1\t2823400\t728900\t6268\r\nG5-7,2823434.057\t728981.812\t6268.703\r\nG2\t2823500\t729000\t6269"_s,
         2, PointMisfit::IdRunsOn},
        {"a blank for the TAB after the ID", GridRules(),
         u"G1\t2823400\t728900\t6268\r\nP7 4391819.316\t564702.598\t23.441\r\nG2\t2823500\t729000\t6269"_s, 2,
         PointMisfit::IdRunsOn},
        {"a colon after the ID separates", GridRules(), u"P1：564702.598，4391819.316，23.441"_s, 1, PointMisfit::None,
         "P1", "564702.598", "4391819.316", "23.441", ""},
        {"a colon after the ID before an angle", FreeTextRules(), u"D1:39°39′20″,117°45′14″,23.441"_s, 1,
         PointMisfit::None, "D1", "39°39′20″", "117°45′14″", "23.441", ""},
        {"a colon inside an ID before no coordinate stays", GridRules(), u"K1:200,564702.598,4391819.316"_s, 1,
         PointMisfit::None, "K1:200", "564702.598", "4391819.316", "", ""},
        {"a latitude with a letter for its first digit lost its ID", GridRules(),
         u"G1 , 39°39′00″ , 117°45′00″ , 1\r\nO°03′03.5290″ , 45°44′12.96″ , -1.480\r\nG2 , 39°40′00″ , 117°46′00″ , 2"_s,
         2, PointMisfit::LostId},
        {"a numeric ID with an empty height after its comma", FreeTextRules(),
         u"G1,6573400,302300,1\r\n82558672031,6573467.936,302345.182,\r\nG2,6573500,302400,2"_s, 2,
         PointMisfit::None, "82558672031", "6573467.936", "302345.182", "", ""},
        {"IDs with an ideograph and no heights", FreeTextRules(),
         u"1号,4391819.316,564702.598\r\n2号,4391820.316,564703.598"_s, 2, PointMisfit::None, "2号", "4391820.316",
         "564703.598", "", ""},
        {"a spreadsheet's row with a numeric remark", GridRules(), u"P1\t4391819.316\t564702.598\t23\t5"_s, 1,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "23", "5"},
        {"a spreadsheet's copy keeps a comma in its cell", GridRules(),
         u"P1\t4391819.316\t564702.598\t19,838\r\nP2\t4391820\t564703\t1"_s, 1, PointMisfit::None, "P1", "4391819.316",
         "564702.598", "19,838", ""},
        // The free text: notes after the coordinates, nothing more.
        {"a result note in the height's place", FreeTextRules(), u"P1,4391819.316,564702.598,跨带"_s, 1,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "", "跨带"},
        {"a decimal comma is one field too many", FreeTextRules(), u"P1,4391819.316,564702.598,23,441"_s, 1,
         PointMisfit::TooMany},
        {"a height with a slip is a height", FreeTextRules(), u"P1,4391819.316,564702.598,?23.441"_s, 1,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "?23.441", ""},
        {"a spreadsheet's copy under a title and column heads", FreeTextRules(),
         u"*测区一\r\n点号\tY\tX\r\nP1\t4391819.316\t564702.598\t1\r\nP2\t4391820\t564703"_s, 3,
         PointMisfit::None, "P1", "4391819.316", "564702.598", "1", ""},
        {"a comma line among the lines of a spreadsheet's copy", FreeTextRules(),
         u"P1\t4391819.316\t564702.598\r\nP2,4391820,564703"_s, 2, PointMisfit::None, "P2", "4391820", "564703", "",
         ""},
        {"lines that lost their IDs, more than one", GridRules(),
         u"G1,1,2,3\r\nG2,1,2,3\r\nG3,1,2,3\r\nG4,1,2,3\r\n564700,4391800,1\r\n564701,4391801,1\r\n564702,4391802,1"_s,
         7, PointMisfit::LostId},
        {"a lost ID among ID lines of four and three fields", GridRules(),
         u"G1,4391800,564700,1\r\nG2,4391801,564701\r\n4391819.316,564702.598,23.441"_s, 3, PointMisfit::LostId},
        {"result rows pasted back, one without its ID", FreeTextRules(),
         u"D01 , 564795.000 , 4391820.000 , 23.441 , 跨带\r\n564796.000 , 4391821.000 , 24.441 , 跨带\r\n"
         u"D03 , 564797.000 , 4391822.000 , 25.441 , 跨带"_s,
         2, PointMisfit::LostId},
        {"semicolons where the separator is the comma", FreeTextRules(),
         u"P0,4391800,564700,1\r\nP1;4391819.316;564702.598;23.441"_s, 2, PointMisfit::NoSeparator},
        {"angles with words between them", FreeTextRules(), u"经度 117°45′14″ 纬度 39°39′20″"_s, 1,
         PointMisfit::NoSeparator},
        // The distance window: IDs by its setting.
        {"a line without its ID", DistanceRules(),
         u"P1,4391780,500000,1\r\n4391780.085,500000.12,12\r\nP3,4391790,500010,2"_s, 2, PointMisfit::LostId},
        {"a fifth value", DistanceRules(), u"P1,4391780.085,500000.12,12,5"_s, 1, PointMisfit::TooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PointBlock block = ReadPointLines(c.text, c.rules);
        const PointLine* found = nullptr;
        for (const PointLine& l : block.lines)
            if (l.line == c.line)
                found = &l;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(int(found->misfit), int(c.misfit)) << qPrintable(PointMisfitSentence(*found, block, u"…"_s));
        if (c.misfit != PointMisfit::None)
            continue;
        EXPECT_EQ(found->id, QString::fromUtf8(c.id));
        EXPECT_EQ(found->first, QString::fromUtf8(c.first));
        EXPECT_EQ(found->second, QString::fromUtf8(c.second));
        EXPECT_EQ(found->height, QString::fromUtf8(c.height));
        EXPECT_EQ(found->rest, QString::fromUtf8(c.rest));
    }
}

// The block's map is decided once: its header, the window's setting, its
// lines; a line of three numbers is never decided by its look, and the user
// is asked once for the whole block. One odd line never decides it.
TEST(PointLines, TheBlocksMapIsDecidedOnceAndLinesOfThreeNumbersAreAsked)
{
    using S = PointMapSource;
    PointLineRules asking = GridRules();
    asking.xFirst = true;
    const PointLineRules freeAsking = FreeTextRules();
    const QString numbered = u"100001,564702.598,4391819.316\r\n100002,564703.598,4391820.316\r\n"_s;
    const struct {
        const char* name;
        PointLineRules rules;
        QString text;
        MessageAnswer answer;
        bool ids;
        bool xFirst;
        PointMapSource source;
        int questions;
        int oddLine = 0; // the line that does not fit the map
    } cases[] = {
        {"numbered points without heights, IDs", asking, numbered, MessageAnswer::Yes, true, true, S::Answer, 1},
        {"the same read as coordinates", asking, numbered, MessageAnswer::No, false, true, S::Answer, 1},
        {"the header decides in the free text", freeAsking, u"*ID , Y , X\r\n"_s + numbered, MessageAnswer::No, true,
         false, S::Header, 0},
        {"a header without IDs", asking, u"* X , Y , H\r\n"_s + numbered, MessageAnswer::Yes, false, true, S::Header,
         0},
        {"the grid's copy of its heads", asking, u" Id \tY (北京54)\tX (北京54)\r\n100001\t1\t2"_s, MessageAnswer::No,
         true, false, S::Header, 0},
        {"the window's setting", DistanceRules(), numbered, MessageAnswer::No, true, true, S::Setting, 0},
        {"IDs that cannot be numbers", asking, u"P1,564702.598,4391819.316\r\n1号,564703.598,4391820.316"_s,
         MessageAnswer::No, true, true, S::FirstColumn, 0},
        {"numeric IDs with heights", asking, u"100001,564702.598,4391819.316,1\r\n100002,564703.598,4391820.316,2"_s,
         MessageAnswer::No, true, true, S::Fields, 0},
        {"two coordinates", asking, u"564702.598,4391819.316\r\n564703.598,4391820.316"_s, MessageAnswer::Yes, false,
         true, S::Fields, 0},
        {"one decimal comma in a list without IDs", freeAsking,
         u"564700,4391800,1\r\n564702.598,4391819.316,23,441\r\n564800,4391900,2\r\n564900,4392000,3"_s,
         MessageAnswer::No, false, true, S::Answer, 1, 2},
        {"an ID added to one line", asking,
         u"564700,4391800,1\r\nP9,564702.598,4391819.316,23.441\r\n564800,4391900,2\r\n564900,4392000,3"_s,
         MessageAnswer::No, false, true, S::Answer, 1},
        {"an ID that cannot be a number among numbered points", asking,
         u"100001,564702.598,4391819.316\r\nK7,564703.598,4391820.316\r\n100003,564704.598,4391821.316"_s,
         MessageAnswer::Yes, true, true, S::Answer, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedFakeHost host;
        host->answers.push_back(c.answer);
        const PointBlock block = ReadAsking(c.text, c.rules);
        EXPECT_EQ(block.ids, c.ids);
        EXPECT_EQ(block.xFirst, c.xFirst);
        EXPECT_EQ(int(block.source), int(c.source)) << qPrintable(PointMapWords(block));
        EXPECT_EQ(host->messages.size(), c.questions);
        // Every line fits the map the block was given, the odd one aside.
        for (const PointLine& l : block.lines)
            EXPECT_EQ(l.fits(), l.line != c.oddLine) << l.line << ": " << qPrintable(PointMisfitSentence(l, block, u"…"_s));
    }

    // The question shows the first line of three numbers both ways.
    test::ScopedFakeHost host;
    host->answers.push_back(MessageAnswer::Yes);
    const PointBlock block = ReadAsking(u"*测区\r\n"_s + numbered, freeAsking);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, u"三个数的行怎样读？"_s);
    EXPECT_EQ(host->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(host->messages[0].text,
              u"第 2 行“100001,564702.598,4391819.316”是三个数，可以有两种读法：\r\n\r\n"
              u"    是：点号 100001，X 564702.598，Y 4391819.316（没有高程）\r\n"
              u"    否：X 100001，Y 564702.598，高程 4391819.316（没有点号）\r\n\r\n"
              u"各行的第一项是点号吗？所有三个数的行都按这一选择读取。\r\n"
              u"（数据前有一行标题，如“*ID , X , Y”或“* X , Y , H”，就不再询问。）"_s);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[1].id, u"100002"_s);
    EXPECT_EQ(PointMapWords(block), u"各列依次为：点号、X、Y、高程（三个数的行按您的选择）"_s);
}

TEST(PointLines, TheFreeTextPassesOverItsNotesAndKeepsItsTitle)
{
    const PointBlock block = ReadPointLines(
        u"*测区一\r\n序号   Y经度(东)     X纬度(北)     Z高程(H)\r\n第 1 组 共 3 点\r\nP1,4391819.316,564702.598\r\n"_s,
        FreeTextRules());
    EXPECT_EQ(block.title, u"*测区一"_s);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.lines[0].line, 4);
    EXPECT_TRUE(block.lines[0].fits());
}

TEST(PointLines, TheMisfitWordsNameTheLine)
{
    const struct {
        const char* name;
        QString text;
        PointLineRules rules;
        size_t index;   // the line looked at among the block's lines
        QString takes;  // what a line of the list holds at most
        QString sentence;
    } cases[] = {
        {"no separator", u"P1 4391819.316 564702.598 23.441\r\nP5\r\nP6,4391819.316,564702.598,1"_s, GridRules(), 0,
         u""_s, u"第 1 行“P1 4391819.316 564702.598 23.441”中没有分隔符“,”，各项分不开"_s},
        {"an ID alone", u"P1 4391819.316 564702.598 23.441\r\nP5\r\nP6,4391819.316,564702.598,1"_s, GridRules(), 1,
         u""_s, u"第 2 行“P5”只有 1 项，一行至少要有点号和两个坐标"_s},
        // A line with too many fields is named with its ID.
        {"a fifth value", u"P1,4391780.085,500000.12,12,5"_s, DistanceRules(), 0, u"点号、X、Y 和 H"_s,
         u"第 1 行（P1）“P1,4391780.085,500000.12,12,5”分成了 5 项，一行只能有点号、X、Y 和 H"_s},
        // The fields counted are those that hold something: a comma at the end adds none.
        {"a comma at the end", u"P1,4391780.085,500000.12,12,5,"_s, FreeTextRules(), 0, u"点号、两个坐标和高程"_s,
         u"第 1 行（P1）“P1,4391780.085,500000.12,12,5,”分成了 5 项，一行只能有点号、两个坐标和高程"_s},
        // Among a spreadsheet's rows a line without a TAB misses a TAB.
        {"blanks among TAB rows",
         u"P1\t4391819.316\t564702.598\r\nP2 4391820.316 564703.598\r\nP3\t4391821.316\t564704.598"_s, GridRules(),
         1, u""_s, u"第 2 行“P2 4391820.316 564703.598”中没有分隔符TAB，各项分不开"_s},
        // What stands between an ID and the coordinate it runs into.
        {"a blank before a colon", u"P 1:4391819.316,564702.598,1\r\nP2,4391820.316,564703.598,2"_s, GridRules(), 0,
         u""_s, u"第 1 行“P 1:4391819.316,564702.598,1”的点号“P 1:4391819.316”中有空格：点号和坐标之间少了分隔符"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PointBlock block = ReadPointLines(c.text, c.rules);
        ASSERT_LT(c.index, block.lines.size());
        EXPECT_EQ(PointMisfitSentence(block.lines[c.index], block, c.takes), c.sentence);
    }
    EXPECT_EQ(NoSeparatorWords(u','), u"中没有分隔符“,”，各项分不开"_s);
    EXPECT_EQ(NoSeparatorWords(u' '), u"中没有分隔符空格，各项分不开"_s);
    EXPECT_EQ(NoSeparatorWords(u'\t'), u"中没有分隔符TAB，各项分不开"_s);
}

// Fields are trimmed of every blank around them, a no-break space too; nothing
// inside a field is touched.
TEST(PointLines, FieldsAreTrimmedOfTheirBlanks)
{
    EXPECT_EQ(CutPointLine(u"P1 ,\u00A04391819.316\u00A0,\u3000564702.598 , 2 3"_s, GridRules()),
              (QStringList{u"P1"_s, u"4391819.316"_s, u"564702.598"_s, u"2 3"_s}));
}

// A line without its separator runs two coordinates together; a note that
// holds a count or a year among its words does not.
TEST(PointLines, NumbersRunTogetherWithoutASeparator)
{
    const struct {
        QString line;
        bool together;
    } cases[] = {
        {u"P1 117°45′14.1234″ 39°39′20.0000″ 23.441"_s, true},
        {u"4391819.316 564702.598"_s, true},
        {u"A1、4391819.316、564702.598、23.441"_s, true},
        {u"点1　4391819.316　564702.598"_s, true}, // ideographic spaces
        {u"X 4391881.701 Y 569094.147"_s, true},
        {u"P1;4391819.316;564702.598"_s, true},
        {u"P 1"_s, false},
        {u"4391819.316"_s, false},
        {u"序号   Y经度(东)     X纬度(北)     Z高程(H)"_s, false},
        {u"提示五：度分秒数据的输入方法：117 [F5]    45 [F6]    14.7890 [F7]"_s, false},
        {u"┈┈ 留意：部分数据 Y 小于180 ！！！"_s, false},
        {u"---- 可复制到 Excel 软件的网格中进行编辑处理。"_s, false},
        {u"第 1 组 共 3 点 2024 年"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunsNumbersTogether(c.line), c.together) << c.line.toStdString();
}
