// A text from outside comes into the grid by a file, by its text view and by
// a paste, and each road reads it as the others do; what the grid copies it
// reads back as it was. Driven as the user drives the grid: files in GBK,
// cells typed key by key, the clipboard pasted into a selected cell.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "grid/text/coordtext.h"
#include "grid/text/pastetext.h"
#include "platform/gbk.h"
#include "tests/grid/gridwindow_fixture.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

using GridReading = test::GridWindowFixture;
using Cells = std::vector<QString>;

const QString kStarList = u"P1 , 4391819.316 , 564702.598\r\n*K2 , 4391820.316 , 564703.598\r\n"
                          u"P3 , 4391821.316 , 564704.598\r\n"_s;

} // namespace

// A point whose ID begins with "*" was taken for a header line: a GBK file
// and the text view without a header dropped "*K2".
TEST_F(GridReading, APointWhoseIdBeginsWithAStarIsAPointInAFileAndTheTextView)
{
    const QString path = dir.filePath(u"star.txt"_s);
    ASSERT_TRUE(WriteGbkFile(path, kStarList));
    host->openNames.push_back(path);
    click("CommRead");
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(rowTexts(2), (Cells{"*K2", "4391820.316", "564703.598", "", ""}));
    EXPECT_EQ(rowTexts(3), (Cells{"P3", "4391821.316", "564704.598", "", ""}));

    grid->ZovGridClear();
    click("CommGrid");
    grid->setTextViewText(kStarList);
    click("CommGrid");
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(rowTexts(2), (Cells{"*K2", "4391820.316", "564703.598", "", ""}));
    EXPECT_EQ(rowTexts(3), (Cells{"P3", "4391821.316", "564704.598", "", ""}));
}

// The grid's copy of a row whose ID is "P1," and whose remark is "，", typed
// key by key, pasted back into the emptied grid: the copy quotes them, and
// the paste takes the quoted fields whole.
TEST_F(GridReading, TheGridsCopyOfACellHoldingACommaPastesBackAsItWas)
{
    grid->setZovShunXu(1);
    type(1, 0, u"P1,"_s);
    type(1, 1, u"4391800"_s);
    type(1, 2, u"564700"_s);
    type(1, 4, u"，"_s);
    const Cells typed = rowTexts(1);
    ASSERT_EQ(typed, (Cells{"P1,", "4391800.000", "00564700.000", "", "，"}));
    grid->setCurrentCell(1, 0);
    grid->selectRange(1, 0, 1, 4);
    click("CommCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"\"P1,\"\t4391800.000\t00564700.000\t\t\"，\""_s);
    grid->ZovGridClear();
    grid->setCurrentCell(1, 0);
    click("CommPaste");
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(rowTexts(1), typed);
    EXPECT_EQ(rowTexts(2), (Cells{"", "", "", "", ""}));
}

// One line of two coordinates pasted into row 2's ID cell landed in the ID
// cell, and 转换 left the point out without a word; written with " , " it
// was refused as having no separator.
TEST_F(GridReading, TwoCoordinatesPastedIntoAnIdCellGoIntoItsCoordinates)
{
    for (const QString& line : {u"564703.598,4391820.316"_s, u"564703.598 , 4391820.316"_s}) {
        SCOPED_TRACE(line.toStdString());
        grid->ZovGridClear();
        QGuiApplication::clipboard()->setText(line);
        grid->setCurrentCell(2, 0);
        click("CommPaste");
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
        EXPECT_EQ(rowTexts(2), (Cells{"", "564703.598", "4391820.316", "", ""}));
        EXPECT_EQ(rowTexts(1), (Cells{"", "", "", "", ""}));
    }
}

// Random lists of one to six lines (with or without IDs, two to five fields,
// separators ",", TAB, " , ", "，", ";" or a blank, a "*" ID now and then)
// give the same verdict for every line as a file and as a paste into the ID
// cell: the same cells, or the same line named (a paste then takes nothing).
TEST(GridReadingRoads, AFileAndAPasteAtTheIdCellGiveTheSameVerdictForEveryLine)
{
    std::mt19937 rng(20260731);
    const QString separators[] = {u","_s, u"\t"_s, u" , "_s, u"，"_s, u";"_s, u" "_s};
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int round = 0; round < 3000; ++round) {
        const bool ids = pick(2) == 0;
        const int fields = 2 + pick(4);
        const QString sep = separators[pick(int(std::size(separators)))];
        QStringList lines;
        const int n = 1 + pick(6);
        for (int i = 0; i < n; ++i) {
            QStringList f;
            if (ids)
                f << (pick(5) == 0 ? u"*K%1"_s.arg(i + 1) : u"P%1"_s.arg(i + 1));
            const int values = fields - (ids ? 1 : 0);
            const QString pool[] = {u"4391819.316"_s, u"564702.598"_s, u"23.441"_s, u"1"_s, u"100001"_s, u"12.5"_s};
            for (int k = 0; k < std::max(values, 1); ++k)
                f << pool[pick(int(std::size(pool)))];
            lines << f.join(pick(8) == 0 ? separators[pick(int(std::size(separators)))] : sep);
        }
        const QString text = lines.join(u"\r\n"_s);
        SCOPED_TRACE(text.toStdString());

        // As a file: the decision, unanswered (X, Y and H), its cells, and
        // the first line it names.
        const PointListDecision decision = DecideGridText(text);
        int named = 0;
        for (const LineVerdict& v : decision.verdicts)
            if (!v.fits() && named == 0)
                named = v.line;
        const GridTextReading file = ParseGridText(decision, {});
        // As a paste into the first ID cell of a grid of the file's order.
        PasteTarget at;
        at.xFirst = file.table.xFirst;
        const PastePlan paste = PlanPaste(text, at);
        // Lines of one field each, none running numbers together, pasted
        // into the ID column are a column of IDs (values, one a line), which
        // no file holds: the file names every line.
        if (std::all_of(decision.verdicts.cbegin(), decision.verdicts.cend(),
                        [](const LineVerdict& v) { return v.misfit == PointMisfit::TooFew; }))
            continue;
        if (named > 0) {
            EXPECT_TRUE(paste.refusal.startsWith(u"粘贴的数据第 %1 行"_s.arg(named))) << qPrintable(paste.refusal);
            continue;
        }
        ASSERT_EQ(paste.refusal, QString());
        if (file.table.rows.empty()) { // a header alone: no point either way
            EXPECT_EQ(paste.rows, (std::vector<std::vector<QString>>{{QString()}}));
            continue;
        }
        ASSERT_EQ(paste.rows.size(), file.table.rows.size());
        for (size_t r = 0; r < paste.rows.size(); ++r) {
            std::vector<QString> cells(5);
            for (size_t k = 0; k < paste.rows[r].size(); ++k)
                cells[size_t(paste.firstCol) + k] = paste.rows[r][k];
            const GridRow& row = file.table.rows[r];
            for (size_t c = file.table.ids ? 0 : 1; c < 5; ++c)
                EXPECT_EQ(cells[c], row[c]) << "line " << r + 1 << ", column " << c;
        }
    }
}
