// The rows of a grid that do not read as its data type, and the words the
// coordinate windows name them with (compared with the words a user reads).
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "coordwin/gridrows.h"
#include "coordwin/workareapairstep.h"
#include "grid/text/gridtext.h"

using namespace qy;

namespace {

class GridRowReadingTest : public ::testing::Test {
protected:
    void SetUp() override { SetGridFormats(); }
};

} // namespace

TEST_F(GridRowReadingTest, RowsThatDoNotReadAreNamedByRowAndId)
{
    const QString q = QStringLiteral("\"");
    const std::vector<GridRow> rows = {
        {"P1", "4391819.316", "20564702.598", "56.2", ""},
        {"", "117°45′14.1234" + q, "4391819.316", "", ""},
        {" P3 ", "4391819.316", "656 256.123", "abc", ""},
        {"P4", "4391819.316", "20564702.598", "12m", ""},
        {"", "", "", "", "note"},
    };
    // X first: the columns are X, Y.
    const std::vector<UnreadRow> unread = UnreadGridRows(rows, ReadGridRows(rows, 0, true), true);
    ASSERT_EQ(unread.size(), 3u);
    EXPECT_EQ(unread[0].row, 2);
    EXPECT_EQ(unread[0].cell, GridCell::X);
    EXPECT_EQ(unread[1].cell, GridCell::Y) << "the coordinates before the height";
    EXPECT_EQ(unread[2].cell, GridCell::H);
    EXPECT_EQ(RowsNotReadingMessage(unread, true, 0),
              QStringLiteral("左侧网格的数据类型为平面公里网，其中有 3 行数据不能按平面公里网读取，程序没有改动它们："
                             "\r\n\r\n"
                             "第 2 行：X“117°45′14.1234\"”是经纬度，不是平面公里网数据\r\n"
                             "第 3 行（P3）：Y“656 256.123”中间有空格，不是一个数\r\n"
                             "第 4 行（P4）：H“12m”不是一个数\r\n\r\n"
                             "转换时这些行保留原文、不参加转换；请选择与数据相符的转换方式或数据类型，或修改这些行。"));

    // The same rows under latitude/longitude, Y first, in the right grid.
    const std::vector<UnreadRow> angles = UnreadGridRows(rows, ReadGridRows(rows, 1, false), false);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_EQ(UnreadRowLines(angles, 1, 2), QStringLiteral("第 1 行（P1）：Y“4391819.316”超出 ±360，不是经纬度数据\r\n"
                                                           "第 2 行：X“4391819.316”超出 ±360，不是经纬度数据\r\n"
                                                           "……（共 4 行）"));
    EXPECT_EQ(RowsBeyondListMessage(3, false), QStringLiteral("右侧网格第 999 行以下还有 3 行数据：一次最多转换 999 个点，这些行没有转换。"));
}

// A Y whose zone number names another meridian than the area's is refused,
// the row named by its number alone when it has no ID; 180° and -180° are one
// meridian, and a zone whose meridian is 180° is named so.
TEST_F(GridRowReadingTest, ZoneNumberRefusalNamesTheRowAndTheMeridian)
{
    const QString tail = QStringLiteral("\r\n\r\n在别的子午线上套用这套参数会得出错误的坐标，本次没有转换任何数据！");
    EXPECT_EQ(ZoneNumberRefusal({{1, "Q", 500000}, {3, " ", 40500000}}, 117, 0),
              QStringLiteral("工作区的转换参数是在中央子午线 117° 上求得的，第 3 行Y值中的带号 40 对应的中央子午线是 120°，两者不同。")
                  + tail);
    EXPECT_EQ(ZoneNumberRefusal({{2, "P2", 40500000}}, 117, 6),
              QStringLiteral("工作区的转换参数是在中央子午线 117° 上求得的，第 2 行（P2）Y值中的带号 40 对应的中央子午线是 -123°，两者不同。")
                  + tail);
    // Three-degree zone 60 lies on 180°.
    EXPECT_EQ(ZoneNumberRefusal({{1, "A", 60500000}}, 180, 3), QString());
    EXPECT_EQ(ZoneNumberRefusal({{1, "A", 60500000}}, -180, 3), QString());
    EXPECT_EQ(ZoneNumberRefusal({{1, "A", 60500000}}, 177, 3),
              QStringLiteral("工作区的转换参数是在中央子午线 177° 上求得的，第 1 行（A）Y值中的带号 60 对应的中央子午线是 180°，两者不同。")
                  + tail);
}
