// The point rows of a field window's grid, read for a run.
#include <gtest/gtest.h>

#include "fieldtools/fieldpoints.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// The header of the bearings and area window's grid: Y before X.
const GridRow kHeader{QStringLiteral(" Id "), QStringLiteral("Y      "), QStringLiteral("X      "),
                      QStringLiteral("　　H（M）"), QStringLiteral("　LX=0")};

GridRow Row(const char* id, const char* y, const char* x, const char* h = "")
{
    return {QString::fromUtf8(id), QString::fromUtf8(y), QString::fromUtf8(x), QString::fromUtf8(h), QString()};
}

// The sample block of the bearings and area window.
std::vector<GridRow> Block()
{
    return {Row("D01", "00564644.780", "4391780.085", "23.441"), Row("D02", "00569036.220", "4391842.427", "19.838"),
            Row("D03", "00569084.252", "4387099.482", "23.851"), Row("D04", "00564700.256", "4387088.140", "35.956")};
}

} // namespace

TEST(PointRows, IdsAndNumbersAsTheTidyGivesThem)
{
    std::vector<GridRow> rows = Block();
    rows.insert(rows.begin() + 1, Row("", "", "", "")); // an empty row is no point
    rows.push_back(Row("  Corner5 ", "５６５０００", "+4389000", "")); // the whole ID, full-width digits, no H
    rows.push_back(Row("", "565500", "4389500", "1e1"));                  // no ID: "D" and the row number
    rows.push_back(GridRow{QString(), QString(), QString(), QString(), QStringLiteral("remark")});
    const PointRowsReading read = ReadPointRows(kHeader, rows, false);
    ASSERT_EQ(read.refusal, QString());
    EXPECT_EQ(read.points.ids, (std::vector<QString>{"D01", "D02", "D03", "D04", "Corner5", "D007"}));
    EXPECT_EQ(read.points.x, (std::vector<double>{4391780.085, 4391842.427, 4387099.482, 4387088.140, 4389000, 4389500}));
    EXPECT_EQ(read.points.y, (std::vector<double>{564644.780, 569036.220, 569084.252, 564700.256, 565000, 565500}));
    EXPECT_EQ(read.points.h, (std::vector<double>{23.441, 19.838, 23.851, 35.956, 0, 10}));
}

// A cell that is no number is named by its row (with the ID the row holds, or
// the row number alone, never "第 3 行（）"), its column and why; the first
// one left to right, top to bottom; the last row of the grid is read too.
TEST(PointRows, TheFirstCellThatDoesNotReadIsNamed)
{
    struct Case {
        std::vector<GridRow> rows;
        const char* refusal;
    };
    const Case cases[] = {
        {{Row("D01", "564644.780", "4391780.085"), Row("D02", "656 256.123", "4391842.427")},
         "第 2 行（D02）的 Y 值“656 256.123”中间有空格，不是一个数，请修改后再计算。"},
        {{Row("D01", "564644.780", "4391780.085"), Row("", "569036.220", "4391842,427")},
         "第 2 行的 X 值“4391842,427”中间有逗号，不是一个数，请修改后再计算。"},
        {{Row("　", "564644.780", "4391780.085", "2O.5")}, "第 1 行的 H(M) 值“2O.5”不是一个数，请修改后再计算。"},
        {{Row("D01", "564644.780", "1E309", "x")}, "第 1 行（D01）的 X 值“1E309”超出了数值范围，请修改后再计算。"},
        {{Row("D01", "5620OO", "4391780.085x")}, "第 1 行（D01）的 Y 值“5620OO”不是一个数，请修改后再计算。"},
        {{Row("D01", "564644.780", "4391780.085"), Row("D02", "569036.220", "")},
         "第 2 行（D02）的 X 值没有输入数值，请修改后再计算。"},
        {{Row("D01", "564644.780", "4391780.085"), Row("", "", "4391842.427", "3")},
         "第 2 行的 Y 值没有输入数值，请修改后再计算。"},
    };
    for (const Case& c : cases) {
        const PointRowsReading read = ReadPointRows(kHeader, c.rows, false);
        EXPECT_EQ(read.refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(read.points.count(), 0) << "nothing read";
    }

    // The last row of a full grid.
    std::vector<GridRow> rows(12);
    rows[0] = Row("D01", "564644.780", "4391780.085");
    rows[11] = Row("D12", "5620OO", "4389000", "20");
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal,
              QStringLiteral("第 12 行（D12）的 Y 值“5620OO”不是一个数，请修改后再计算。"));
    // A height without its point is named, never passed over.
    rows[11] = Row("", "", "", "5620OO");
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal,
              QStringLiteral("第 12 行的 Y 值没有输入数值，请修改后再计算。"));
    rows[11] = Row("D12", "", "", ""); // an ID alone is no point
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal, QString());
}

// One Y with a zone number among six-digit ones made 9,031,075 hectares and a
// collapsed drawing, silently; the rows of each kind are named.
TEST(PointRows, YWithAndWithoutAZoneNumberDoNotMix)
{
    std::vector<GridRow> rows = Block();
    rows.push_back(Row("D05", "40565000.000", "4389000"));
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal,
              QStringLiteral("Y 值有的带分带号、有的不带，必须统一，请修改后再计算。\r\n"
                             "带分带号（7 至 8 位整数）：第 5 行（D05）\r\n"
                             "不带分带号（6 位整数）：第 1 行（D01）、第 2 行（D02）等 4 行"));
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).points.count(), 0);

    rows = {Row("A", "39564644.780", "4391780.085"), Row("", "40569036.220", "4391842.427"),
            Row("C", "39569084.252", "4387099.482")};
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal,
              QStringLiteral("Y 值的分带号不同，必须统一，请修改后再计算。\r\n"
                             "带号 39：第 1 行（A）、第 3 行（C）\r\n"
                             "带号 40：第 2 行"));

    // All with the same zone number, or all without: read.
    rows[1][1] = QStringLiteral("39569036.220");
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal, QString());
    EXPECT_EQ(ReadPointRows(kHeader, Block(), false).refusal, QString());
}

TEST(PointRows, AtMostTheGridsRowsArePoints)
{
    std::vector<GridRow> rows(size_t(GridMaxRows) + 1);
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        rows[i] = Row("", "500000", "4000000");
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).points.count(), GridMaxRows);
    rows.back() = Row("", "500000", "4000000");
    EXPECT_EQ(ReadPointRows(kHeader, rows, false).refusal,
              QStringLiteral("表格中的点多于 999 个（第 1000 行有坐标），请分批计算。"));
}
