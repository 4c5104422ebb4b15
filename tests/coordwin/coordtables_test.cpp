#include <gtest/gtest.h>

#include <QSet>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "geodesy/gauss.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(CoordTables, TypesCodesAndNames)
{
    QStringList codes, names;
    InitCoordTypeTables(codes, names);
    EXPECT_EQ(codes, (QStringList{"BJ", "XA", "2K", "WGS", "WGSN", "WGSS", "UTMN", "UTMS", "WZ", "DF"}));
    EXPECT_EQ(names, (QStringList{"北京54", "西安80", "国家2000", "中国WGS84", "WGS84_N", "WGS84_S", "UTM_WGS_N",
                                  "UTM_WGS_S", "未知待改", "地方坐标"}));
    EXPECT_EQ(ListedTypeNames(), names.mid(0, 8)) << "未知待改 and 地方坐标 are never offered";
    EXPECT_EQ(ListedTypeOfName(QStringLiteral("西安80")), 1);
    EXPECT_EQ(ListedTypeOfName(QStringLiteral("地方坐标")), -1);
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(ChineseTypeOf(t), t <= 3 ? -1 : 0) << t;
}

TEST(CoordTables, MeridianItemsReadAsPackedDegreesWithTheirClass)
{
    const QStringList& items = MeridianItems();
    ASSERT_EQ(items.size(), 108);
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), 108);
    EXPECT_EQ(items.at(DefaultMeridianItem), QStringLiteral("117度 <6>"));
    struct Case {
        int index;
        const char* item;
        double packed;
        double meridian;
        short zoneClass;
    };
    const Case cases[] = {
        {0, "3 度 <6>", 3, 3, 6},           {10, "60度", 60, 60, 3},          {47, "177度 <6>", 177, 177, 6},
        {48, "70.30度", 70.3, 70.5, 1},     {76, "154.30度", 154.3, 154.5, 1}, {77, "00 度", 0, 0, 3},
        {78, "-3 度 <6>", -3, -3, 6},       {107, "-177度 <6>", -177, -177, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(items.at(c.index), QString::fromUtf8(c.item)) << c.index;
        EXPECT_EQ(PackedMeridianOfItem(items.at(c.index)), c.packed) << c.item;
        EXPECT_DOUBLE_EQ(MeridianOfItem(items.at(c.index)), c.meridian) << c.item;
        EXPECT_EQ(MeridianClass(items.at(c.index)), c.zoneClass) << c.item;
    }
    EXPECT_EQ(MeridianOfItem(QString()), 0.0) << "no item chosen";
    EXPECT_EQ(PackedMeridianOfItem(QString()), 0.0) << "no item chosen";

    // Every item's class agrees with the zones its meridian is central to.
    for (const QString& item : items) {
        const double m = MeridianOfItem(item);
        const bool six = ZoneFromMeridian(m, 6, true) != QStringLiteral("…");
        const bool three = ZoneFromMeridian(m, 3, true) != QStringLiteral("…");
        const bool half = ZoneFromMeridian(m, 1, true) != QStringLiteral("…");
        const short expected = six ? 6 : three ? 3 : 1;
        EXPECT_TRUE(half) << qPrintable(item);
        EXPECT_EQ(MeridianClass(item), expected) << qPrintable(item);
    }
}

TEST(CoordTables, ZoneCaptionNamesTheThreeZones)
{
    EXPECT_EQ(ZoneCaption(117, true), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    EXPECT_EQ(ZoneCaption(117, false), QStringLiteral("六度带：50　三度带：99　度半带：197"));
    EXPECT_EQ(ZoneCaption(60, true), QStringLiteral("六度带：…　三度带：20　度半带：39"));
}

TEST(CoordTables, DatumPairsAndModeItems)
{
    const QStringList& items = ConversionModeItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.first(), QStringLiteral("同一坐标系内转换"));
    EXPECT_EQ(items.last(), QStringLiteral("同一坐标系内转换"));
    for (int pair = 0; pair < DatumPairCount; ++pair) {
        const DatumPair s = DatumPairSystems(pair);
        EXPECT_EQ(items.at(pair + 1), CoordinateTypeName(s.systemA) + " -- " + CoordinateTypeName(s.systemB)) << pair;
        EXPECT_EQ(ChineseTypeOf(s.systemA), -1) << "system A is always a Chinese type";
        EXPECT_EQ(PairEndsInLocalSystem(pair), pair == 3 || pair == 6 || pair == 8 || pair == 9) << pair;
        EXPECT_EQ(PairOfModeItem(pair + 1), pair);
    }
    for (int item : {0, 11, -1}) {
        EXPECT_EQ(PairOfModeItem(item), -1) << item;
        const DatumPair s = SystemsOfModeItem(item, 5);
        EXPECT_EQ(s.systemA, 5);
        EXPECT_EQ(s.systemB, 5);
    }
}

