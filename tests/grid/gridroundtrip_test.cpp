// The grid's cells are values: every road of the grid's own gives back the
// cells that were there. Generated grids, with cells that hold what the
// program's text reader would cut (a comma at an edge or beside a blank, a
// quote, a TAB, a leading "*" or "＊", a blank inside an ID, a whole line that
// did not fit), empty IDs and empty rows between the points, in every data
// type with decimals typed up to 11 places, go through the undo ring (one step
// and several, with clears between), the view switch (edited and not), a saved
// file loaded again, the grid's copy pasted back and the text view's copy
// pasted back.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <random>

#include "tests/support/printers.h"

#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "tests/grid/gridwindow_fixture.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

using Rows = std::vector<std::vector<QString>>;

struct RandomGrid {
    short form = 0;
    bool xFirst = true;
    bool ids = true; // the text view and files carry the ID column
    Rows rows;       // ID, column 1, column 2, H, remark, as the grid holds them
};

QString Digits(std::mt19937& rng, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + char16_t(rng() % 10));
    return s;
}

// A coordinate typed in the form, its last piece with 0 to 11 decimals, now
// and then negative.
QString TypedCoordinate(std::mt19937& rng, short form, bool x)
{
    const QString sign = rng() % 8 == 0 ? QStringLiteral("-") : QString();
    const int decimals = int(rng() % 12);
    const QString fraction = decimals > 0 ? QLatin1Char('.') + Digits(rng, decimals) : QString();
    const QString deg = QString::number(x ? 30 + rng() % 20 : 100 + rng() % 20);
    const QString m = QString::number(rng() % 60).rightJustified(2, u'0');
    const QString sec = QString::number(rng() % 60).rightJustified(2, u'0');
    switch (form) {
    case 1: return sign + deg + QStringLiteral("°") + m + QStringLiteral("′") + sec + fraction + QStringLiteral("″");
    case 2: return sign + deg + QLatin1Char(':') + m + QLatin1Char(':') + sec + fraction;
    case 3: return sign + deg + QLatin1Char('.') + m + sec + Digits(rng, decimals);
    case 4: return sign + deg + fraction;
    default:
        return x ? QStringLiteral("43") + Digits(rng, 5) + fraction : QStringLiteral("56") + Digits(rng, 4) + fraction;
    }
}

// Texts that do not read as a coordinate or a height and that the program's
// text reader would cut, or take for something else, if they were written bare.
const QString kOdd[] = {
    QStringLiteral("564703.598,"),
    QStringLiteral(",564703.598"),
    QStringLiteral("4391819.316, 564702.598"),
    QStringLiteral(", 23.441 , ,"),
    QStringLiteral("564704.598 , 4391821.316 , 25.441"), // a line that did not fit, kept whole
    QStringLiteral("P4 , 564702.598 ,, 23.441"),
    QStringLiteral("*K2"),
    QStringLiteral("＊K2"),
    QStringLiteral("\"4391819.316\""),
    QStringLiteral("43918\"19"),
    QStringLiteral("768859.\t359"),
    QStringLiteral(" 12a "),
    QStringLiteral("桥，北"),
};

// IDs the reader would cut if they were written bare; "K1:2.5" and
// "D1:39°39′20″" hold a colon before a coordinate, where an ID is cut.
const QString kIds[] = {
    QStringLiteral("P 1"), QStringLiteral("K1+200 左"), QStringLiteral("K 1000"), QStringLiteral("*K2"),
    QStringLiteral("\"A\""), QStringLiteral("1号"), QString(), QStringLiteral("K1:2.5"), QStringLiteral("D1:39°39′20″"),
};

const QString kRemarks[] = {
    QString(), QStringLiteral("12"), QStringLiteral("-"), QStringLiteral("+5cm east"), QStringLiteral("桥, 北侧"),
    QStringLiteral("*注"), QStringLiteral("\"旧\" 点"), QStringLiteral(", north"), QStringLiteral("R≈ 12.3 Km"),
};

template <typename T, size_t N>
const T& Pick(std::mt19937& rng, const T (&a)[N])
{
    return a[rng() % N];
}

