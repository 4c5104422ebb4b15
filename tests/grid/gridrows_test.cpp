// A grid's rows without the control: the tidy, the copy into the shared arrays
// and the header row, as the convert frame and the paste use them.
#include <QStringList>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"

using namespace qy;

namespace {

const QString Q = QStringLiteral("\"");

class GridRowsTest : public ::testing::Test {
protected:
    void SetUp() override { SetGridFormats(); }
};

} // namespace

TEST_F(GridRowsTest, TidyFormatsEveryRowOfItsType)
{
    struct Case {
        const char* what;
        int type;
        bool xFirst;
        GridRow row, tidied;
    };
    const Case cases[] = {
        {"plane, X first", 0, true, {"", " 4429727.1236", "20542697.7384 ", "56", " note "},
         {"D001", "4429727.1236", "20542697.7384", "56.000", "note"}},
        {"plane, Y first; an ID is never cut", 0, false, {"ABCDEFG", "564702.5984", "4391819.3154", "", ""},
         {"ABCDEFG", "00564702.5984", "4391819.3154", "", ""}},
        {"numeric IDs stay whole", 0, false, {" 100001 ", "564702.598", "4391819.3", "23.44159", ""},
         {"100001", "00564702.598", "4391819.300", "23.44159", ""}},
        {"more digits than a double holds stay as typed", 0, true, {"P", "4391819.31654321234", "564702.5", "", ""},
         {"P", "4391819.31654321234", "00564702.500", "", ""}},
        {"angles", 1, false, {"P", "117°45′14.1234", "39:39:26", "", ""},
         {"P", "117°45′14.12340" + Q, "39°39′26.00000" + Q, "", ""}},
        {"a blank row stays blank", 0, true, {" ", "", " ", "", ""}, {"", "", "", "", ""}},
        {"a row of only a note gets its ID", 0, true, {" ", "", " ", "", " only a note "},
         {"D001", "", "", "", "only a note"}},
        {"a row of only a height gets its ID", 2, false, {"", "", "", "3", ""}, {"D001", "", "", "3.000", ""}},
        // A cell that does not read stays exactly as it stands; the rest is tidied.
        {"typos kept", 1, false, {"", " 117°4514″ ", "39°39′26", "1O.838", ""},
         {"D001", " 117°4514″ ", "39°39′26.00000" + Q, "1O.838", ""}},
        {"a blank inside a number", 0, true, {"P", "656 256.123", "4400010", "２３.４", ""},
         {"P", "656 256.123", "04400010.000", "23.400", ""}},
        {"other kinds", 0, true, {"P", "39°39′26\"", "4400010", "", ""}, {"P", "39°39′26\"", "04400010.000", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<GridRow> rows{c.row};
        TidyGridRows(rows, c.type, c.xFirst);
        EXPECT_EQ(rows[0], c.tidied) << c.what;
    }

    // Only rows up to the limit are tidied.
    std::vector<GridRow> rows(3, GridRow{"", "1", "2", "", ""});
    TidyGridRows(rows, 0, true, 2);
    EXPECT_EQ(rows[1][0], QStringLiteral("D002"));
    EXPECT_EQ(rows[2], (GridRow{"", "1", "2", "", ""}));
}

TEST_F(GridRowsTest, RowsGoIntoTheArraysByTheOrder)
{
    const GridRow header = GridHeaderRow(QStringLiteral(" 北京54 "), 0, false);
    EXPECT_EQ(header, (GridRow{" Id ", "Y (北京54)", "X (北京54)", "　　H（M）", "　LX=0"}));
    EXPECT_EQ(GridHeaderRow(QString(), 3, true)[1], QStringLiteral("X      "));

    GridTable table;
    table.systemName = QStringLiteral(" 北京54 ");
    table.rows = {{"P1", " 564702.598", "4391819.315", "", "a"},
                  {"", " ", "", "", ""},
                  {"", "", "", "", "only a note"},
                  {"P4", "1", "2", "3", ""}};
    GridTableToArrays(table, 3);
    EXPECT_EQ(GridRowCount, 2) << "blank rows are left out; the limit cuts the fourth";
    EXPECT_EQ(GridDataForm[0], 0);
    EXPECT_EQ(GridDataForm[1], 0);
    EXPECT_EQ(GridIdFlag, 1);
    EXPECT_EQ(GridDataSystemName, QStringLiteral("北京54"));
    EXPECT_EQ(GridXTexts[0], QStringLiteral("X (北京54)"));
    EXPECT_EQ(GridYTexts[0], QStringLiteral("Y (北京54)"));
    EXPECT_EQ(GridIds[0], QStringLiteral("Id"));
    EXPECT_EQ(GridXTexts[1], QStringLiteral("4391819.315"));
    EXPECT_EQ(GridYTexts[1], QStringLiteral("564702.598"));
    EXPECT_EQ(GridRemarks[2], QStringLiteral("only a note"));
}

TEST_F(GridRowsTest, HeaderLineOfAGrid)
{
    struct Case { QStringList fields; bool header; };
    const Case cases[] = {
        {{" Id ", "X (北京54)", "Y (北京54)", "　　H（M）", "　LX=0"}, true},
        {{"Id", "Y(西安80)", "X(西安80)", "H(M)", "LX=3"}, true},
        {{"X      ", "Y      "}, true},
        {{"", "H（M）"}, true},
        {{"Id", "4391819.315", "564702.598"}, false},
        {{"P1", "X", "Y"}, false},
        {{"", ""}, false},
        {{"LX=12"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGridHeaderLine(c.fields), c.header) << c.fields.join(u'|').toStdString();
}

// The reading a grid hands with its rows to the numbers gives the same texts
// and numbers as reading the tidied rows afresh.
TEST_F(GridRowsTest, KeptReadingsReadAsTheTidiedRows)
{
    const std::vector<GridRow> given = {
        {"A", "114°05′35.12344\"", "30°59′59.999996\"", "12.5", ""},
        {"B", "-0°00′00.000004\"", "1°75′61\"", "-0.0004", ""},
        {"C", "114.0535", "39:59:59.999999", "123456789012.3456", ""},
        {"D", "119°59′59.999999\"", "abc", "99999999999999.995", ""},
        {"E", "  ", "30", "1E3", "x"},
        {"F", "39.999972222", "-116.5", "", ""},
    };
    for (int type : {0, 1, 2, 3, 4}) {
        for (bool xFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << "type " << type << (xFirst ? " X first" : " Y first"));
            GridTable table;
            table.form = short(type);
            table.xFirst = xFirst;
            table.rows = given;
            const std::vector<GridRowReading> readings = ReadGridRows(table.rows, type, xFirst);
            std::vector<TidiedValues> written;
            TidyGridRows(table.rows, readings, type, xFirst, 999, &written);
            GridTable fresh = table;
            GridTableToNumbers(table, short(type), &readings, &written);
            const auto nx = GridNumX, ny = GridNumY, nh = GridNumH;
            const auto kept = GridNumReadings;
            GridTableToNumbers(fresh, short(type));
            EXPECT_EQ(table.rows, fresh.rows);
            ASSERT_EQ(nx.size(), GridNumX.size());
            for (size_t i = 1; i < nx.size(); ++i) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(nx[i]), std::bit_cast<std::uint64_t>(GridNumX[i])) << i;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(ny[i]), std::bit_cast<std::uint64_t>(GridNumY[i])) << i;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(nh[i]), std::bit_cast<std::uint64_t>(GridNumH[i])) << i;
                EXPECT_EQ(kept[i].cells.reads(), GridNumReadings[i].cells.reads()) << i;
                EXPECT_EQ(kept[i].gridRow, GridNumReadings[i].gridRow) << "the grid row travels with each point";
            }
        }
    }
}

