// The same typed text gives the same verdict in every window: each box, cell,
// list item and pasted cell of every window is read by the core's one reader.
// A text that is no number is refused (or left out) by every reading, named
// with the text as typed; a number is read as the same number everywhere,
// unless a box's pattern takes less, and then the box says what it takes,
// never that the number is no number. Angles the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "atlas/evaluation.h"
#include "coordwin/freemeridian.h"
#include "coordwin/gpsshift.h"
#include "coordwin/meridianentry.h"
#include "coordwin/numberboxes.h"
#include "coordwin/workareafit.h"
#include "coordwin/zonechange.h"
#include "core/angles.h"
#include "core/angletext.h"
#include "core/outputsettings.h"
#include "core/typedreading.h"
#include "fieldtools/bearings.h"
#include "fieldtools/fieldpoints.h"
#include "fieldtools/pointlist.h"
#include "fieldtools/sheetentry.h"
#include "grid/text/cellreading.h"
#include "grid/text/gridtext.h"
#include "shell/toolreading.h"
#include "tests/reading/typedtexts.h"
#include "tests/support/commalocale.h"
#include "tests/support/printers.h"
#include "textwin/freetext.h"
#include "textwin/textpoints.h"
#include "tools/basecalc.h"
#include "tools/oldangleconvert.h"
#include "tools/texttable.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

// What a window made of a typed text.
struct Verdict {
    bool reads = false;
    double value = 0;     // when it reads (NAN where a window keeps no number to compare)
    QString message;      // the refusal, when it does not read
};

Verdict Reads(double value) { return {true, value, {}}; }
Verdict Refused(const QString& message) { return {false, 0, message}; }

// A window's reading of a number box, cell or field.
struct NumberReader {
    const char* where;
    std::function<Verdict(const QString&)> read;
    // A text of blanks only: true where the window takes it as no value (an
    // empty height cell, a blank seconds box left out) rather than refusing it.
    bool takesEmpty = false;
    // False where commas separate the fields the box is one of (text files,
    // point lists): a comma there is no part of the number.
    bool commaInside = true;
    // True for a box that limits its digits or takes whole numbers: it judges
    // the digits as written and takes no exponent, and says so.
    bool countsDigits = false;
};

// The typed texts: every text verification found misread somewhere, and the
// forms around them.
const QString kTexts[] = {
    u"656256.123"_s, u"4391819.316"_s, u" -４０１６５２２。３４５ "_s, u"5e5"_s, u"+500000"_s, u"−12.5"_s,
    u".5"_s, u"5."_s, u"0656256.123"_s, u"1.5E+3"_s, u"12"_s, u"0"_s, u"-0"_s, u"１２３"_s, u"12.5"_s,
    u"-3"_s, u"1E-400"_s, u""_s, u" \u3000 "_s, u"656 256.123"_s, u"4 391 819.316"_s, u"12 8 30.5"_s,
    u"1,000"_s, u"12,500.5"_s, u"1，0"_s, u"439177O.000"_s, u"23.44l"_s, u"43918l9.316"_s, u"5620OO"_s,
    u"1OOOOO"_s, u"l17.05"_s, u"1.2.3"_s, u"-"_s, u"."_s, u"--5"_s, u"5-"_s, u"1e"_s, u"±5"_s, u"5%"_s,
    u"abc"_s, u"&H10"_s, u"1D3"_s, u"1E309"_s, u"1e999"_s, u"-1E400"_s, u"117°45′14″"_s, u"39:59:59"_s,
    // The reader's loose ends (CR and LF around a number, which no box holds,
    // are in kReaderVerdicts): beyond the range under any locale, typographic spaces, a blank behind the sign, commas at the end
    // or before a blank, decimal commas, and exponents in boxes that count
    // their digits or take whole numbers.
    u"1.5E309"_s, u"9.9e999"_s, u"2.5e-400"_s, u"656\u2009256.123"_s, u"1\u202F000"_s,
    u"- 5"_s, u"+ 5"_s, u"1000,"_s, u"1, 000"_s, u"0,500"_s, u"-0,001"_s, u"25e-1"_s, u"3.9e1"_s,
    u"15e-1"_s, u"1e10"_s, u"4391819.316000000003"_s, u"1，000"_s, u"1﹐000"_s,
};

