// The rows a fresh install ships: the main menu's title label and large buttons
// at their design places, module buttons at the design places of their index,
// the fixed module key, categories in use, user marks and example work areas.
#include <gtest/gtest.h>

#include "geodesy/workarea.h"
#include "platform/database.h"
#include "shelltestdb.h"

using namespace qy;

namespace {
class ShippedDataTest : public qy::test::ProgramFolder {};

struct Place { int left, top, width, height; };

Place PlaceTwips(const DbOperation& op, int row)
{
    auto px = [&](const char* c) { return op.value(row, QString::fromUtf8(c)).toInt() * 15; };
    return {px("按钮左"), px("按钮顶"), px("按钮长"), px("按钮高")};
}
} // namespace

TEST_F(ShippedDataTest, TitleAndLargeButtonsSitAtTheirDesignPlaces)
{
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("常规表"),
                           {QStringLiteral("类别ID"), QStringLiteral("按钮名"), QStringLiteral("按钮左"), QStringLiteral("按钮顶"),
                            QStringLiteral("按钮长"), QStringLiteral("按钮高")},
                           {}, {}, QStringLiteral("排序")}));
    ASSERT_GE(op.rowCount(), 3);
    const struct { const char* key; Place twips; } design[] = {
        {"SoftName", {120, 240, 9255, 735}}, {"dcButJiSuan", {1200, 5280, 4245, 615}}, {"dcButZuoBiao", {6480, 5280, 4245, 615}}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(op.value(i, 0).toString(), QString::fromUtf8(design[i].key));
        EXPECT_FALSE(op.value(i, 1).toString().isEmpty());
        const Place p = PlaceTwips(op, i);
        EXPECT_EQ(p.left, design[i].twips.left) << design[i].key;
        EXPECT_EQ(p.top, design[i].twips.top) << design[i].key;
        EXPECT_EQ(p.width, design[i].twips.width) << design[i].key;
        EXPECT_EQ(p.height, design[i].twips.height) << design[i].key;
    }
}

TEST_F(ShippedDataTest, ModuleButtonsSitAtTheDesignPlacesOfTheirIndex)
{
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("表总表"),
                           {QStringLiteral("类别ID"), QStringLiteral("Acs库名"), QStringLiteral("Acs密码"), QStringLiteral("按钮名"),
                            QStringLiteral("按钮左"), QStringLiteral("按钮顶"), QStringLiteral("按钮长"), QStringLiteral("按钮高"),
                            QStringLiteral("排序"), QStringLiteral("公式LB")},
                           {}, {}, QStringLiteral("排序")}));
    int buttons = 0;
    bool fixedModule = false;
    for (int row = 0; row < op.rowCount(); ++row) {
        const QString key = op.value(row, 0).toString();
        fixedModule = fixedModule || key == QStringLiteral("E220P100");
        EXPECT_TRUE(op.value(row, QStringLiteral("Acs密码")).toString().isEmpty()) << qPrintable(key);
        EXPECT_TRUE(op.value(row, QStringLiteral("公式LB")).toString().startsWith(key)) << qPrintable(key);
        QStringList ids, names;
        DbOperation cats(MenuDbConnection, DbAccess::ReadOnly);
        ASSERT_TRUE(cats.select({QStringLiteral("列类别"), {QStringLiteral("编号")},
                                 QStringLiteral("`父关联` = ? AND `用否` = -1"), {key}}));
        EXPECT_GE(cats.rowCount(), 1) << qPrintable(key);
        if (op.value(row, QStringLiteral("排序")).toInt() <= 0)
            continue;
        ++buttons;
        const Place p = PlaceTwips(op, row);
        EXPECT_EQ(p.left, buttons % 2 ? 1200 : 6480) << qPrintable(key);
        EXPECT_EQ(p.top, 960 + 720 * ((buttons - 1) / 2)) << qPrintable(key);
        EXPECT_EQ(p.width, 4245);
        EXPECT_EQ(p.height, 615);
    }
    EXPECT_TRUE(fixedModule);
    EXPECT_GE(buttons, 1);
    EXPECT_LE(buttons, 12);
}

TEST_F(ShippedDataTest, UserMarksAndExampleWorkAreas)
{
    DbOperation users(MenuDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(users.select({QStringLiteral("用户表"), {QStringLiteral("用户号")}}));
    EXPECT_GE(users.rowCount(), 2);

    DbOperation areas(CoordDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(areas.select({QStringLiteral("区域表"), {QStringLiteral("区域"), QStringLiteral("固化")}}));
    bool protectedArea = false;
    for (int row = 0; row < areas.rowCount(); ++row) {
        EXPECT_TRUE(LoadWorkArea(areas.value(row, 0).toString()));
        protectedArea = protectedArea || CurrentWorkArea.WorkAreaFixed == 2;
    }
    EXPECT_TRUE(protectedArea);
}
