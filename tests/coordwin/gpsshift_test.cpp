#include <gtest/gtest.h>

#include <cmath>

#include "coordwin/gpsshift.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(GpsShift, BoxesKeepTheirMasksAndLimits)
{
    struct Case {
        int box;
        const char *typed, *kept;
    };
    const Case cases[] = {
        {GpsLatDegrees, "95", "89"},      {GpsLatDegrees, "-95", "-89"},   {GpsLatDegrees, "-", "-"},
        {GpsLatMinutes, "75", "59"},      {GpsLatSeconds, "60", "59.999"}, {GpsLatSeconds, "7.5", "7.500"},
        {GpsLonDegrees, "-200", "-179"},  {GpsLonDegrees, "1234", "1234"},  {GpsLonMinutes, "-5", "-5"},
        {GpsMeasuredHeight, "-12345", "-12345"}, {GpsKnownX, "4016522.3456", "4016522.345"},
        {GpsKnownY, "39656256.1", "39656256.1"}, // more digits than the box keeps: kept, not cut
         {GpsKnownY, "-5", "-5"}, // kept, not read as 5: the computation names it
        // The limits themselves, in the longitude boxes as well as the latitude ones.
        {GpsLatDegrees, "90", "89"},      {GpsLatDegrees, "89", "89"},     {GpsLatMinutes, "60", "59"},
        {GpsLonDegrees, "180", "179"},    {GpsLonDegrees, "-180", "-179"}, {GpsLonMinutes, "60", "59"},
        {GpsLonMinutes, "59", "59"},      {GpsLonSeconds, "60", "59.999"}, {GpsLonSeconds, "59.999", "59.999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GpsBoxText(c.box, QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept))
            << c.box << " " << c.typed;
}

TEST(GpsShift, InputsAreReadAsPackedAngles)
{
    GpsBoxTexts t;
    t[GpsLatDegrees] = QStringLiteral("39");
    t[GpsLatMinutes] = QStringLiteral("5");
    t[GpsLatSeconds] = QStringLiteral("7.5");
    t[GpsLonDegrees] = QStringLiteral("-");
    t[GpsLonMinutes] = QStringLiteral("30");
    t[GpsKnownX] = QStringLiteral("656");
    t[GpsKnownHeight] = QStringLiteral("23.4");
    const GpsInputs in = ReadGpsInputs(t);
    EXPECT_EQ(in.measuredLat, 39.05075);
    EXPECT_EQ(in.measuredLon, -0.3) << "a lone minus keeps -0°30′ west";
    EXPECT_EQ(in.measuredHeight, 0);
    EXPECT_EQ(in.knownX, 656);
    EXPECT_EQ(in.knownY, 0);
    EXPECT_EQ(in.knownHeight, 23.4);
    const GpsBoxTexts expected{"39", "5", "7.500", "-0", "30", "0.000", "0.000", "656.000", "0.000", "23.400"};
    EXPECT_EQ(in.texts, expected);
}

TEST(GpsShift, ShiftsAreWgs84MinusLocal)
{
    // On the equator at Greenwich the earth-centred X is the semi-major axis,
    // so the shift there is 6378137 - 6378245 on 北京54, the DA hint.
    GpsBoxTexts t;
    t[GpsKnownY] = QStringLiteral("500000");
    GpsShift s = ComputeGpsShift(QStringLiteral("BJ"), 0, ReadGpsInputs(t));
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
    s = ComputeGpsShift(QStringLiteral("WGS"), 117, ReadGpsInputs(t));
    for (const QString& d : {s.dx, s.dy, s.dz})
        EXPECT_LT(std::abs(d.toDouble()), 0.005) << d.toStdString();
    EXPECT_EQ(GaussZoneNumbering, true);
    EXPECT_EQ(CurrentEllipsoid.a, ellipsoids::Wgs84A) << "WGS84 is in force afterwards";
}

TEST(GpsShift, AKnownPointTheProjectionCannotTakeGivesItsNoteAndNoShifts)
{
    // An empty Y box reads 0, which the inverse projection refuses; latitude and
    // longitude 0 would give shifts of millions of metres.
    GpsBoxTexts t;
    t[GpsKnownX] = QStringLiteral("4016522.345");
    const GpsShift s = ComputeGpsShift(QStringLiteral("BJ"), 117, ReadGpsInputs(t));
    EXPECT_EQ(s.refusal, QStringLiteral("?Y<=0异常了"));
    EXPECT_TRUE(s.dx.isEmpty() && s.dy.isEmpty() && s.dz.isEmpty());
}

// Before a computation every box must hold a number its box takes.
TEST(GpsShift, BoxesWithoutANumberAreNamed)
{
    GpsBoxTexts t{"-", "30", "0.000", "117", "0", "0", "0", "4391819.315", "564702.598", "0"};
    EXPECT_EQ(GpsUnreadBoxes(t), QString()) << "a lone minus in a degree box is -0";
    t[GpsLonMinutes] = QStringLiteral("-5");
    t[GpsKnownHeight] = QStringLiteral("1O");
    t[GpsLatSeconds] = QString();
    t[GpsKnownY] = QStringLiteral("39564702.598"); // pasted with its zone number: more digits than the box keeps
    EXPECT_EQ(GpsUnreadBoxes(t), QStringLiteral("这些输入框中没有输入数值：\r\n纬度--北B：(秒)\r\n\r\n"
                                                 "这些输入框中不是一个数：\r\n经度--东L：(分)“-5”\r\n"
                                                 "已知公里网坐标 经向--东Y：“39564702.598”\r\n"
                                                 "已知公里网坐标 高程-- H：“1O”\r\n\r\n请输入或修改后再计算。"));
}