// A reading handed along serves only a reading of the same kind of the same
// texts: read in another form, every text is read and written in that form.
TEST_F(GridRowsTest, KeptReadingsServeOnlyTheirOwnForm)
{
    struct Case {
        short tidied, read;
        GridRow row;
        const char *x, *y, *h;
    };
    const Case cases[] = {
        {1, 2, {"A", "114°05′35.12344\"", "30°59′59.5\"", "12.5", ""}, "114:05:35.12344", "30:59:59.50000", "12.500"},
        {2, 1, {"A", "39:59:59.99999", "-117:30:00", "", ""}, "39°59′59.99999\"", "-117°30′00.00000\"", "0.000"},
        {1, 4, {"A", "30°30′00\"", "117°45′00\"", "", ""}, "30.500000000", "117.750000000", "0.000"},
        {2, 3, {"A", "30:30:00", "117:45:36", "", ""}, "30.300000000", "117.453600000", "0.000"},
        {1, 1, {"A", "30°30′00\"", "117°45′00\"", "7", ""}, "30°30′00.00000\"", "117°45′00.00000\"", "7.000"},
        {3, 4, {"A", "30.3", "117.45", "", ""}, "30.500000000", "117.750000000", "0.000"},
        // Form 5 writes its heights with the X pattern.
        {0, 5, {"A", "4429727.1236", "20542697.7384", "12.5", ""}, "4429727.1236", "20542697.7384", "0000012.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tidied in form " << c.tidied << ", read in form " << c.read);
        GridTable table;
        table.form = c.tidied;
        table.xFirst = true;
        table.rows = {c.row};
        const std::vector<GridRowReading> readings = ReadGridRows(table.rows, c.tidied, true);
        std::vector<TidiedValues> written;
        TidyGridRows(table.rows, readings, c.tidied, true, 999, &written);
        GridTableToNumbers(table, c.read, &readings, &written);
        ASSERT_EQ(GridRowCount, 1);
        EXPECT_EQ(table.rows[0][1], QString::fromUtf8(c.x));
        EXPECT_EQ(table.rows[0][2], QString::fromUtf8(c.y));
        EXPECT_EQ(table.rows[0][3], QString::fromUtf8(c.h));
    }
}
