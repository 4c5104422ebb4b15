// How a text from outside is read is one decision, taken for the whole text:
// its header line, each line's separators and fields, the column map and what
// decided it, the open question, the lines it will not read and why. One row
// per fault that text from outside met, by the rules of each road that reads
// it (the grid's file and text view, a paste, the text-box windows' free text).
#include <gtest/gtest.h>

#include "grid/text/coordtext.h"
#include "grid/text/freecoordtext.h"
#include "grid/text/pastetext.h"
#include "grid/text/pointlines.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

// The roads' rules: the grid's text (its files and text view), a paste into
// a grid whose X column comes first, the free text of the text-box windows.
enum class Road { GridText, Paste, FreeText };

PointLineRules RulesOf(Road road)
{
    switch (road) {
    case Road::GridText: return GridTextRules();
    case Road::Paste: return PasteRules(true);
    case Road::FreeText: {
        DataSeparator = u","_s;
        return FreeTextRules();
    }
    }
    return {};
}

// Each data line's verdict as a letter: '.' read, S no separator, F too few
// fields, M too many, L lost its ID, R its ID runs on, D doubled separators,
// C a coordinate none can be (by the answer), T the map in doubt.
QString Verdicts(const PointListDecision& d)
{
    QString s;
    for (const LineVerdict& v : d.verdicts)
        s += QChar(u".SFMLRDCT"[int(v.misfit)]);
    return s;
}

struct Case {
    const char* name;
    Road road;
    QString text;
    int answer;       // -1 not answered, 0 No, 1 Yes
    int headerLine;   // 0 none
    bool ids;
    bool xFirst;
    PointMapSource source;
    int questionLine; // the line the question on three numbers shows, 0 when there is none
    const char* verdicts;
};

} // namespace

