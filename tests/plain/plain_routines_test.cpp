// The routines of the tool folders driven from a plain program: no window, no
// shell, no widgets library linked. One call of SetOutputFormats, as every
// window makes when it loads, and each routine gives the text its window shows
// (tests/plain/windowtexts.h, which the window tests check the windows against).
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "core/outputsettings.h"
#include "fieldtools/attitudereport.h"
#include "fieldtools/bearings.h"
#include "fieldtools/fieldpoints.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "tests/plain/windowtexts.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"
#include "textwin/samesystem.h"
#include "tools/statisticsrun.h"

using namespace qy;

namespace {

class PlainProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What the engine holds before any window has loaded.
        InitCalcEngine();
        HighPrecision = 0;
        DecimalPlaces = 0;
        DmsSecondsFormat.clear();
        SetOutputFormats();
    }
    test::ScopedFakeHost host;
};

// The points a field-tool window reads from its grid: the sample text as the
// grid shows it (its rows, X first), read as plane coordinates.
FieldPoints SamplePoints(const QString& text)
{
    SetGridFormats();
    const GridTable table = ParseGridText(text).table;
    std::vector<GridRow> rows;
    for (const GridRow& r : table.rows)
        rows.push_back({r[0], r[size_t(table.xColumn())], r[size_t(table.yColumn())], r[3], r[4]});
    const PointRowsReading read = ReadPointRows(GridHeaderRow(table.systemName, 0, true), rows, true);
    EXPECT_TRUE(read.refusal.isEmpty()) << read.refusal.toStdString();
    return read.points;
}

} // namespace

TEST_F(PlainProgram, StatisticsRunGivesTheStatisticsWindowsTexts)
{
    const StatisticsRun run = RunStatistics(windowtexts::StatisticsInput, 1, QStringLiteral(","), 15);
    EXPECT_EQ(run.text, windowtexts::StatisticsText);
    for (int column = 1; column <= 5; ++column)
        for (int row = 0; row < StatisticRowCount; ++row)
            EXPECT_EQ(run.columns[size_t(column - 1)][size_t(row)], windowtexts::StatisticsBoxes[column - 1][row])
                << "column " << column << ", row " << row;
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(PlainProgram, PlaneGivesTheAttitudeWindowsReport)
{
    EXPECT_EQ(AttitudeReport(SamplePoints(windowtexts::AttitudeInput), 0), windowtexts::AttitudeReport);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(PlainProgram, BearingTableGivesTheBearingsAndAreaWindowsTable)
{
    const BasePointReading base = ReadBasePoint({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    EXPECT_EQ(BuildBearingTable(SamplePoints(windowtexts::BearingInput), base.value), windowtexts::BearingTable);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(PlainProgram, TextBoxConversionGivesTheTextBoxWindowsTexts)
{
    TextBoxOptions options;
    options.xFormat = XFormat;
    options.yFormat = YFormat;
    options.hFormat = HFormat;
    TextBoxes boxes{windowtexts::TextBoxInput, QString()};
    LatLongToGridText(options, boxes);
    EXPECT_EQ(boxes.input, windowtexts::TextBoxListing);
    EXPECT_EQ(boxes.output, windowtexts::TextBoxResult);
    EXPECT_TRUE(host->messages.isEmpty());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