RandomGrid MakeGrid(std::mt19937& rng, short form)
{
    RandomGrid g;
    g.form = form;
    g.xFirst = rng() % 2 == 0;
    g.ids = rng() % 3 != 0;
    const int n = 1 + int(rng() % 9);
    for (int r = 0; r < n; ++r) {
        std::vector<QString> row(5);
        if (r > 0 && rng() % 6 == 0) { // an empty row between the points
            g.rows.push_back(row);
            continue;
        }
        switch (rng() % 4) {
        case 0: row[0] = Digits(rng, 1 + int(rng() % 10)); break;
        case 1: row[0] = QStringLiteral("P") + Digits(rng, 1 + int(rng() % 6)); break;
        case 2: row[0] = QStringLiteral("K") + Digits(rng, 2) + QStringLiteral("a"); break;
        default: row[0] = Pick(rng, kIds); break;
        }
        // Each cell as the cell editor writes what was typed into it.
        row[0] = CellEditorText(row[0], 0, form, g.xFirst);
        for (int c = 1; c <= 2; ++c) {
            const bool x = (c == 1) == g.xFirst;
            const int kind = int(rng() % 10);
            const QString typed = kind == 0 ? QString() : kind == 1 ? Pick(rng, kOdd) : TypedCoordinate(rng, form, x);
            row[size_t(c)] = CellEditorText(typed, c, form, g.xFirst);
        }
        const int h = int(rng() % 4);
        const QString typedH = h == 0 ? QString()
                             : h == 1 ? Pick(rng, kOdd)
                                      : QString::number(int(rng() % 2000) - 100) + QLatin1Char('.')
                                            + Digits(rng, 1 + int(rng() % 11));
        row[3] = CellEditorText(typedH, 3, form, g.xFirst);
        row[4] = CellEditorText(Pick(rng, kRemarks), 4, form, g.xFirst);
        g.rows.push_back(row);
    }
    if (IsBlankRow(GridRow{g.rows.back()[0], g.rows.back()[1], g.rows.back()[2], g.rows.back()[3], g.rows.back()[4]}))
        g.rows.back()[0] = QStringLiteral("END");
    return g;
}

class GridRoundTrip : public test::GridWindowFixture {
protected:
    void Show(const RandomGrid& g)
    {
        grid->ZovGridClear();
        grid->setZovGridRowS(short(g.rows.size() + 3));
        grid->setZovZbXing(g.form);
        grid->setZovShunXu(g.xFirst ? 1 : 0);
        grid->setZovTextID(g.ids ? 1 : 0);
        for (size_t r = 0; r < g.rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                grid->setCellText(int(r) + 1, c, g.rows[r][size_t(c)]);
    }
    void Clear() const
    {
        grid->setCurrentCell(1, 1);
        click("CommClear");
    }
    // The grid's rows now, and the row below them, blank.
    Rows Shown(size_t n) const
    {
        Rows out;
        for (int r = 1; r <= int(n) + 1; ++r) {
            std::vector<QString> row;
            for (int c = 0; c < 5; ++c)
                row.push_back(r <= int(n) ? grid->cellText(r, c) : grid->cellText(r, c).trimmed());
            out.push_back(row);
        }
        return out;
    }
    // What comes back: the cells and an empty row below; where a text was
    // read that did not carry the ID column, each point's ID is "D" and its
    // row number.
    static Rows Expected(const RandomGrid& g, bool idsKept)
    {
        Rows out = g.rows;
        for (size_t r = 0; r < out.size() && !idsKept; ++r) {
            // A row that holds only its ID is an empty line of the text.
            const bool empty = std::all_of(out[r].begin() + 1, out[r].end(), [](const QString& t) { return t.isEmpty(); });
            out[r][0] = empty ? QString() : gridtext::DefaultPointId(int(r) + 1);
        }
        out.push_back(std::vector<QString>(5));
        return out;
    }
    void ExpectState(const RandomGrid& g, bool idsKept, const char* road)
    {
        SCOPED_TRACE(road);
        EXPECT_EQ(Shown(g.rows.size()), Expected(g, idsKept));
        EXPECT_EQ(grid->ZovZbXing(), g.form);
        EXPECT_EQ(grid->ZovShunXu(), g.xFirst ? 1 : 0);
        EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("北京54"));
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
        host->messages.clear();
    }

};

} // namespace