// True for a text that a line of fields cuts: a comma separates fields, a
// line end ends the line.
bool SplitsTheLine(const QString& text)
{
    for (const QChar c : text)
        if (c == u',' || c == u'，' || c == u'﹐' || c == u'\r' || c == u'\n')
            return true;
    return false;
}

// Words a box says of a number its pattern does not take.
bool SaysWhatTheBoxTakes(const QString& message)
{
    static const QString words[] = {u"不能为负数"_s, u"不能写成指数形式"_s, u"整数部分最多"_s, u"不能有小数"_s,
                                    u"小数部分最多"_s, u"只能是"_s, u"应在"_s, u"应小于"_s, u"超出"_s};
    for (const QString& w : words)
        if (message.contains(w))
            return true;
    return false;
}

// The point of a number a window rounds or holds within limits is the same
// number; this is what may differ.
bool SameNumber(double a, double b)
{
    return std::isnan(a) || a == b || std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

std::vector<NumberReader> NumberReaders()
{
    std::vector<NumberReader> r;
    // The coordinate data grid (grid window, free meridian window).
    r.push_back({"网格 公里网坐标", [](const QString& t) {
                     const GridCellReading c = ReadGridCoordinate(t, 0);
                     if (c.reads())
                         return Reads(c.value);
                     return Refused(BoxRefusal(u"X"_s, t,
                                               c.verdict == CellVerdict::NotNumber ? TypedFaultWords(c.number)
                                                                                   : u"是经纬度"_s));
                 }});
    r.push_back({"网格 高程", [](const QString& t) {
                     const GridCellReading c = ReadGridHeight(t);
                     if (c.empty())
                         return Reads(0);
                     return c.reads() ? Reads(c.value) : Refused(BoxRefusal(u"H"_s, t, CellFaultWords(c, 0)));
                 }, true});
    // Coordinate windows' boxes.
    r.push_back({"单点坐标换带 北X", [](const QString& t) {
                     const BoxNumber n = ReadZoneChangeX(t);
                     return n.reads() ? Reads(n.value) : Refused(BoxRefusal(u"北X"_s, t, n.words));
                 }, false, true, true});
    r.push_back({"单点坐标换带 东Y", [](const QString& t) {
                     const BoxNumber n = ReadZoneChangeY(t);
                     return n.reads() ? Reads(n.value) : Refused(BoxRefusal(u"东Y"_s, t, n.words));
                 }, false, true, true});
    r.push_back({"工区参数 控制点 X", [](const QString& t) {
                     const BoxNumber n = ReadNumberBox(t, ControlPointBox(0));
                     return n.reads() ? Reads(n.value) : Refused(BoxRefusal(u"X"_s, t, n.words));
                 }, false, true, true});
    r.push_back({"手持GPS X", [](const QString& t) {
                     const GpsBoxNumber n = ReadGpsBox(7, t);
                     return n.reads() ? Reads(n.value) : Refused(BoxRefusal(u"X"_s, t, n.words));
                 }});
    r.push_back({"手持GPS 高程", [](const QString& t) {
                     const GpsBoxNumber n = ReadGpsBox(6, t);
                     return n.reads() ? Reads(n.value) : Refused(BoxRefusal(u"H"_s, t, n.words));
                 }});
    r.push_back({"坐标自由变换 南北偏移量", [](const QString& t) {
                     const FalseNorthingEntry e = ReadFalseNorthing(t);
                     // Whole metres: the number read, rounded.
                     return e.words.isEmpty() ? Reads(NAN) : Refused(BoxRefusal(FalseNorthingBoxName, t, e.words));
                 }, false, true, true});
    // Text-box windows.
    r.push_back({"自由文本 南北偏移量", [](const QString& t) {
                     double metres = 0;
                     const QString refusal = ReadNorthOffset(t, metres);
                     return refusal.isEmpty() ? Reads(metres) : Refused(refusal);
                 }});
    r.push_back({"文本框 公里网 X", [](const QString& t) {
                     TextPoints p;
                     ReadPointText(u"A,"_s + t + u",500000.000,0"_s, u","_s, CoordTextValues::Grid, u"XYH"_s, p);
                     if (!p.faults.empty())
                         return Refused(p.faults.front().sentence());
                     if (p.count != 1)
                         return Refused(u"no point"_s);
                     return Reads(p.x[1]);
                 }, false, false});
    // Field tools.
    r.push_back({"方位与面积 网格 Y", [](const QString& t) {
                     const GridRow header{u" Id "_s, u"Y      "_s, u"X      "_s, u"H"_s, u""_s};
                     const PointRowsReading read =
                         ReadPointRows(header, {GridRow{u"A"_s, t, u"4391780.085"_s, u""_s, u""_s}}, false);
                     return read.refusal.isEmpty() ? Reads(read.points.y.at(0)) : Refused(read.refusal);
                 }});
    r.push_back({"方位与面积 基准点 Y", [](const QString& t) {
                     const BasePointReading b = ReadBasePoint({u"4387099.482"_s, t, u"0"_s});
                     return b.refusal.isEmpty() ? Reads(b.value[1]) : Refused(b.refusal);
                 }});
    r.push_back({"距离与方位 列表 Y", [](const QString& t) {
                     TidyPointList(u"A,4391780.085,"_s + t + u",0\r\n"_s, 1);
                     for (const PointListFault& f : PointListUnread)
                         return Refused(u"“"_s + f.typed + u"”"_s + TypedFaultWords(f.fault));
                     return Reads(NAN);
                 },
                 true, // an empty field is no field: the table names a row without Y
                 false});
    r.push_back({"图幅编号 分", [](const QString& t) {
                     const PositionReading p = ReadPositionBox(PositionPart::Minutes, t);
                     return p.refusal.isEmpty() && p.fault == TypedFault::None
                         ? Reads(p.value)
                         : Refused(PositionRefusal(u"分"_s, t, p));
                 }, true /* an empty minutes box is 0 minutes */, true, true});
    r.push_back({"图幅编号 所在行的数字编码", [](const QString& t) {
                     const CodeFieldReading c = ReadCodeField(t);
                     if (c.empty)
                         return Refused(u"所在行的数字编码"_s + TypedFaultWords(TypedFault::Empty));
                     return c.refusal.isEmpty() ? Reads(c.number) : Refused(BoxRefusal(u"所在行的数字编码"_s, t, c.refusal));
                 }, false, true, true});
    r.push_back({"图幅编号 秒", [](const QString& t) {
                     const PositionReading p = ReadPositionBox(PositionPart::Seconds, t);
                     return p.refusal.isEmpty() && p.fault == TypedFault::None
                         ? Reads(p.value)
                         : Refused(PositionRefusal(u"秒"_s, t, p));
                 }, true /* an empty seconds box is 0 seconds */});
    // Calculator tools.
    r.push_back({"统计 单元格", [](const QString& t) {
                     const NumberReading n = ReadTableField(t, false);
                     if (n.fault == TypedFault::Empty)
                         return Reads(NAN); // an empty field is no datum
                     return n.reads() ? Reads(n.value) : Refused(u"“"_s + t + u"”"_s + TypedFaultWords(n.fault));
                 }, true});
    r.push_back({"角度换算 ④", [](const QString& t) {
                     const AngleBoxReading a = ReadNumberBox(QStringView(t), NumberBox{true, false});
                     return a.reads() ? Reads(a.value.toDouble()) : Refused(BoxRefusal(u"④"_s, t, a.words));
                 }});
    r.push_back({"角度变换（旧） 弧度", [](const QString& t) {
                     const AngleBoxReading a = ReadOldAngleInput(1, t);
                     return a.reads() ? Reads(a.value.toDouble()) : Refused(BoxRefusal(OldAngleInputName, t, a.words));
                 }});
    r.push_back({"进制换算 十进制", [](const QString& t) {
                     const QString refusal = DecimalOperandRefusal(1, t);
                     return refusal.isEmpty() ? Reads(NAN) : Refused(refusal);
                 }});
    r.push_back({"定积分 下限 A", [](const QString& t) {
                     const BoxReading b = ReadIntegralLimit(false, t);
                     return b.reads() ? Reads(b.value) : Refused(b.refusal);
                 }});
    r.push_back({"定积分 N", [](const QString& t) {
                     const BoxReading b = ReadIntegralSteps(t);
                     return b.reads() ? Reads(b.value) : Refused(b.refusal);
                 }});
    r.push_back({"排列组合 N", [](const QString& t) {
                     const BoxReading b = ReadPermutationCount(true, t);
                     return b.reads() ? Reads(b.value) : Refused(b.refusal);
                 }});
    r.push_back({"变量 r", [](const QString& t) {
                     const BoxReading b = ReadVariableBox(u'r', t);
                     return b.reads() ? Reads(b.value) : Refused(b.refusal);
                 }});
    // The atlas's parameter row.
    r.push_back({"计算图谱 参数行", [](const QString& t) {
                     std::array<QString, kRowCount> rows{};
                     rows[0] = t;
                     PageRows page;
                     page[0] = {true, u"X"_s};
                     const ParameterRowsRead read = ReadParameterRows(rows, page, QString());
                     return read.refusals.isEmpty() ? Reads(read.numbers[0]) : Refused(read.refusals.join(u"\n"_s));
                 }});
    return r;
}

// The reader's own verdict on the texts of its loose ends, which every window
// then gives alike: a fault put back in the reader changes it here.
const struct {
    QString typed;
    TypedFault box;  // ReadNumber
    TypedFault cell; // ReadTableCell
} kReaderVerdicts[] = {
    {u"1.5E309"_s, TypedFault::BeyondRange, TypedFault::BeyondRange},
    {u"9.9e999"_s, TypedFault::BeyondRange, TypedFault::BeyondRange},
    {u"2.5e-400"_s, TypedFault::None, TypedFault::None},
    {u"\r\n12.5\r\n"_s, TypedFault::None, TypedFault::None},
    {u"656\u2009256.123"_s, TypedFault::BlankInside, TypedFault::BlankInside},
    {u"1\u202F000"_s, TypedFault::BlankInside, TypedFault::BlankInside},
    {u"- 5"_s, TypedFault::NotNumber, TypedFault::NotNumber},
    {u"+ 5"_s, TypedFault::NotNumber, TypedFault::NotNumber},
    {u"1000,"_s, TypedFault::NotNumber, TypedFault::NotNumber},
    {u"1, 000"_s, TypedFault::CommaInside, TypedFault::CommaInside},
    {u"0,500"_s, TypedFault::CommaInside, TypedFault::CommaInside},
    {u"-0,001"_s, TypedFault::CommaInside, TypedFault::CommaInside},
    {u"1，000"_s, TypedFault::CommaInside, TypedFault::None},
    {u"1﹐000"_s, TypedFault::CommaInside, TypedFault::None},
};

} // namespace

