/*
 * Tests ChangeZoneSinglePoint, which takes an X and a Y text measured on one central meridian, for
 * an ellipsoid named by a short code, and gives the point on another meridian. Its result carries
 * an ok flag, the output texts, a message and a focus value that names the input at fault. The
 * cases cover a round trip between neighbour zones within a millimetre for four codes, the order
 * in which the checks refuse a point and their texts, and how input texts are normalised or
 * refused.
 */
#include <gtest/gtest.h>

#include "coordwin/zonechange.h"
#include "geodesy/ellipsoid.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

ZoneChangeInput Input(const QString& x, const QString& y, double from, double to, const char* code = "XA")
{
    // The two patterns give X seven integer digits and Y eight, each with three decimals. The Y
    // output therefore carries leading zeros.
    return {QString::fromLatin1(code), x, y, from, to, QStringLiteral("0000000.000"), QStringLiteral("00000000.000")};
}

} // namespace

TEST(ZoneChange, NeighbourZonesAndBackWithinAMillimetre)
{
    // The same point runs through each of the four ellipsoid codes.
    for (const char* code : {"BJ", "XA", "2K", "WGS"}) {
        const ZoneChangeResult there = ChangeZoneSinglePoint(
            Input(QStringLiteral("4016522.345"), QStringLiteral("656256.123"), 114, 117, code));
        ASSERT_TRUE(there.ok) << code << there.message.toStdString();
        EXPECT_EQ(there.message, QString());
        EXPECT_TRUE(there.y2Text.startsWith(QLatin1String("00"))) << "Y with the eight-digit pattern";
        // West of 117° now: the easting lies below 500 km.
        EXPECT_LT(there.y2Text.toDouble(), 500000);

        // The output texts, leading zeros included, are fed straight back as inputs, so the
        // function must read its own output.
        const ZoneChangeResult back = ChangeZoneSinglePoint(Input(there.x2Text, there.y2Text, 117, 114, code));
        ASSERT_TRUE(back.ok);
        EXPECT_NEAR(back.x2Text.toDouble(), 4016522.345, 0.001) << code;
        EXPECT_NEAR(back.y2Text.toDouble(), 656256.123, 0.001) << code;
    }
}

TEST(ZoneChange, ChecksInTheirOrderWithTheirTexts)
{
    using Focus = ZoneChangeResult::Focus;
    struct Case {
        const char *x, *y;
        double to;
        bool ok;
        const char *x2, *y2, *message;
        Focus focus;
    };
    // The rows follow the check order: X too large or too small, then the poles, then the Y range,
    // then Y's digit count, then the meridian gap. Exactly ±MaxNorthing passes, while one
    // millimetre beyond it is refused.
    const Case cases[] = {
        {"20000000", "0", 117, false, "Error", "Error", "错误?原始公里网(X)值超大!", Focus::X},
        {"-10001970.422", "656256.123", 117, false, "Error", "Error", "错误?原始公里网(X)值太小!", Focus::X},
        // On a pole nothing is projected: the Y check does not come first.
        {"10001970.421", "0", 117, true, "10001970.421", "500000", "", Focus::None},
        {"-10001970.421", "656256.123", 117, true, "-10001970.421", "500000", "", Focus::None},
        {"4016522.345", "0", 117, false, "Error", "Error", "错误?公里网(Y)应取值 0 至 1000000 之内!", Focus::Y},
        // Seven digits: more than the box takes, named as such.
        {"4016522.345", "1000000", 117, false, "Error", "Error", "错误?原始公里网(Y)“1000000”整数部分最多 6 位，请修改!",
         Focus::Y},
        {"4016522.345", "656256.123", 177, false, "Error", "Error", "无法完成计算！ ?子午线偏差大", Focus::None},
        // Converted, with the forward note: the point lies more than 3° from 120°.
        {"4016522.345", "656256.123", 120, true, nullptr, nullptr, "  跨带 ", Focus::None},
    };
    for (const Case& c : cases) {
        const ZoneChangeResult r =
            ChangeZoneSinglePoint(Input(QString::fromLatin1(c.x), QString::fromLatin1(c.y), 114, c.to));
        EXPECT_EQ(r.ok, c.ok) << c.x << " " << c.y;
        // A row with a null x2 converts but has texts the test does not fix, so only ok, message
        // and focus are compared.
        if (c.x2) {
            EXPECT_EQ(r.x2Text, QString::fromLatin1(c.x2)) << c.x << " " << c.y;
            EXPECT_EQ(r.y2Text, QString::fromLatin1(c.y2)) << c.x << " " << c.y;
        }
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.x << " " << c.y;
        EXPECT_EQ(r.focus, c.focus) << c.x << " " << c.y;
    }
    // The pole rows above depend on this value.
    EXPECT_EQ(MaxNorthing, 10001970.421) << "西安80 is the ellipsoid in force";
}

TEST(ZoneChange, InputsAreReadThroughTheNumberNormaliser)
{
    // Full-width digits, the ideographic full stop and surrounding blanks are normalised, and
    // xText and yText return the normalised texts.
    const ZoneChangeResult r = ChangeZoneSinglePoint(
        Input(QStringLiteral("４０１６５２２。３４５"), QStringLiteral(" 656256.123 "), 114, 117));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.xText, QStringLiteral("4016522.345"));
    EXPECT_EQ(r.yText, QStringLiteral("656256.123"));

    // A separator inside is no thousands mark to drop (656,256 may as well be
    // 656.256): the box is named and keeps its text, the other one too.
    const ZoneChangeResult s = ChangeZoneSinglePoint(
        Input(QStringLiteral("４０１６５２２。３４５"), QStringLiteral(" 656,256.123 "), 114, 117));
    // After a refusal, both xText and yText keep the texts exactly as given, not normalised.
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(s.message, QStringLiteral("错误?原始公里网(Y)“ 656,256.123 ”中间有逗号，不是一个数，请修改!"));
    EXPECT_EQ(s.focus, ZoneChangeResult::Focus::Y);
    EXPECT_EQ(s.x2Text + s.y2Text, QStringLiteral("ErrorError"));
    EXPECT_EQ(s.xText, QStringLiteral("４０１６５２２。３４５"));
    EXPECT_EQ(s.yText, QStringLiteral(" 656,256.123 "));
}
