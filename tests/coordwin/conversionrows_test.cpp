// The convert frame on plain rows: no grid control, no window.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/gridrows.h"
#include "coordwin/listconversion.h"
#include "coordwin/pairstep.h"
#include "core/outputsettings.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

// A grid's rows, Y first, tidied by the grid routines; its content as a table.
class RowsGrid : public ConversionGrid {
public:
    RowsGrid(short form, std::vector<GridRow> rows) : form_(form), rows_(std::move(rows)) {}
    void HideCellEditor() override {}
    void ClearCells() override { rows_.clear(); }
    void SetSystemName(const QString& name) override { name_ = name; }
    short Form() const override { return form_; }
    const std::vector<GridRow>& Rows() const override { return rows_; }
    void Tidy(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>& written) override
    {
        TidyGridRows(rows_, readings, form_, false, GridMaxRows, &written);
    }
    void Table(GridTable& t) const override
    {
        t.form = form_;
        t.systemName = name_;
        t.rows.assign(rows_.begin(), rows_.begin() + qsizetype(std::min(rows_.size(), size_t(GridMaxRows))));
    }
    void ShowTable(const GridTable& table) override
    {
        EXPECT_FALSE(table.xFirst) << "the source's order";
        form_ = table.form;
        name_ = table.systemName;
        rows_ = table.rows;
    }
    void TakeTextView() override {}
    const std::vector<GridRow>& rows() const { return rows_; }
    const QString& name() const { return name_; }
    void Edit(size_t row, size_t col, const QString& text) { rows_[row][col] = text; }

private:
    short form_;
    std::vector<GridRow> rows_;
    QString name_;
};

class NoPairs : public DatumPairStep {
public:
    std::optional<QStringList> LoadAreaList(int) override { return std::nullopt; }
    bool LoadAreaParameters(const QString&, short, WorkAreaShown&) override { return false; }
    QString Refusal(const ListConversion&) const override { return {}; }
    void RunPairPasses(const ListConversion&) override {}
};

} // namespace

TEST(ConversionFrameOnRows, LatitudeLongitudeToGridGivesTheWindowsRows)
{
    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    const QString q = QStringLiteral("\"");
    RowsGrid left(1, {{"D01", "117°45′14.1234" + q, "39°39′26.0000" + q, "23.441", ""},
                      {"", "", "", "", ""},
                      {"D02", "117°48′18.3456" + q, "39°39′26.7863" + q, "19.838", ""}});
    RowsGrid right(0, {{"X1", "1", "2", "3", "stale"}});
    ListConversion c;
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    NoPairs pairs;
    ASSERT_TRUE(RunConversionFrame(left, right, c, pairs).converted());
    EXPECT_EQ(right.rows(), (std::vector<GridRow>{{"D01", "00564702.598", "4391819.315", "23.441", ""},
                                                  {"D02", "00569094.147", "4391881.701", "19.838", ""}}));
    EXPECT_EQ(right.name(), CoordinateTypeName(TypeBJ));
    EXPECT_EQ(left.rows()[0][1], "117°45′14.12340" + q) << "the source is tidied";
    EXPECT_TRUE(host->messages.isEmpty());
}

// The rows read once: a row whose cell does not read keeps every cell as it
// stands (tidied IDs aside), is noted in its result row and named with its
// grid row; the last row of the list is read like every other.
TEST(ConversionFrameOnRows, RowsThatDoNotReadAreLeftOutAndNamed)
{
    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    const QString q = QStringLiteral("\"");
    RowsGrid left(1, {{"D01", "117°45′14.1234" + q, "39°39′26.0000" + q, "23.441", ""},
                      {"", "117°4514″", "39°39′26.0000" + q, "", ""},
                      {"D03", "", "", "", ""},
                      {"D04", "117°45′14.1234" + q, "39°39′26.0000" + q, "1O.838", ""},
                      {"D05", "117°48′18.3456" + q, "39°39′26.7863" + q, "19.838", ""},
                      {"D06", "117°45′14.1234" + q, "39°3926″", "", ""}});
    RowsGrid right(0, {});
    ListConversion c;
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    NoPairs pairs;
    const ConversionOutcome done = RunConversionFrame(left, right, c, pairs);
    ASSERT_TRUE(done.converted());
    EXPECT_EQ(left.rows()[1], (GridRow{"D002", "117°4514″", "39°39′26.00000" + q, "", ""}));
    EXPECT_EQ(left.rows()[3][3], QStringLiteral("1O.838"));
    EXPECT_EQ(left.rows()[5][2], QStringLiteral("39°3926″"));
    EXPECT_EQ(right.rows(), (std::vector<GridRow>{{"D01", "00564702.598", "4391819.315", "23.441", ""},
                                                  {"D002", "", "", "", "?Y符号错"},
                                                  {"D04", "", "", "", "?H不是数"},
                                                  {"D05", "00569094.147", "4391881.701", "19.838", ""},
                                                  {"D06", "", "", "", "?X符号错"}}));
    ASSERT_EQ(done.unread.size(), 3u);
    EXPECT_EQ(done.unread[0].row, 2);
    EXPECT_EQ(done.unread[2].row, 6);
    EXPECT_EQ(UnreadRowsMessage(done.unread, true, 1),
              QStringLiteral("左侧网格中有 3 行数据不能按该网格的数据类型（经纬度）读取，这些行保留原文、没有转换，"
                             "结果中这些行的备注栏注明了原因：\r\n\r\n"
                             "第 2 行（D002）：Y“117°4514″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）\r\n"
                             "第 4 行（D04）：H“1O.838”不是一个数\r\n"
                             "第 6 行（D06）：X“39°3926″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）\r\n\r\n"
                             "请修改这些数据，或检查网格的数据类型后再转换。"));
}