// Every window reads under a locale with a decimal comma, as a German or
// French user's program does: no reading may depend on it.
class SameTextEverywhere : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetOutputFormats();
        SetGridFormats();
        comma_ = std::make_unique<test::CommaDecimalLocale>();
    }
    void TearDown() override { comma_.reset(); }

private:
    std::unique_ptr<test::CommaDecimalLocale> comma_;
};

TEST_F(SameTextEverywhere, TheReadersVerdictsOnItsLooseEnds)
{
    // Without a locale that writes a decimal comma (none installed, no
    // localedef), the verdicts are checked under the C locale alone.
    for (const auto& v : kReaderVerdicts) {
        EXPECT_EQ(ReadNumber(v.typed).fault, v.box) << v.typed.toStdString();
        EXPECT_EQ(ReadTableCell(v.typed).fault, v.cell) << v.typed.toStdString();
    }
    const struct {
        QString typed;
        AngleFault fault;
    } angles[] = {
        {u"0°0′59.99999999999999999″"_s, AngleFault::None},
        {u"117.455999999999999999999999"_s, AngleFault::None},
        {u"117°.′"_s, AngleFault::PieceNotNumber},
        {u"117°45′.″"_s, AngleFault::PieceNotNumber},
        {u"- 117°45′"_s, AngleFault::PieceNotNumber},
        {u"- 39:59"_s, AngleFault::PieceNotNumber},
        {u"- 117.45"_s, AngleFault::NotAngle},
        {u"\r\n39°30′\r\n"_s, AngleFault::None},
    };
    for (const auto& a : angles)
        EXPECT_EQ(ReadAngle(a.typed, AngleNotation::Packed).fault, a.fault) << a.typed.toStdString();
}

