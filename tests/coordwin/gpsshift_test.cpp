#include <gtest/gtest.h>

#include <cmath>

#include "coordwin/gpsshift.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "tests/support/printers.h"

using namespace qy;

// A box keeps what was typed, padded to its decimals; a number beyond the
// box's limits is never held to them ("95" was made "89" and computed as 89):
// the computation names it.
TEST(GpsShift, BoxesKeepWhatWasTypedAndNameANumberBeyondTheirLimits)
{
    struct Case {
        int box;
        const char *typed, *kept, *words;
    };
    const Case cases[] = {
        {GpsLatDegrees, "95", "95", "应在 -89 到 89 之间"},    {GpsLatDegrees, "-95", "-95", "应在 -89 到 89 之间"},
        {GpsLatDegrees, "90", "90", "应在 -89 到 89 之间"},    {GpsLatDegrees, "89", "89", ""},
        {GpsLatDegrees, "-89", "-89", ""},                     {GpsLatDegrees, "-", "-", ""},
        {GpsLatMinutes, "75", "75", "应在 0 到 59 之间"},      {GpsLatMinutes, "60", "60", "应在 0 到 59 之间"},
        {GpsLonMinutes, "59", "59", ""},                       {GpsLonMinutes, "-5", "-5", "不能为负数"},
        {GpsLatSeconds, "60", "60.000", "应在 0 到 59.999 之间"},
        {GpsLonSeconds, "59.9995", "59.9995", "小数部分最多 3 位"},
        {GpsLonSeconds, "59.999", "59.999", ""},               {GpsLatSeconds, "7.5", "7.500", ""},
        {GpsLatSeconds, "07.5", "07.500", ""},
        {GpsLonDegrees, "-200", "-200", "应在 -179 到 179 之间"}, {GpsLonDegrees, "180", "180", "应在 -179 到 179 之间"},
        {GpsLonDegrees, "-179", "-179", ""},                   {GpsLonDegrees, "0114", "0114", ""},
        {GpsLonDegrees, "1234", "1234", "整数部分最多 3 位"},
        {GpsMeasuredHeight, "-12345", "-12345", "整数部分最多 4 位"},
        {GpsKnownX, "4016522.3456", "4016522.3456", "小数部分最多 3 位"}, // kept and named, not cut
        {GpsKnownX, "04016522", "04016522.000", ""},
        {GpsKnownY, "39656256.1", "39656256.1", "整数部分最多 6 位"}, // more digits than the box keeps: kept, not cut
        {GpsKnownY, "-5", "-5", "不能为负数"},                 // kept, not read as 5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GpsBoxText(c.box, QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept))
            << c.box << " " << c.typed;
        EXPECT_EQ(ReadGpsBox(c.box, QString::fromLatin1(c.kept)).words, QString::fromUtf8(c.words))
            << c.box << " " << c.typed;
    }
}

namespace {

const QString kMeridian = QStringLiteral("117度 <6>");

} // namespace

TEST(GpsShift, InputsAreReadAsPackedAngles)
{
    GpsBoxTexts t{"39", "5", "7.5", "-", "30", "0", "0", "656", "0", "23.4"};
    const GpsInputs in = ReadGpsInputs(t, kMeridian);
    EXPECT_EQ(in.refusal, QString());
    EXPECT_EQ(in.meridian, 117);
    EXPECT_EQ(in.measuredLat, 39.05075);
    EXPECT_EQ(in.measuredLon, -0.3) << "a lone minus keeps -0°30′ west";
    EXPECT_EQ(in.measuredHeight, 0);
    EXPECT_EQ(in.knownX, 656);
    EXPECT_EQ(in.knownY, 0);
    EXPECT_EQ(in.knownHeight, 23.4);
    const GpsBoxTexts expected{"39", "5", "7.500", "-0", "30", "0.000", "0.000", "656.000", "0.000", "23.400"};
    EXPECT_EQ(in.texts, expected);

    // A typed meridian in packed degrees; a number the box takes but no mask shaped.
    t[GpsKnownY] = QStringLiteral("+500000");
    t[GpsLatDegrees] = QStringLiteral("+39");
    const GpsInputs typed = ReadGpsInputs(t, QStringLiteral("117.3000"));
    EXPECT_EQ(typed.refusal, QString());
    EXPECT_EQ(typed.meridian, 117.5);
    EXPECT_EQ(typed.knownY, 500000);
    EXPECT_EQ(typed.texts[GpsKnownY], QStringLiteral("500000.000"));

    // A number beyond a box's limits is named, never held to them.
    t[GpsLatDegrees] = QStringLiteral("+95");
    const GpsInputs beyond = ReadGpsInputs(t, QStringLiteral("117.3000"));
    EXPECT_EQ(beyond.refusal, QStringLiteral("这些输入框中的数据不能计算：\r\n纬度--北B：(度)“+95”应在 -89 到 89 之间"
                                             "\r\n\r\n请输入或修改后再计算。"));
    EXPECT_EQ(beyond.texts, t);
}