TEST(CoordTables, ZoneWidthModes)
{
    EXPECT_EQ(ZoneWidthItems(), (QStringList{"智能分带号", "采用六度分带号", "采用三度分带号", "采用度半分带号"}));
    const int items[] = {-1, 0, 1, 2, 3, 4};
    const short modes[] = {0, 0, 6, 3, 1, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ZoneWidthModeOfItem(items[i]), modes[i]) << items[i];
}

TEST(CoordTables, AdjustZoneModeFollowsTheMeridianClasses)
{
    struct Case {
        short chinese;
        const char *left, *right;
        int item, expectedItem;
        bool enabled;
    };
    const int smart = 0, six = 1, three = 2, half = 3;
    const Case cases[] = {
        {-1, "115.30度", "118.30度", six, half, true},
        {-1, "115.30度", "118.30度", three, half, true},
        {-1, "115.30度", "118.30度", smart, smart, true},
        {-1, "115.30度", "117度 <6>", three, three, true},
        {-1, "120度", "114度", six, three, true},
        {-1, "120度", "114度", three, three, true},
        {-1, "120度", "117度 <6>", six, six, true},
        {-1, "115.30度", "120度", six, three, true},
        // The same with the sides exchanged: each side counts.
        {-1, "117度 <6>", "120度", six, six, true},
        {-1, "117度 <6>", "115.30度", three, three, true},
        {0, "117度 <6>", "117度 <6>", smart, six, false},
        {0, "117度 <6>", "117度 <6>", three, six, false},
    };
    for (const Case& c : cases) {
        const ZoneWidthChoice got = AdjustZoneMode(c.chinese, QString::fromUtf8(c.left), QString::fromUtf8(c.right), c.item);
        EXPECT_EQ(got.item, c.expectedItem) << c.left << " " << c.right << " " << c.item;
        EXPECT_EQ(got.enabled, c.enabled);
    }
}

TEST(ConversionOptions, FitOptionToTheGridForms)
{
    const OfferedOptions within = OptionsOfPair(-1), pair = OptionsOfPair(0), local = OptionsOfPair(9);
    EXPECT_TRUE(within.gridToLatLong && !within.latLongToLatLong);
    EXPECT_TRUE(pair.gridToLatLong && pair.latLongToLatLong);
    EXPECT_TRUE(!local.gridToLatLong && !local.latLongToLatLong);
    const OfferedOptions beyond = OptionsOfPair(DatumPairCount); // no pair: as within one system
    EXPECT_TRUE(beyond.gridToLatLong && !beyond.latLongToLatLong);
    struct Case {
        short left, right;
        OfferedOptions offered;
        int option;
        bool corrected;
    };
    const Case cases[] = {
        {1, 0, within, LatLongToGrid, false}, {4, 0, local, LatLongToGrid, false},
        {0, 2, within, GridToLatLong, false}, {0, 0, pair, GridToGrid, false},
        {3, 1, pair, LatLongToLatLong, false}, {1, 1, within, LatLongToGrid, true},
        {0, 1, local, GridToGrid, true},
    };
    for (const Case& c : cases) {
        const OptionFit fit = FitOption(c.left, c.right, c.offered);
        EXPECT_EQ(fit.option, c.option) << c.left << " " << c.right;
        EXPECT_EQ(fit.corrected, c.corrected) << c.left << " " << c.right;
        // The option chosen gives each grid the kind of coordinates it holds.
        const OptionForms forms = FormsOfOption(fit.option);
        if (!fit.corrected) {
            EXPECT_EQ(forms.leftLatLong, c.left >= 1);
            EXPECT_EQ(forms.rightLatLong, c.right >= 1);
        }
    }
}