TEST_F(SameTextEverywhere, EveryNumberBoxAndCellGivesTheReadersVerdict)
{
    ASSERT_GE(std::size(kTexts), 40u);
    for (const NumberReader& reader : NumberReaders()) {
        for (const QString& text : kTexts) {
            if (!reader.commaInside && SplitsTheLine(text))
                continue;
            const NumberReading core = ReadNumber(text);
            const Verdict v = reader.read(text);
            const std::string where = std::string(reader.where) + " “" + text.toStdString() + "”: " +
                v.message.toStdString();
            if (core.fault == TypedFault::Empty) {
                if (reader.takesEmpty)
                    EXPECT_TRUE(v.reads) << where;
                else
                    EXPECT_FALSE(v.reads) << where;
                continue;
            }
            if (!core.reads()) {
                // No number: refused, and named with the text as typed.
                EXPECT_FALSE(v.reads) << where;
                EXPECT_TRUE(v.message.contains(text.trimmed())) << where;
                continue;
            }
            if (reader.countsDigits && core.shape.exponent) {
                EXPECT_FALSE(v.reads) << where;
                EXPECT_TRUE(v.message.contains(u"不能写成指数形式"_s)) << where;
            } else if (v.reads) {
                EXPECT_TRUE(SameNumber(v.value, core.value)) << where << " read as " << v.value;
            } else {
                // A number the box does not take: it says what the box takes.
                EXPECT_FALSE(v.message.contains(u"不是一个数"_s)) << where;
                EXPECT_TRUE(SaysWhatTheBoxTakes(v.message)) << where;
            }
        }
    }
}