TEST(PointDecision, EachFaultOfATextFromOutsideIsOneRowOfTheDecision)
{
    using S = PointMapSource;
    const QString tabList = u"P1\t4391819.316\t564702.598\t1\r\n*K2\t4391820.316\t564703.598\t2\r\n"
                            u"P3\t4391821.316\t564704.598\t3"_s;
    const QString fiveLines = u"P1,4391819.316,564702.598,1\r\nP2,4391820.316,564703.598,2\r\nP3,4391821.316,564704.598,3\r\n"
                              u"*K4,4391822.316,564705.598,4\r\nP5,4391823.316,564706.598,5"_s;
    const QString decimalParts = u"4391800.000,564700.000,1\r\n4391900.000,564800.000,2,5\r\n4392000.000,564900.000,3,7"_s;
    const QString yesLines = u"100001 , 4391800.000 , 564700.000\r\n100002 , 4391900.000 , 564800.000\r\n"
                             u"K89a , 4392000.000 , 564900.000 , 3"_s;
    const QString yxh = u"564700.000 , 4391800.000 , 12.5\r\n564800.000 , 4391900.000 , 1"_s;
    const QString numbered = u"1,564702.598,4391819.316,23.441\r\n2,564703.598,4391820.316,24.5"_s;
    const Case cases[] = {
        // A point whose ID begins with "*" is no header after the first data line.
        {"a TAB paste with *K2 on line 2", Road::Paste, tabList, -1, 0, true, true, S::FirstColumn, 0, "..."},
        {"the same in a file", Road::GridText, tabList, -1, 0, true, false, S::FirstColumn, 0, "..."},
        {"*K4 on line 4 of five", Road::Paste, fiveLines, -1, 0, true, true, S::FirstColumn, 0, "....."},
        {"*K4 in the text view", Road::GridText, fiveLines, -1, 0, true, false, S::FirstColumn, 0, "....."},
        {"*K4 in the free text", Road::FreeText, fiveLines, -1, 0, true, true, S::FirstColumn, 0, "....."},
        {"a header, then *K2", Road::GridText, u"*ID , X , Y\r\n*K2 , 1 , 2\r\nK3 , 3 , 4"_s, -1, 1, true, true,
         S::Header, 0, ".."},
        // Two coordinates, with a comma or " , ": a list without IDs.
        {"two coordinates pasted", Road::Paste, u"564703.598,4391820.316"_s, -1, 0, false, true, S::Fields, 0, "."},
        {"two spaced coordinates pasted", Road::Paste, u"564703.598 , 4391820.316"_s, -1, 0, false, true, S::Fields, 0,
         "."},
        // X, Y, H and a decimal part: the lines as they stand without their
        // decimal commas decide, and their three numbers are the question's.
        {"decimal parts in a file", Road::GridText, decimalParts, -1, 0, false, false, S::Default, 1, "..."},
        {"decimal parts in the free text", Road::FreeText, decimalParts, -1, 0, false, true, S::Default, 1, ".MM"},
        {"decimal parts answered No", Road::FreeText, decimalParts, 0, 0, false, true, S::Answer, 1, ".MM"},
        {"decimal parts answered Yes", Road::GridText, decimalParts, 1, 0, true, false, S::Answer, 1, "CCC"},
        // The answer Yes is honoured: its lines are ID lines.
        {"Yes among lines with IDs", Road::FreeText, yesLines, 1, 0, true, true, S::Answer, 1, "..."},
        {"Yes among lines with IDs, pasted", Road::Paste, yesLines, 1, 0, true, true, S::Answer, 1, "..."},
        {"the same open", Road::FreeText, yesLines, -1, 0, false, true, S::Default, 1, "..M"},
        // An answer is checked for sense: Y X H lines read with IDs make an X of 12.5 m.
        {"Y X H answered Yes", Road::FreeText, yxh, 1, 0, true, true, S::Answer, 1, "CC"},
        {"Y X H answered No", Road::GridText, yxh, 0, 0, false, false, S::Answer, 1, ".."},
        // A spreadsheet's header of column names, in every form, on every road.
        {"ID,Y,X,H", Road::FreeText, u"ID,Y,X,H\r\n"_s + numbered, -1, 1, true, false, S::Header, 0, ".."},
        {"quoted names", Road::FreeText, u"\"ID\",\"Y\",\"X\",\"H\"\r\n"_s + numbered, -1, 1, true, false, S::Header, 0,
         ".."},
        {"CSV UTF-8", Road::GridText, u"\uFEFFID,Y,X,H\r\n"_s + numbered, -1, 1, true, false, S::Header, 0, ".."},
        {"CSV UTF-8 pasted", Road::Paste, u"\uFEFFID,Y,X,H\r\n"_s + numbered, -1, 1, true, false, S::Header, 0, ".."},
        {"点号 in the free text", Road::FreeText, u"点号\tY\tX\tH\r\n"_s + numbered, -1, 1, true, false, S::Header, 0,
         ".."},
        {"small letters", Road::Paste, u"id,y,x,h\r\n"_s + numbered, -1, 1, true, false, S::Header, 0, ".."},
        {"纬度 before 经度", Road::GridText, u"*点号 , 纬度 , 经度 , 高程\r\nD1 , 39.392 , 117.451412 , 23.441"_s, -1, 1,
         true, true, S::Header, 0, "."},
        {"纬度 before 经度 under *ID", Road::FreeText, u"*ID , 纬度 , 经度 , H\r\nD1 , 39.392 , 117.451412 , 23.441"_s, -1, 1,
         true, true, S::Header, 0, "."},
        {"纬度 before 经度 without IDs", Road::GridText, u"* 纬度 , 经度 , H\r\n39.392 , 117.451412 , 23.441"_s, -1, 1,
         false, true, S::Header, 0, "."},
        // A remark after the height is passed over by the free text.
        {"a remark in the free text", Road::FreeText, u"P1,4391819.316,564702.598,23.441,备注"_s, -1, 0, true, true,
         S::FirstColumn, 0, "."},
        // Result rows without IDs pasted back: their notes are no fields.
        {"result rows pasted back", Road::FreeText, u"4391819.316,564702.598,跨带\r\n4391820.316,564703.598,跳带"_s, -1, 0,
         false, true, S::Fields, 0, ".."},
        // As many lines of two fields as of four: whether they carry IDs is open.
        {"a tie of two and four fields", Road::GridText,
         u"100001,4391819.316,564702.598,23.4\r\n4391820.316,564703.598"_s, -1, 0, false, false, S::Tie, 0, "TT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointListDecision d = DecidePointList(c.text, RulesOf(c.road));
        EXPECT_EQ(d.threeNumbers ? d.verdicts[size_t(d.questionIndex)].line : 0, c.questionLine);
        EXPECT_EQ(d.questionOpen(), c.questionLine > 0);
        if (c.answer >= 0)
            AnswerThreeNumbers(d, c.answer == 1);
        EXPECT_EQ(d.headerLine, c.headerLine);
        EXPECT_EQ(d.ids, c.ids);
        EXPECT_EQ(d.xFirst, c.xFirst);
        EXPECT_EQ(int(d.source), int(c.source)) << qPrintable(PointMapWords(d));
        EXPECT_EQ(Verdicts(d), QString::fromUtf8(c.verdicts));
    }
}

// Each line is cut once, by its own separator kind, and its fields are what
// the cut gives: the grid's TAB copy of a cell holding a comma is taken whole;
// full-width commas, each followed by a TAB, separate as commas do.
TEST(PointDecision, EachLineIsCutByItsOwnSeparatorKind)
{
    const struct {
        const char* name;
        QString line;
        bool tabs;
        QStringList fields;
    } cases[] = {
        {"the grid's copy of P1, and ，", u"\"P1,\"\t4391800.000\t564700.000\t\t\"，\""_s, true,
         {u"P1,"_s, u"4391800.000"_s, u"564700.000"_s, u""_s, u"，"_s}},
        {"a TAB inside a quoted comma field", u"\"a\tb\",1,2"_s, false, {u"a\tb"_s, u"1"_s, u"2"_s}},
        {"full-width commas before TABs", u"P1，\t4391819.316，\t564702.598，\t23.4"_s, false,
         {u"P1"_s, u"4391819.316"_s, u"564702.598"_s, u"23.4"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PointListDecision d = DecidePointList(c.line, PasteRules(true));
        ASSERT_EQ(d.verdicts.size(), 1u);
        EXPECT_EQ(d.verdicts[0].tabs, c.tabs);
        EXPECT_EQ(d.verdicts[0].cut.fields, c.fields);
    }
}

// What the decision says of itself: the tie and a majority made by slips.
TEST(PointDecision, ItSaysWhatDecidedTheMap)
{
    PointListDecision d = DecidePointList(u"100001,4391819.316,564702.598,23.4\r\n4391820.316,564703.598"_s,
                                          GridTextRules());
    EXPECT_EQ(PointMapWords(d), u"有 2 项的行和有 4 项的行一样多，分不清各行的第一项是不是点号（请在数据前加一行标题，如“*ID , Y , X , H”或“* Y , X , H”）"_s);
    d = DecidePointList(u"P0,4391819.316,564702.598,1\r\n4391820.316,564703.598,2,5\r\n4391821.316,564704.598,3,5\r\n"
                        u"4391822.316,564705.598"_s,
                        GridTextRules());
    EXPECT_EQ(d.slipLines, 2);
    EXPECT_TRUE(d.slipMajority);
    EXPECT_FALSE(d.ids) << "four fields only by their decimal commas: no IDs";
    EXPECT_EQ(PointMapWords(d), u"各列依次为：Y、X、高程（三个数的行按坐标和高程读）；有 2 行像是用了小数逗号或连着两个分隔符，定各列时没有按它们的项数"_s);
}