TEST(GpsShift, ShiftsAreWgs84MinusLocal)
{
    // On the equator at Greenwich the earth-centred X is the semi-major axis,
    // so the shift there is 6378137 - 6378245 on 北京54, the DA hint.
    GpsBoxTexts t{"0", "0", "0", "0", "0", "0", "0", "0", "500000", "0"};
    GpsShift s = ComputeGpsShift(QStringLiteral("BJ"), ReadGpsInputs(t, QStringLiteral("00 度")));
    EXPECT_EQ(s.refusal, QString());
    EXPECT_EQ(s.dx, QStringLiteral("-108.0000"));
    EXPECT_EQ(s.dy, QStringLiteral("0.0000"));
    EXPECT_EQ(s.dz, QStringLiteral("0.0000"));

    // A known point of 中国WGS84 against its own position: no shift.
    double x = 39.0 + 39 / 60.0 + 26.123 / 3600, y = 117 + 45 / 60.0 + 15.857 / 3600;
    SetEllipsoid(QStringLiteral("WGS"));
    GeodeticToGauss(x, y, 117, 0);
    t = GpsBoxTexts{"39", "39", "26.123", "117", "45", "15.857", "50", QString::number(x, 'f', 3),
                    QString::number(y, 'f', 3), "50"};
    s = ComputeGpsShift(QStringLiteral("WGS"), ReadGpsInputs(t, kMeridian));
    for (const QString& d : {s.dx, s.dy, s.dz})
        EXPECT_LT(std::abs(d.toDouble()), 0.005) << d.toStdString();
    EXPECT_EQ(GaussZoneNumbering, true);
    EXPECT_EQ(CurrentEllipsoid.a, ellipsoids::Wgs84A) << "WGS84 is in force afterwards";
}

TEST(GpsShift, AKnownPointTheProjectionCannotTakeGivesItsNoteAndNoShifts)
{
    // A known Y of 0, which the inverse projection refuses; latitude and
    // longitude 0 would give shifts of millions of metres.
    GpsBoxTexts t{"0", "0", "0", "0", "0", "0", "0", "4016522.345", "0", "0"};
    const GpsShift s = ComputeGpsShift(QStringLiteral("BJ"), ReadGpsInputs(t, kMeridian));
    EXPECT_EQ(s.refusal, QStringLiteral("?Y<=0异常了"));
    EXPECT_TRUE(s.dx.isEmpty() && s.dy.isEmpty() && s.dz.isEmpty());
}

// Before a computation every box must hold a number its box takes; what it
// takes is said box by box. The same text gets the same words in every box of
// its kind: "5e5" and "656 256.123" here as in the zone change window.
TEST(GpsShift, BoxesWithoutANumberTheyTakeAreNamed)
{
    const GpsBoxTexts good{"-", "30", "0.000", "-", "0", "0", "0", "4391819.315", "564702.598", "0"};
    EXPECT_EQ(ReadGpsInputs(good, kMeridian).refusal, QString()) << "a lone minus in either degree box is -0";

    GpsBoxTexts t = good;
    t[GpsLonMinutes] = QStringLiteral("-5");
    t[GpsKnownHeight] = QStringLiteral("1O");
    t[GpsLatSeconds] = QString();
    t[GpsKnownY] = QStringLiteral("39564702.598"); // pasted with its zone number: more digits than the box keeps
    t[GpsLatDegrees] = QStringLiteral("39.5");
    t[GpsKnownX] = QStringLiteral("5e5");
    t[GpsMeasuredHeight] = QStringLiteral("-");    // a lone minus is no height
    const GpsInputs in = ReadGpsInputs(t, QStringLiteral("l17"));
    EXPECT_EQ(in.refusal, QStringLiteral("这些输入框中没有输入数值：\r\n纬度--北B：(秒)\r\n\r\n"
                                         "这些输入框中的数据不能计算：\r\n"
                                         "自由中央经线“l17”不是一个数\r\n"
                                         "纬度--北B：(度)“39.5”不能有小数\r\n"
                                         "经度--东L：(分)“-5”不能为负数\r\n"
                                         "实测经纬度坐标 高程-- H：“-”不是一个数\r\n"
                                         "已知公里网坐标 纬向--北X：“5e5”不能写成指数形式\r\n"
                                         "已知公里网坐标 经向--东Y：“39564702.598”整数部分最多 6 位\r\n"
                                         "已知公里网坐标 高程-- H：“1O”不是一个数\r\n\r\n请输入或修改后再计算。"));
    EXPECT_EQ(in.texts, t) << "every box as typed";

    // Box by box, the words of each kind.
    struct Case {
        int box;
        const char *text, *words;
    };
    const Case cases[] = {
        {GpsKnownY, "656 256.123", "中间有空格，不是一个数"}, {GpsKnownX, "656 256.123", "中间有空格，不是一个数"},
        {GpsKnownY, "5e5", "不能写成指数形式"},              {GpsKnownY, "+500000", ""},
        {GpsKnownY, "0656256.123", ""},                        {GpsKnownY, "-5", "不能为负数"},
        {GpsKnownX, "-", "不是一个数"},                        {GpsLatDegrees, "-", ""},
        {GpsLonDegrees, "-", ""},                              {GpsLatMinutes, "-", "不是一个数"},
        {GpsLatSeconds, "-", "不是一个数"},                    {GpsKnownHeight, "-", "不是一个数"},
        {GpsKnownHeight, "", "没有输入数值"},                  {GpsLatDegrees, "", "没有输入数值"},
        {GpsLatDegrees, "1E309", "超出了数值范围"},            {GpsKnownHeight, "12345", "整数部分最多 4 位"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadGpsBox(c.box, QString::fromUtf8(c.text)).words, QString::fromUtf8(c.words)) << c.box << " " << c.text;
}