// Cells of a table pasted with TABs read thousands separators in groups of
// three; a list splits at commas and reads each item.
TEST_F(SameTextEverywhere, PastedCellsAndListItems)
{
    for (const QString& text : kTexts) {
        const NumberReading cell = ReadTableCell(text);
        const NumberReading stats = ReadTableField(text, true);
        EXPECT_EQ(stats.fault, cell.fault) << text.toStdString();
        if (cell.reads()) {
            EXPECT_EQ(stats.value, cell.value) << text.toStdString();
        }

        // A list of one typed text: every item reads, or the list is refused;
        // one final comma ends the list.
        bool itemsRead = true;
        QStringList items = SplitListItems(text);
        if (items.size() > 1 && items.last().trimmed().isEmpty())
            items.removeLast();
        for (const QString& item : items)
            itemsRead = itemsRead && ReadNumber(item).reads();
        if (text.trimmed().isEmpty())
            continue;
        const ListReading sum = ReadNumberList(u"数组 U"_s, text);
        EXPECT_EQ(sum.reads(), itemsRead) << "累加 " << text.toStdString() << ": " << sum.refusal.toStdString();

        std::array<QString, kRowCount> rows{};
        rows[20] = text;
        PageRows page;
        page[20] = {true, u"U"_s};
        const ParameterRowsRead atlas = ReadParameterRows(rows, page, QString());
        EXPECT_EQ(atlas.refusals.isEmpty(), itemsRead) << "计算图谱 " << text.toStdString();
        if (text == u"12 8 30.5"_s) {
            EXPECT_TRUE(atlas.refusals.join(QString()).contains(u"用逗号分隔"_s));
        }
    }
}

