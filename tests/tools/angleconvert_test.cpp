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
        {"minutes of 75 become 59", AngleMinutesBox, {"10", "", "0", "", "", "", ""}, "75",
         {"10", "59", "0", "10.59", "10°59′00.00000″", "10.983333333333333333333333333", "0.1916953295107105318654520362"}},
        {"minutes of exactly 60 become 59", AngleMinutesBox, {"10", "", "0", "", "", "", ""}, "60",
         {"10", "59", "0", "10.59", "10°59′00.00000″", "10.983333333333333333333333333", "0.1916953295107105318654520362"}},
        {"seconds of exactly 60 become 59.999999", AngleSecondsBox, {"10", "5", "", "", "", "", ""}, "60",
         {"10", "5", "59.999999", "10.0559999999", "10°06′00.00000″", "10.099999999722222222222222222",
          "0.1762782544465791504581974078"}},
        {"seconds of 61 become 59.999999", AngleSecondsBox, {"10", "5", "", "", "", "", ""}, "61",
         {"10", "5", "59.999999", "10.0559999999", "10°06′00.00000″", "10.099999999722222222222222222",
          "0.1762782544465791504581974078"}},
        {"a negative angle below one degree keeps its sign", AngleMinutesBox, kDesign, "4",
         {"-0", "4", "0", "-0.04", "-0°04′00.00000″", "-0.0666666666666666666666666667",
          "-0.0011635528346628863846157938"}},
        {"negative decimal degrees below one degree", AngleDecimalBox, kEmpty, "-0.05",
         {"-0", "3", "0", "-0.03", "-0°03′00.00000″", "-0.05", "-0.0008726646259971647884618454"}},
        {"-0 with zero minutes and seconds", AngleDegreesBox, {"", "0", "0", "1", "1°", "1", "1"}, "-0",
         {"-0", "", "", "", "", "", ""}},
        {"a lone minus in the packed box", AnglePackedBox, kDesign, "-", {"", "", "", "-", "", "", ""}},
        {"minus and point in the decimal box", AngleDecimalBox, kDesign, "-.", {"", "", "", "", "", "-.", ""}},
        {"a lone minus in the radian box", AngleRadianBox, kDesign, "-", {"", "", "", "", "", "", "-"}},
        {"an empty degree box", AngleDegreesBox, kDesign, "", {"", "", "", "", "", "", ""}},
        {"zero seconds are dropped", AngleSymbolBox, kEmpty, "45°30′0″",
         {"45", "30", "0", "45.3", "45°30′", "45.5", "0.7941248096574199575002793004"}},
        {"typed zero minutes stay", AngleSymbolBox, kEmpty, "45°0′",
         {"45", "0", "0", "45", "45°0′", "45", "0.7853981633974483096156608465"}},
        {"digits after a symbol wait for the next one", AngleSymbolBox, kDesign, "45°3",
         {"", "", "", "", "45°3", "", ""}},
        {"radians beyond the decimal's range", AngleRadianBox, kEmpty, "79228162514264337593543950335",
         {"", "", "", "", "", "", "79228162514264337593543950335"}},
        {"seconds rounding up to 60 carry into the degrees", AngleDegreesBox,
         {"", "59", "59.9999999999999999999999999", "", "", "", ""}, "1",
         {"2", "0", "0", "2", "2°00′00.00000″", "2", "0.0349065850398865915384738154"}},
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
        {3, "45.5", "百分度==>度分秒", "45.5", "45.3"},
        {4, "180", "百分度==>弧度", "180", "3.141592653589793238462643386"},
        {5, "45.3", "度分秒==>弧度", "45.3", "0.7941248096574199575002793004"},
        {6, "45.3", "度分秒==>百分度", "45.3", "45.5"},
        {6, " 12abc", "度分秒==>百分度", "12", "12"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.input);
        const OldAngleConversion c = ConvertOldAngle(r.button, QString::fromUtf8(r.input));
        EXPECT_EQ(c.caption, QString::fromUtf8(r.caption));
        EXPECT_EQ(c.input, QString::fromUtf8(r.shownInput));
        EXPECT_EQ(c.result, QString::fromUtf8(r.result));
    }

    EXPECT_EQ(OldSymbolTextToPacked(QStringLiteral("45°30′15″")), QStringLiteral("45.3015"));
    const OldAngleConversion symbols = OldPackedToSymbolText(QStringLiteral("45.3abc"));
    EXPECT_EQ(symbols.input, QStringLiteral("45.3"));
    EXPECT_EQ(symbols.result, QStringLiteral("45°30′00.00000″"));
    // An exponent beyond the double's range converts nothing instead of failing.
    const OldAngleConversion huge = OldPackedToSymbolText(QStringLiteral("1E999"));
    EXPECT_EQ(huge.input, QStringLiteral("1E999"));
    EXPECT_TRUE(huge.result.isEmpty());
}

} // namespace