TEST_F(GridRoundTrip, EveryRoadGivesBackTheCellsThatWereThere)
{
    std::mt19937 rng(20260102);
    for (int round = 0; round < 60; ++round) {
        const RandomGrid g = MakeGrid(rng, short(round % 5));
        const RandomGrid other = MakeGrid(rng, short((round + 2) % 5));
        SCOPED_TRACE(testing::Message() << "round " << round << ", form " << g.form << ", X first " << g.xFirst
                                        << ", IDs written " << g.ids);

        // The view switch, the text not edited: the cells themselves come back.
        Show(g);
        click("CommGrid");
        click("CommGrid");
        ExpectState(g, true, "the view switch");

        // The view switch, the text edited (a line added below): it is read.
        Show(g);
        click("CommGrid");
        grid->setTextViewText(grid->textViewText() + QStringLiteral("\r\n"));
        click("CommGrid");
        ExpectState(g, g.ids, "the view switch of an edited text");

        // The undo ring: 清空, then 回退; two lists with a 清空 each, then
        // 回退 twice; a 清空 after 回退 and 回退 again.
        Show(g);
        Clear();
        ASSERT_TRUE(grid->cellText(1, 0).isEmpty());
        click("CommBack");
        ExpectState(g, true, "one step back");
        Show(other);
        Clear();
        click("CommBack");
        click("CommBack");
        ExpectState(g, true, "two steps back over another list");
        Clear();
        click("CommBack");
        ExpectState(g, true, "back after a clear of what came back");

        // 存储, then 提取 into an emptied grid.
        Show(g);
        const QString path = dir.filePath(QStringLiteral("round%1.txt").arg(round));
        host->saveNames.push_back(path);
        click("CommSave");
        Clear();
        host->openNames.push_back(path);
        click("CommRead");
        ExpectState(g, g.ids, "a saved file");

        // 复制 with one cell selected (the whole grid, its header first), then
        // 粘贴 into the emptied grid at the first ID cell.
        Show(g);
        grid->setCurrentCell(2, 3);
        click("CommCopy");
        Clear();
        grid->setCurrentCell(1, 0);
        click("CommPaste");
        ExpectState(g, true, "the grid's copy");

        // The text view's 复制 (its whole text), pasted into the grid.
        if (g.ids) {
            Show(g);
            click("CommGrid");
            click("CommCopy");
            click("CommGrid");
            Clear();
            grid->setCurrentCell(1, 0);
            click("CommPaste");
            ExpectState(g, true, "the text view's copy");
        }
        if (HasFailure())
            return;
    }
}

// A grid's copy pasted into a grid of the other order: X and Y land in their
// own columns.
TEST_F(GridRoundTrip, ACopyPastedIntoTheOtherOrderSwapsItsCoordinates)
{
    std::mt19937 rng(7);
    RandomGrid g = MakeGrid(rng, 1);
    g.xFirst = true;
    Show(g);
    grid->setCurrentCell(1, 1);
    click("CommCopy");

    GridTestWindow other;
    other.show();
    FlexGrid* g2 = other.grid();
    g2->setZovZbXing(1);
    g2->setZovShunXu(0);
    g2->setCurrentCell(1, 0);
    QTest::mouseClick(g2->findChild<QPushButton*>(QStringLiteral("CommPaste")), Qt::LeftButton);
    for (size_t r = 0; r < g.rows.size(); ++r) {
        const std::vector<QString>& row = g.rows[r];
        EXPECT_EQ(g2->cellText(int(r) + 1, 0), row[0]);
        EXPECT_EQ(g2->cellText(int(r) + 1, 1), row[2]) << "Y first";
        EXPECT_EQ(g2->cellText(int(r) + 1, 2), row[1]);
        EXPECT_EQ(g2->cellText(int(r) + 1, 3), row[3]);
        EXPECT_EQ(g2->cellText(int(r) + 1, 4), row[4]);
    }
}
