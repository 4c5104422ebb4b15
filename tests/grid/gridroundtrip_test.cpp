// The program's own text reads back exactly the cells it wrote: random grids
// through the text view and back, the undo ring, a saved file loaded again,
// and the grid's copy pasted back.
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
#include "grid/text/gridtext.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

using Rows = std::vector<std::vector<QString>>;

struct RandomGrid {
    short form = 0;
    bool xFirst = true;
    bool ids = true; // the text view and files carry the ID column
    Rows rows;       // ID, column 1, column 2, H, remark
};

QString Digits(std::mt19937& rng, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + char16_t(rng() % 10));
    return s;
}

// A coordinate of the form as the grid writes it, now and then negative.
QString Coordinate(std::mt19937& rng, short form, bool x)
{
    const QString sign = rng() % 8 == 0 ? QStringLiteral("-") : QString();
    const QString deg = QString::number(x ? 30 + rng() % 20 : 100 + rng() % 20);
    const QString m = QString::number(rng() % 60).rightJustified(2, u'0');
    const QString sec = QString::number(rng() % 60).rightJustified(2, u'0') + QLatin1Char('.') + Digits(rng, 5);
    switch (form) {
    case 1: return sign + deg + QStringLiteral("°") + m + QStringLiteral("′") + sec + QLatin1Char('"');
    case 2: return sign + deg + QLatin1Char(':') + m + QLatin1Char(':') + sec;
    case 3: return sign + deg + QLatin1Char('.') + m + QString(sec).remove(u'.');
    case 4: return sign + deg + QLatin1Char('.') + Digits(rng, 9);
    default:
        return x ? QStringLiteral("43") + Digits(rng, 5) + QLatin1Char('.') + Digits(rng, 3)
                 : QStringLiteral("00") + QStringLiteral("56") + Digits(rng, 4) + QLatin1Char('.') + Digits(rng, 3);
    }
}

RandomGrid MakeGrid(std::mt19937& rng, short form)
{
    static const QString remarks[] = {"", "12", "-", "2m", "1号", "+5cm east", ""};
    RandomGrid g;
    g.form = form;
    g.xFirst = rng() % 2 == 0;
    g.ids = rng() % 3 != 0;
    const int n = 1 + int(rng() % 9);
    for (int r = 0; r < n; ++r) {
        std::vector<QString> row(5);
        switch (rng() % 3) {
        case 0: row[0] = Digits(rng, 1 + int(rng() % 10)); break;               // numeric, 1 to 10 digits
        case 1: row[0] = QStringLiteral("P") + Digits(rng, 1 + int(rng() % 6)); break;
        default: row[0] = QStringLiteral("K") + Digits(rng, 2) + QStringLiteral("a"); break;
        }
        const bool xPresent = rng() % 6 != 0, yPresent = !xPresent || rng() % 6 != 0; // one coordinate now and then
        const QString x = xPresent ? Coordinate(rng, form, true) : QString();
        const QString y = yPresent ? Coordinate(rng, form, false) : QString();
        row[1] = g.xFirst ? x : y;
        row[2] = g.xFirst ? y : x;
        if (rng() % 3 != 0)
            row[3] = QString::number(int(rng() % 2000) - 100) + QLatin1Char('.') + Digits(rng, 3);
        row[4] = remarks[rng() % 7];
        g.rows.push_back(row);
    }
    return g;
}

class GridRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<GridTestWindow>();
        window->show();
        grid = window->grid();
    }
    void click(const char* name) const
    {
        QTest::mouseClick(grid->findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }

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
    // The grid's rows now, and the row below them (a paste that adds rows
    // leaves blanks in the row below its block).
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
    // What comes back: the cells, and an empty row below; without the ID
    // column written, each row's ID is "D" and its row number.
    static Rows Expected(const RandomGrid& g, bool idsWritten)
    {
        Rows out = g.rows;
        for (size_t r = 0; r < out.size(); ++r)
            if (!idsWritten)
                out[r][0] = gridtext::DefaultPointId(int(r) + 1);
        out.push_back(std::vector<QString>(5));
        return out;
    }
    void ExpectState(const RandomGrid& g, bool idsWritten, const char* road)
    {
        SCOPED_TRACE(road);
        EXPECT_EQ(Shown(g.rows.size()), Expected(g, idsWritten));
        EXPECT_EQ(grid->ZovZbXing(), g.form);
        EXPECT_EQ(grid->ZovShunXu(), g.xFirst ? 1 : 0);
        EXPECT_EQ(grid->ZovZbDaLei(), QStringLiteral("北京54"));
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    }

    test::ScopedFakeHost host;
    std::unique_ptr<GridTestWindow> window;
    FlexGrid* grid = nullptr;
    QTemporaryDir dir;
};

} // namespace

TEST_F(GridRoundTrip, EveryRoadGivesBackTheCellsItWrote)
{
    std::mt19937 rng(20260102);
    for (int round = 0; round < 25; ++round) {
        const RandomGrid g = MakeGrid(rng, short(round % 5));
        SCOPED_TRACE(testing::Message() << "round " << round << ", form " << g.form << ", X first " << g.xFirst
                                        << ", IDs written " << g.ids);

        // The view switch: to the text view and back.
        Show(g);
        click("CommGrid");
        click("CommGrid");
        ExpectState(g, g.ids, "the view switch");

        // The undo ring (it always keeps the IDs): 清空 the grid, then 回退.
        Show(g);
        grid->setCurrentCell(1, 1);
        click("CommClear");
        ASSERT_TRUE(grid->cellText(1, 1).isEmpty());
        click("CommBack");
        ExpectState(g, true, "the undo ring");

        // 存储, then 提取 into an emptied grid.
        Show(g);
        const QString path = dir.filePath(QStringLiteral("round%1.txt").arg(round));
        host->saveNames.push_back(path);
        click("CommSave");
        grid->setCurrentCell(1, 1);
        click("CommClear");
        host->openNames.push_back(path);
        click("CommRead");
        ExpectState(g, g.ids, "a saved file");

        // 复制 with one cell selected (the whole grid, its header first), then
        // 粘贴 into the emptied grid at the first ID cell.
        Show(g);
        grid->setCurrentCell(2, 3);
        click("CommCopy");
        grid->setCurrentCell(1, 1);
        click("CommClear");
        grid->setCurrentCell(1, 0);
        click("CommPaste");
        ExpectState(g, true, "copy and paste");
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
