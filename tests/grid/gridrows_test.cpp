// A grid's rows without the control: the tidy, the copy into the shared arrays
// and the header row, as the convert frame and the paste use them.
#include <QStringList>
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
         {"D001", "4429727.124", "20542697.738", "56.000", "note"}},
        {"plane, Y first", 0, false, {"ABCDEFG", "564702.5984", "4391819.3154", "", ""},
         {"ABCD", "00564702.598", "4391819.315", "", ""}},
        {"angles", 1, false, {"P", "117°45′14.1234", "39:39:26", "", ""},
         {"P", "117°45′14.12340" + Q, "39°39′26.00000" + Q, "", ""}},
        {"a blank row stays blank", 0, true, {" ", "", " ", "", ""}, {"", "", "", "", ""}},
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

    const std::vector<GridRow> rows{{"P1", " 564702.598", "4391819.315", "", "a"},
                                    {"", " ", "", "", ""},
                                    {"", "", "", "", "only a note"},
                                    {"P4", "1", "2", "3", ""}};
    GridRowsToArrays(header, rows, 0, false, QStringLiteral(" 北京54 "), 3);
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