// A list converts its first 999 rows; the rows below them that hold text are
// counted for the window to say so.
TEST(ConversionFrameOnRows, RowsBelowTheListAreCounted)
{
    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    std::vector<GridRow> rows(GridMaxRows + 3, GridRow{"", "564702.598", "4391819.315", "", ""});
    rows[size_t(GridMaxRows) + 1] = GridRow{"", "", "", "", ""};
    RowsGrid left(0, rows);
    RowsGrid right(1, {});
    ListConversion c;
    c.option = GridToLatLong;
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    NoPairs pairs;
    const ConversionOutcome done = RunConversionFrame(left, right, c, pairs);
    ASSERT_TRUE(done.converted());
    EXPECT_EQ(right.rows().size(), size_t(GridMaxRows));
    EXPECT_EQ(done.rowsBeyond, 2) << "the blank row among them is none";
}

// A click reads its rows into the memory of the last click's reading (the
// rows' and the numbers' readings), not into memory fresh from the
// system, and nothing of the last reading comes along: a row changed between
// the clicks reads as it stands now, and a shorter list than the last one
// brings back none of the last one's rows.
TEST(ConversionFrameOnRows, TheNextClickReadsIntoTheMemoryOfTheLast)
{
    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    std::vector<GridRow> rows(GridMaxRows, GridRow{"", "564702.598", "4391819.315", "23.441", ""});
    RowsGrid right(0, rows);
    RowsGrid left(1, {});
    ListConversion c;
    c.option = LatLongToGrid; // right to left: the right grid's plane coordinates to latitude/longitude
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    c.direction = ConvertDirection::RightToLeft;
    NoPairs pairs;
    ASSERT_TRUE(RunConversionFrame(left, right, c, pairs).converted());
    const GridPointReading* const first = GridNumReadings.data();
    ASSERT_EQ(left.rows().size(), size_t(GridMaxRows));
    const GridRow converted = left.rows()[4];

    RowsGrid again(0, rows);
    again.Edit(5, 3, QStringLiteral("1O.838"));
    const ConversionOutcome done = RunConversionFrame(left, again, c, pairs);
    ASSERT_TRUE(done.converted());
    EXPECT_EQ(GridNumReadings.data(), first);
    EXPECT_EQ(left.rows()[4], converted);
    EXPECT_EQ(left.rows()[5], (GridRow{"D006", "", "", "", "?H不是数"}));
    ASSERT_EQ(done.unread.size(), 1u);
    EXPECT_EQ(done.unread[0].row, 6);

    // A shorter list after the longer one: its own rows come back, and no
    // row of the longer list's reading with them.
    RowsGrid shorter(0, {{"Q1", "564702.598", "4391819.315", "", ""},
                         {"Q2", "", "4391819.315", "", ""},
                         {"Q3", "569094.147", "4391881.701", "1O.838", ""}});
    const ConversionOutcome few = RunConversionFrame(left, shorter, c, pairs);
    ASSERT_TRUE(few.converted());
    ASSERT_EQ(left.rows().size(), 3u);
    EXPECT_EQ(left.rows()[0][0], QStringLiteral("Q1"));
    EXPECT_FALSE(left.rows()[0][1].isEmpty());
    EXPECT_EQ(left.rows()[1], (GridRow{"Q2", "", "", "", "?缺Y"}));
    EXPECT_EQ(left.rows()[2], (GridRow{"Q3", "", "", "", "?H不是数"}));
    EXPECT_EQ(GridRowCount, 3);
    EXPECT_EQ(GridNumReadings.size(), 4u);
    ASSERT_EQ(few.unread.size(), 2u);
    EXPECT_EQ(few.unread[0].row, 2);
    EXPECT_EQ(few.unread[1].row, 3);
}

// Points a pass could not convert were left with zeros and a row note only,
// never said: the frame hands them to the window, named by row, ID and the
// pass's failure text, also after a pair pass's distance note; a pass's other
// notes are no failure.
TEST(ConversionFrameOnRows, PointsAPassCannotConvertAreHandedOn)
{
    const struct {
        const char *note, *failure;
    } notes[] = {{"?Y<=0异常了", "?Y<=0异常了"},     {"?子午线偏差大", "?子午线偏差大"},
                 {"R≈ 12.3 Km ?纬度X>90", "?纬度X>90"}, {"跨带", ""},
                 {"W=117°00′00.00000″", ""},           {"", ""}};
    for (const auto& n : notes)
        EXPECT_EQ(FailureOfNote(QString::fromUtf8(n.note)), QString::fromUtf8(n.failure)) << n.note;

    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    RowsGrid left(0, {{"A", "564702.598", "4391819.315", "23.441", ""}, {"B", "-5", "4391819.315", "1", ""}});
    RowsGrid right(1, {});
    ListConversion c;
    c.option = GridToLatLong;
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    NoPairs pairs;
    const ConversionOutcome done = RunConversionFrame(left, right, c, pairs);
    ASSERT_TRUE(done.converted());
    ASSERT_EQ(done.failed.size(), 1u);
    EXPECT_EQ(done.failed[0].row, 2);
    EXPECT_EQ(done.failed[0].id, QStringLiteral("B"));
    EXPECT_EQ(done.failed[0].note, QStringLiteral("?Y<=0异常了"));
    EXPECT_EQ(right.rows()[1], (GridRow{"B", "", "", "1.000", "?Y<=0异常了"}));
    EXPECT_FALSE(right.rows()[0][1].isEmpty());
}
