// The same angles, a hair below a whole minute, a whole degree and a whole
// turn and their negatives, through every path that writes a packed angle or
// its degree-minute-second text: each shows the whole value, never 60 seconds
// (10.29600000, 29°59′60.00000″).
#include <gtest/gtest.h>

#include <cmath>

#include "coordwin/workareafit.h"
#include "core/angles.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/formula.h"
#include "core/numbertext.h"
#include "core/outputsettings.h"
#include "core/resultlayout.h"
#include "fieldtools/attitudereport.h"
#include "fieldtools/bearings.h"
#include "fieldtools/plane.h"
#include "fieldtools/sheetentry.h"
#include "grid/text/gridtext.h"
#include "platform/format.h"
#include "platform/text.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"
#include "textwin/freetext.h"
#include "textwin/textrows.h"
#include "tools/angleconvert.h"
#include "tools/oldangleconvert.h"

using namespace qy;

namespace {

struct Angle {
    const char* degrees;    // decimal degrees
    const char* dms;        // the same angle, written with signs
    const char* packedText; // the packed angle of the degrees, as a number text
    const char* packed;     // what every rounded path shows
    const char* dmsShown;   // what every degree-minute-second path shows
    const char* azimuth;    // the degrees as a direction (0 to 360), packed
};

const Angle kAngles[] = {
    {"10.4999999999", "10°29′59.9999996″", "10.2959999999996", "10.3", "10°30′00.00000″", "10.3"},
    {"29.9999999999", "29°59′59.9999996″", "29.5959999999996", "30", "30°00′00.00000″", "30"},
    {"359.9999999999", "359°59′59.9999996″", "359.595999999999", "360", "360°00′00.00000″", "360"},
    {"-10.4999999999", "-10°29′59.9999996″", "-10.2959999999996", "-10.3", "-10°30′00.00000″", "349.3"},
    {"-29.9999999999", "-29°59′59.9999996″", "-29.5959999999996", "-30", "-30°00′00.00000″", "330"},
    {"-359.9999999999", "-359°59′59.9999996″", "-359.595999999999", "-360", "-360°00′00.00000″", "0"},
};

QString Q(const char* text) { return QString::fromUtf8(text); }

// A laid-out result without its column blanks, fill and integer point.
QString Shown(QString laidOut)
{
    laidOut = TrimBlanks(laidOut).remove(u'_');
    return laidOut.endsWith(u'.') ? laidOut.chopped(1) : laidOut;
}

// The packed angle in a number pattern's form ("10.30000000").
QString InPattern(const char* packed, QStringView pattern) { return FormatNumber(Decimal::fromText(Q(packed)), pattern); }

class PackedAnglePaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        SetOutputFormats();
        SetGridFormats();
    }
    void TearDown() override { SetOutputFormats(); }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(PackedAnglePaths, EveryPathShowsTheWholeAngle)
{
    for (const Angle& a : kAngles) {
        SCOPED_TRACE(a.degrees);
        const double degrees = Q(a.degrees).toDouble();

        // The calculator's result and the atlas's, at 8 decimals.
        AngleUnit = 60;
        DecimalPlaces = 8;
        const QString expression = QStringLiteral("BTD(%1)").arg(Q(a.degrees));
        ResetCalcState();
        bool approximate = false;
        EXPECT_EQ(Shown(LayoutResultText(EvaluateExpression(expression), approximate, PackedAngleCall(expression))),
                  Q(a.packed));
        ResetCalcState();
        EXPECT_EQ(RunFormulaProgram(QStringLiteral("→=") + expression), Q(a.packed));
        ResetCalcState();
        const QString bare = RunFormulaProgram(expression);
        EXPECT_EQ(Shown(LayoutAtlasResultText(bare, FormulaOutputPacked)), Q(a.packed));
        EXPECT_EQ(CalcErrorCount, 0);

        // The free-text window both ways, and the text-box windows' rows.
        TextBoxes boxes{QStringLiteral("P,%1,%1\r\n").arg(Q(a.dms)), QString()};
        const FreeTextInput boxesBeside{QStringLiteral("0"), false, QString()};
        RunFreeTextConversion(FreeTextConversion::DmsToPacked, {}, boxes, boxesBeside);
        const QString packed8 = InPattern(a.packed, u"00.00000000");
        EXPECT_TRUE(boxes.output.endsWith(QStringLiteral("\r\nP , %1 , %1\r\n").arg(packed8))) << boxes.output.toStdString();
        RunFreeTextConversion(FreeTextConversion::PackedToDms, {}, boxes, boxesBeside);
        EXPECT_TRUE(boxes.input.endsWith(QStringLiteral("\r\nP , %1 , %1\r\n").arg(Q(a.dmsShown)))) << boxes.input.toStdString();
        EXPECT_EQ(DegreesDmsText(degrees), Q(a.dmsShown));
        EXPECT_EQ(PackedDmsText(Q(a.packedText).toDouble()), Q(a.dmsShown));

        // The centre of a work area in the three-point window.
        EXPECT_EQ(PackedCentreText(DecTidyDms(DecDegreesToDms(CalcValue(degrees)))), InPattern(a.packed, u"0.0000"));

        // The grid's texts: packed (form 3) and with signs (form 1).
        const QString gridPacked = InPattern(a.packed, u"00.00") + QStringLiteral("0000000");
        EXPECT_EQ(FormatAngleValue(degrees, 3), gridPacked);
        EXPECT_EQ(ConvertAngleText(FormatAngleValue(degrees + (degrees < 0 ? 1e-10 : -1e-10), 1), 1, 3), gridPacked);

        // The angle converters.
        AngleTexts texts;
        texts[AngleDecimalBox] = Q(a.degrees);
        EXPECT_EQ(ConvertAngle(AngleDecimalBox, texts)[AngleSymbolBox], Q(a.dmsShown));
        texts[AnglePackedBox] = Q(a.packedText);
        EXPECT_EQ(ConvertAngle(AnglePackedBox, texts)[AngleSymbolBox], Q(a.dmsShown));
        EXPECT_EQ(OldPackedToSymbolText(Q(a.packedText)).result, Q(a.dmsShown));

        // The field tools: bearings and vertical angles, the plane's dip direction.
        const double radians = degrees * M_PI / 180;
        for (BearingArithmetic how : {BearingArithmetic::CalcNumbers, BearingArithmetic::GridDoubles}) {
            const BearingRow r = MeasureFromBase(QStringLiteral("P"), CalcValue(1000 * std::cos(radians)),
                                                 CalcValue(1000 * std::sin(radians)), CalcValue(0.0), how);
            EXPECT_EQ(TrimBlanks(SignColumnText(r.bearing)), Q(a.azimuth));
            if (std::fabs(degrees) < 90) {
                const BearingRow v = MeasureFromBase(QStringLiteral("P"), CalcValue(1000.0), CalcValue(0.0),
                                                     CalcValue(1000 * std::tan(radians)), how);
                EXPECT_EQ(TrimBlanks(SignColumnText(v.vertical)), Q(a.packed));
            }
        }
        FieldPoints plane;
        plane.append(QStringLiteral("A"), 0, 0, 0);
        plane.append(QStringLiteral("B"), 100000, 0, -100000 * std::cos(radians));
        plane.append(QStringLiteral("C"), 0, 100000, -100000 * std::sin(radians));
        const QString report = AttitudeReport(plane, 0);
        // A dip direction lies below 360: a whole turn is 0.
        const QString direction = Q(a.azimuth) == QStringLiteral("360") ? QStringLiteral("0") : Q(a.azimuth);
        EXPECT_EQ(PlaneDipDirection.toText(), direction);
        EXPECT_TRUE(report.contains(QStringLiteral("倾向为  %1 度\r\n").arg(direction))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("倾角为  45 度。"))) << report.toStdString();

        // The map-sheet window's position boxes.
        const DmsTextParts parts = SplitDmsText(SheetDmsText(degrees, true));
        const DmsTextParts expected = SplitDmsText(Q(a.dmsShown));
        EXPECT_EQ(parts.degrees, expected.degrees);
        EXPECT_EQ(parts.minutes, expected.minutes);
        EXPECT_EQ(parts.seconds, QStringLiteral("00.00"));
    }
    EXPECT_TRUE(host->messages.isEmpty());
}