namespace {

struct AngleReader {
    const char* where;
    // The signed decimal degrees read, or the refusal.
    std::function<Verdict(const QString&)> read;
    bool commaInside = true;
};

double Degrees(double packed)
{
    // A packed degree number as decimal degrees, exactly as its pieces say
    // (seconds of 60 carried).
    return DecDmsToDegrees(CalcValue(Decimal::fromDouble(packed))).toDouble();
}

std::vector<AngleReader> AngleReaders()
{
    std::vector<AngleReader> r;
    r.push_back({"网格 经纬度（度分秒）", [](const QString& t) {
                     const GridCellReading c = ReadGridCoordinate(t, 1);
                     if (!c.reads())
                         return Refused(BoxRefusal(u"X"_s, t,
                                                   c.verdict == CellVerdict::NotAngle ? AngleFaultWords(c.angle)
                                                                                      : u"不是经纬度"_s));
                     const double v = c.degrees + (c.minutes + c.seconds / 60.0) / 60.0;
                     return Reads(c.negative ? -v : v);
                 }});
    r.push_back({"角度换算 ③", [](const QString& t) {
                     const AngleBoxReading a = ReadAngleText(t);
                     return a.reads() ? Reads(Degrees(a.value.toDouble())) : Refused(BoxRefusal(u"③"_s, t, a.words));
                 }});
    r.push_back({"经线输入", [](const QString& t) {
                     const MeridianEntryReading m = ReadMeridianEntry(t);
                     return m.reads() ? Reads(m.meridian) : Refused(BoxRefusal(u"经线"_s, t, m.words));
                 }});
    r.push_back({"自由文本 中央子午线", [](const QString& t) {
                     double degrees = 0;
                     const QString refusal = ReadTypedFreeMeridian(t, degrees);
                     return refusal.isEmpty() ? Reads(degrees) : Refused(refusal);
                 }});
    r.push_back({"文本框 纬度", [](const QString& t) {
                     TextPoints p;
                     ReadPointText(u"A,"_s + t + u",117.3000,0"_s, u","_s, CoordTextValues::LatLong, u"XYH"_s, p);
                     if (!p.faults.empty())
                         return Refused(p.faults.front().sentence());
                     if (p.count != 1)
                         return Refused(u"no point"_s);
                     return Reads(Degrees(p.x[1]));
                 }, false});
    return r;
}

const QString kAngles[] = {
    u"117°45′14.1234″"_s, u"117°45'14.1234\""_s, u"39°59′59.90000\""_s, u"39°59'59.9''"_s, u"-39°39′20″"_s,
    u"117° 45′ 14″"_s, u"117°45′14"_s, u"117°45"_s, u"１１７°４５′"_s, u"39:59:59.9"_s, u"117.4515857"_s,
    u"39.5"_s, u"-0.0030"_s, u"100"_s, u"39°39′2O.0000″"_s, u"117°5959.999999″"_s, u"117°4514″"_s,
    u"39°3926″"_s, u"117°45′14.1.2″"_s, u"1°2°3°"_s, u"--117°45′"_s, u"45′14″"_s, u"117°75′"_s,
    u"117°45′60″"_s, u"117.5°30′"_s, u"°′"_s, u"117°4 5′"_s, u"39:75"_s, u"117.7500"_s, u"1E2"_s,
    u"117.45 15"_s, u"l17.05"_s, u"1OO"_s, u"1,000"_s, u"1E309"_s, u""_s,
    // Below 60 as written; a piece without a digit; a blank behind the sign;
    // beyond the double range under any locale.
    u"0°0′59.99999999999999999″"_s, u"117.455999999999999999999999"_s, u"117°.′"_s, u"117°45′.″"_s,
    u"- 117°45′"_s, u"- 39:59"_s, u"- 117.45"_s, u"117°45′1.5E309″"_s,
};

} // namespace

TEST_F(SameTextEverywhere, EveryAngleBoxAndCellGivesTheReadersVerdict)
{
    for (const AngleReader& reader : AngleReaders()) {
        for (const QString& text : kAngles) {
            if (!reader.commaInside && SplitsTheLine(text))
                continue;
            const AngleReading core = ReadAngle(text, AngleNotation::Packed);
            const Verdict v = reader.read(text);
            const std::string where = std::string(reader.where) + " “" + text.toStdString() + "”: " +
                v.message.toStdString();
            if (!core.reads()) {
                EXPECT_FALSE(v.reads) << where;
                if (!text.isEmpty()) {
                    EXPECT_TRUE(v.message.contains(text.trimmed())) << where;
                }
                continue;
            }
            if (v.reads) {
                EXPECT_NEAR(v.value, core.value(), 1e-9) << where;
            } else {
                EXPECT_FALSE(v.message.contains(u"不是一个"_s)) << where;
                EXPECT_TRUE(SaysWhatTheBoxTakes(v.message)) << where;
            }
        }
    }
}

// Where a plain number beyond ±360 is no latitude or longitude (the grid's
// angle columns), an angle written with marks beyond ±360 is refused alike;
// within ±360 both read.
TEST_F(SameTextEverywhere, AMarkedAngleBeyond360IsRefusedWhereAPlainOneIs)
{
    const struct {
        QString typed;
        bool reads;
    } cases[] = {
        {u"400"_s, false},       {u"400°"_s, false},      {u"-360°30′"_s, false}, {u"361:00"_s, false},
        {u"360"_s, true},        {u"360°"_s, true},       {u"-359°59′59″"_s, true}, {u"117°45′"_s, true},
    };
    for (short form : {short(1), short(2), short(4)}) {
        for (const auto& c : cases) {
            const GridCellReading cell = ReadGridCoordinate(c.typed, form);
            EXPECT_EQ(cell.reads(), c.reads) << c.typed.toStdString() << " form " << form;
            if (!c.reads) {
                EXPECT_EQ(CellFaultWords(cell, form), u"超出 ±360，不是经纬度数据"_s) << c.typed.toStdString();
            }
        }
    }
}

namespace qy {

std::span<const QString> TypedTexts() { return kTexts; }
std::span<const QString> TypedAngles() { return kAngles; }

} // namespace qy
