#include <gtest/gtest.h>

#include "tools/angleconvert.h"
#include "tools/oldangleconvert.h"
#include "toolstest.h"

using namespace qy;

namespace {

class AngleConverter : public test::ToolsTest {};

// Box texts in the window's order top to bottom: degrees, minutes, seconds,
// packed, symbols, decimal degrees, radians.
struct Boxes {
    const char* du;
    const char* fen;
    const char* miao;
    const char* packed;
    const char* symbols;
    const char* degrees;
    const char* radians;
};

AngleTexts Texts(const Boxes& b)
{
    AngleTexts t;
    t[AngleDegreesBox] = QString::fromUtf8(b.du);
    t[AngleMinutesBox] = QString::fromUtf8(b.fen);
    t[AngleSecondsBox] = QString::fromUtf8(b.miao);
    t[AnglePackedBox] = QString::fromUtf8(b.packed);
    t[AngleSymbolBox] = QString::fromUtf8(b.symbols);
    t[AngleDecimalBox] = QString::fromUtf8(b.degrees);
    t[AngleRadianBox] = QString::fromUtf8(b.radians);
    return t;
}

const Boxes kEmpty = {"", "", "", "", "", "", ""};
// The window's design texts: -0°03′00″.
const Boxes kDesign = {"-0", "3", "0.0", "-0.0300", "-0°03′00″", "-.05", "-.0008726646259971647884618454"};

struct Case {
    const char* name;
    int box;
    Boxes before;
    const char* typed;
    Boxes after;
};

void Check(const Case& c)
{
    SCOPED_TRACE(c.name);
    AngleTexts in = Texts(c.before);
    in[static_cast<std::size_t>(c.box)] = QString::fromUtf8(c.typed);
    const AngleTexts out = ConvertAngle(c.box, in);
    const AngleTexts expected = Texts(c.after);
    for (int b = 1; b <= 7; ++b)
        EXPECT_EQ(out[static_cast<std::size_t>(b)], expected[static_cast<std::size_t>(b)]) << "box " << b;
}

TEST_F(AngleConverter, EveryNotationFromEachBox)
{
    const Boxes exact = {"45", "52", "56.6879", "45.52566879", "45°52′56.68790″", "45.882413305555555555555555556",
                         "0.8007991809427995252701764234"};
    const Case cases[] = {
        {"symbol text", AngleSymbolBox, kEmpty, "45°52′56.6879″",
         {"45", "52", "56.6879", "45.52566879", "45°52′56.6879″", "45.882413305555555555555555556",
          "0.8007991809427995252701764234"}},
        {"packed", AnglePackedBox, kEmpty, "45.52566879", exact},
        {"whole degrees", AngleDegreesBox, {"", "52", "56.6879", "", "", "", ""}, "45", exact},
        {"minutes", AngleMinutesBox, {"45", "", "56.6879", "", "", "", ""}, "52", exact},
        {"seconds", AngleSecondsBox, {"45", "52", "", "", "", "", ""}, "56.6879", exact},
        {"decimal degrees", AngleDecimalBox, kEmpty, "45.882413305556",
         {"45", "52", "56.6879000016", "45.52566879000016", "45°52′56.68790″", "45.882413305556",
          "0.800799180942807282289074176"}},
        {"radians", AngleRadianBox, kEmpty, "0.8007991809428",
         {"45", "52", "56.68790000009792005507974", "45.525668790000009792005507974", "45°52′56.68790″",
          "45.882413305555582755570855484", "0.8007991809428"}},
        {"one radian", AngleRadianBox, kEmpty, "1",
         {"57", "17", "44.80624709635515647335715", "57.174480624709635515647335715", "57°17′44.80620″",
          "57.295779513082320876798154764", "1"}},
    };
    for (const Case& c : cases) {
        Check(c);
        // Writing the result back into the box typed in converts to the same texts.
        AngleTexts in = Texts(c.before);
        in[static_cast<std::size_t>(c.box)] = QString::fromUtf8(c.typed);
        const AngleTexts once = ConvertAngle(c.box, in);
        EXPECT_EQ(ConvertAngle(c.box, once), once) << c.name;
    }
}

TEST_F(AngleConverter, GuardsLimitsAndSigns)
{
    const Case cases[] = {
        {"45 and F5 in an empty symbol box", AngleSymbolBox, kEmpty, "45°",
         {"45", "0", "0", "45", "45°", "45", "0.7853981633974483096156608465"}},
        {"a negative angle below one degree keeps its sign", AngleMinutesBox, kDesign, "4",
         {"-0", "4", "0.0", "-0.04", "-0°04′00.00000″", "-0.0666666666666666666666666667",
          "-0.0011635528346628863846157938"}},
        {"negative decimal degrees below one degree", AngleDecimalBox, kEmpty, "-0.05",
         {"-0", "3", "0", "-0.03", "-0°03′00.00000″", "-0.05", "-0.0008726646259971647884618454"}},
        {"-0 with zero minutes and seconds", AngleDegreesBox, {"", "0", "0", "1", "1°", "1", "1"}, "-0",
         {"-0", "0", "0", "", "", "", ""}},
        {"a lone minus in the packed box", AnglePackedBox, kDesign, "-", {"", "", "", "-", "", "", ""}},
        {"minus and point in the decimal box", AngleDecimalBox, kDesign, "-.", {"", "", "", "", "", "-.", ""}},
        {"a lone minus in the radian box", AngleRadianBox, kDesign, "-", {"", "", "", "", "", "", "-"}},
        {"an empty degree box", AngleDegreesBox, kDesign, "", {"", "3", "0.0", "", "", "", ""}},
        {"zero seconds stay as typed", AngleSymbolBox, kEmpty, "45°30′0″",
         {"45", "30", "0", "45.3", "45°30′0″", "45.5", "0.7941248096574199575002793004"}},
        // The box typed in keeps what it holds while a number is typed: an
        // emptied seconds box, or one holding the point of ".5", is 0 seconds
        // but shows what was typed (it was refilled with "0" at once).
        {"the seconds box emptied", AngleSecondsBox, {"10", "5", "3", "", "", "", ""}, "",
         {"10", "5", "", "10.05", "10°05′00.00000″", "10.083333333333333333333333333",
          "0.1759873662427615656731388193"}},
        {"a point alone in the seconds box", AngleSecondsBox, {"10", "5", "", "", "", "", ""}, ".",
         {"10", "5", ".", "10.05", "10°05′00.00000″", "10.083333333333333333333333333",
          "0.1759873662427615656731388193"}},
        {"zero degrees, minutes and seconds", AngleDegreesBox, {"", "0", "0", "", "", "", ""}, "0",
         {"0", "0", "0", "0", "0°00′00.00000″", "0", "0"}},
        {"zero in the symbol box", AngleSymbolBox, kEmpty, "0°0′0″", {"0", "0", "0", "0", "0°0′0″", "0", "0"}},
        {"typed zero minutes stay", AngleSymbolBox, kEmpty, "45°0′",
         {"45", "0", "0", "45", "45°0′", "45", "0.7853981633974483096156608465"}},
        {"digits after a symbol wait for the next one", AngleSymbolBox, kDesign, "45°3",
         {"", "", "", "", "45°3", "", ""}},
        {"radians beyond the decimal's range", AngleRadianBox, kEmpty, "79228162514264337593543950335",
         {"", "", "", "", "", "", "79228162514264337593543950335"}},
        // The three boxes keep what was typed; the other notations carry.
        {"seconds rounding up to 60 carry into the degrees", AngleDegreesBox,
         {"", "59", "59.9999999999999999999999999", "", "", "", ""}, "1",
         {"1", "59", "59.9999999999999999999999999", "2", "2°00′00.00000″", "2", "0.0349065850398865915384738154"}},
        {"typed degrees stay as typed", AngleDegreesBox, kEmpty, "045.",
         {"045.", "0", "0", "45", "45°00′00.00000″", "45", "0.7853981633974483096156608465"}},
        // Seconds below 60 as written whose 15 digits make 60 carry into the
        // minutes, and minutes that carry reach the degrees.
        {"seconds of the last minute carry into the degrees", AngleSymbolBox, kEmpty, "117°59′59.99999999999999999″",
         {"118", "0", "0", "118", "117°59′59.99999999999999999″", "118", "2.0594885173533089007699551086"}},
        {"seconds carry into the minutes", AngleSymbolBox, kEmpty, "117°45′59.99999999999999999″",
         {"117", "46", "0", "117.46", "117°45′59.99999999999999999″", "117.76666666666666666666666667",
          "2.0554160824319887984237998302"}},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST_F(AngleConverter, FunctionKeysTypeTheSymbols)
{
    EXPECT_EQ(SymbolOfKey(Qt::Key_F5), QStringLiteral("°"));
    EXPECT_EQ(SymbolOfKey(Qt::Key_F6), QStringLiteral("′"));
    EXPECT_EQ(SymbolOfKey(Qt::Key_F7), QStringLiteral("″"));
    EXPECT_TRUE(SymbolOfKey(Qt::Key_F8).isEmpty());
}

// A box whose text is no number, or a number the box does not take, keeps its
// text as typed; nothing is converted from it, and the note names the box,
// the text and why. Numbers still being typed convert nothing and say nothing.
TEST_F(AngleConverter, TyposStayAsTypedAndAreNamed)
{
    struct Typo {
        const char* name;
        int box;
        Boxes before;
        const char* typed;
        Boxes after;
        const char* note;
    };
    const Typo typos[] = {
        {"a letter in the degrees", AngleDegreesBox, kDesign, "4x", {"4x", "3", "0.0", "", "", "", ""},
         "度分秒①的度“4x”不是一个数"},
        {"a fraction of a degree in the degrees box", AngleDegreesBox, kDesign, "45.5", {"45.5", "3", "0.0", "", "", "", ""},
         "度分秒①的度“45.5”不能有小数"},
        {"a letter O in the minutes", AngleMinutesBox, {"10", "", "0", "10", "10°", "10", "1"}, "1O",
         {"10", "1O", "0", "", "", "", ""}, "度分秒①的分“1O”不是一个数"},
        {"a fraction of a minute", AngleMinutesBox, {"10", "", "0", "", "", "", ""}, "7.5", {"10", "7.5", "0", "", "", "", ""},
         "度分秒①的分“7.5”不能有小数"},
        {"a minus in the seconds", AngleSecondsBox, {"10", "5", "", "", "", "", ""}, "-5", {"10", "5", "-5", "", "", "", ""},
         "度分秒①的秒“-5”不能为负数"},
        {"a blank inside the seconds", AngleSecondsBox, {"10", "5", "", "", "", "", ""}, "5 6",
         {"10", "5", "5 6", "", "", "", ""}, "度分秒①的秒“5 6”中间有空格，不是一个数"},
        {"the degrees box named when the minutes are typed", AngleMinutesBox, {"4x", "", "0", "", "", "", ""}, "5",
         {"4x", "5", "0", "", "", "", ""}, "度分秒①的度“4x”不是一个数"},
        {"packed minutes of 70", AnglePackedBox, kDesign, "45.7", {"", "", "", "45.7", "", "", ""},
         "度分秒②“45.7”的分或秒不小于 60"},
        {"a comma in the packed number", AnglePackedBox, kDesign, "1,5", {"", "", "", "1,5", "", "", ""},
         "度分秒②“1,5”中间有逗号，不是一个数"},
        {"a minute mark left out", AngleSymbolBox, kDesign, "117°4514″", {"", "", "", "", "117°4514″", "", ""},
         "度分秒③“117°4514″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {"a letter O in the minutes of the symbol text", AngleSymbolBox, kDesign, "45°3O′",
         {"", "", "", "", "45°3O′", "", ""}, "度分秒③“45°3O′”的度、分或秒不是一个数"},
        {"a letter O in decimal degrees", AngleDecimalBox, kDesign, "1O.5", {"", "", "", "", "", "1O.5", ""},
         "百分度型“1O.5”不是一个数"},
        {"an exponent in radians", AngleRadianBox, kDesign, "1e-3", {"", "", "", "", "", "", "1e-3"},
         "弧度型“1e-3”不能写成指数形式"},
        {"radians beyond the decimal's range", AngleRadianBox, kEmpty, "79228162514264337593543950335",
         {"", "", "", "", "", "", "79228162514264337593543950335"},
         "弧度型“79228162514264337593543950335”无法换算（超出了计算范围）"},
        {"a point alone is being typed", AngleDecimalBox, kDesign, ".", {"", "", "", "", "", ".", ""}, ""},
        {"a plus alone is being typed", AnglePackedBox, kDesign, "+", {"", "", "", "+", "", "", ""}, ""},
        {"an ASCII minute mark", AngleSymbolBox, kEmpty, "45°30'",
         {"45", "30", "0", "45.3", "45°30'", "45.5", "0.7941248096574199575002793004"}, ""},
        {"full-width digits in the packed box", AnglePackedBox, kEmpty, "４５.３",
         {"45", "30", "0", "４５.３", "45°30′00.00000″", "45.5", "0.7941248096574199575002793004"}, ""},
        // A number beyond its box's range is never held to it.
        {"minutes of 72", AngleMinutesBox, {"10", "", "0", "10", "10°", "10", "1"}, "72",
         {"10", "72", "0", "", "", "", ""}, "度分秒①的分“72”应小于 60"},
        {"minutes of exactly 60", AngleMinutesBox, {"10", "", "0", "", "", "", ""}, "60",
         {"10", "60", "0", "", "", "", ""}, "度分秒①的分“60”应小于 60"},
        {"seconds of exactly 60", AngleSecondsBox, {"10", "5", "", "10", "10°", "10", "1"}, "60",
         {"10", "5", "60", "", "", "", ""}, "度分秒①的秒“60”应小于 60"},
        {"seconds of 61 in the box not typed in", AngleDegreesBox, {"", "5", "61", "", "", "", ""}, "10",
         {"10", "5", "61", "", "", "", ""}, "度分秒①的秒“61”应小于 60"},
        {"seconds below 60 as written, beyond the decimal's digits", AngleSecondsBox, {"10", "5", "", "", "", "", ""},
         "59.999999999999999999999999999999", {"10", "5", "59.999999999999999999999999999999", "10.06", "10°06′00.00000″",
         "10.1", "0.1762782544514272872692927678"}, ""},
    };
    for (const Typo& t : typos) {
        SCOPED_TRACE(t.name);
        AngleTexts in = Texts(t.before);
        in[static_cast<std::size_t>(t.box)] = QString::fromUtf8(t.typed);
        const AngleConversion out = ConvertAngleBox(t.box, in);
        const AngleTexts expected = Texts(t.after);
        for (int b = 1; b <= 7; ++b)
            EXPECT_EQ(out.texts[static_cast<std::size_t>(b)], expected[static_cast<std::size_t>(b)]) << "box " << b;
        EXPECT_EQ(out.note, QString::fromUtf8(t.note));
    }
}

TEST_F(AngleConverter, OlderConverterButtonsAndNotes)
{
    struct Row {
        int button;
        const char* input;
        const char* caption;
        const char* shownInput;
        const char* result;
    };
    const Row rows[] = {
        {1, "1", "弧度==>度分秒", "1", "57.174480624709635515647335733"},
        {2, "1.57079632679", "弧度==>百分度", "1.57079632679", "89.99999999971944438416267372"},
        {2, "1e-3", "弧度==>百分度", "0.001", "0.0572957795130823208767981548"},
        {3, "45.5", "百分度==>度分秒", "45.5", "45.3"},
        {3, "４５.５ ", "百分度==>度分秒", "45.5", "45.3"},
        {4, "180", "百分度==>弧度", "180", "3.141592653589793238462643386"},
        {5, "45.3", "度分秒==>弧度", "45.3", "0.7941248096574199575002793004"},
        {6, "45.3", "度分秒==>百分度", "45.3", "45.5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.input);
        const OldAngleConversion c = ConvertOldAngle(r.button, QString::fromUtf8(r.input));
        EXPECT_EQ(c.caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(c.input, QString::fromUtf8(r.shownInput));
        EXPECT_EQ(c.result, QString::fromUtf8(r.result));
        EXPECT_TRUE(c.refusal.isEmpty());
    }

    EXPECT_EQ(OldSymbolTextToPacked(QStringLiteral("45°30′15″")).result, QStringLiteral("45.3015"));
    EXPECT_EQ(OldSymbolTextToPacked(QStringLiteral("45°30′15″")).input, QStringLiteral("45°30′15″"));
    EXPECT_EQ(OldSymbolTextToPacked(QStringLiteral("-0°30.5′")).result, QStringLiteral("-0.303"));
    const OldAngleConversion symbols = OldPackedToSymbolText(QStringLiteral("45.30"));
    EXPECT_EQ(symbols.input, QStringLiteral("45.3"));
    EXPECT_EQ(symbols.result, QStringLiteral("45°30′00.00000″"));
}

// An input that is no number (or no packed degree number for the buttons and
// the note that take one) is refused by name and kept as typed; no result.
TEST_F(AngleConverter, OlderConverterRefusesWhatDoesNotRead)
{
    struct Row {
        int button; // 7: the note that reads a symbol text, 8: the one that writes it
        const char* input;
        const char* refusal;
    };
    const Row rows[] = {
        {3, "", "原始角度数没有输入数值，请修改后再转换。"},
        {6, "1,5", "原始角度数“1,5”中间有逗号，不是一个数，请修改后再转换。"},
        {2, "1,5", "原始角度数“1,5”中间有逗号，不是一个数，请修改后再转换。"},
        {6, " 12abc", "原始角度数“ 12abc”不是一个数，请修改后再转换。"},
        {4, "656 256.123", "原始角度数“656 256.123”中间有空格，不是一个数，请修改后再转换。"},
        {1, "1E309", "原始角度数“1E309”超出了数值范围，请修改后再转换。"},
        {5, "45.7", "原始角度数“45.7”的分或秒不小于 60，请修改后再转换。"},
        {6, "4.53e1", "原始角度数“4.53e1”不能写成指数形式，请修改后再转换。"},
        {6, "45°30′", "原始角度数“45°30′”不是一个数，请修改后再转换。"},
        {7, "117°4514″", "原始角度数“117°4514″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″），请修改后再转换。"},
        {7, "45°3O′", "原始角度数“45°3O′”的度、分或秒不是一个数，请修改后再转换。"},
        {7, "", "原始角度数没有输入角度，请修改后再转换。"},
        {8, "45.3abc", "原始角度数“45.3abc”不是一个数，请修改后再转换。"},
        {8, "1E999", "原始角度数“1E999”超出了数值范围，请修改后再转换。"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.input);
        const QString input = QString::fromUtf8(r.input);
        const OldAngleConversion c = r.button == 7 ? OldSymbolTextToPacked(input)
            : r.button == 8                        ? OldPackedToSymbolText(input)
                                                   : ConvertOldAngle(r.button, input);
        EXPECT_EQ(c.refusal, QString::fromUtf8(r.refusal));
        EXPECT_EQ(c.input, input);
        EXPECT_TRUE(c.result.isEmpty());
        EXPECT_TRUE(c.caption.isEmpty());
    }
}

} // namespace
