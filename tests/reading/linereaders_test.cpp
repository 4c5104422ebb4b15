// The same typed line gives one verdict through every line reader: the free
// text of the text-box windows, the grid's text view, a grid file, a grid
// paste and the distance window's list. A line either converts to the point it
// holds, or it is named (a message or a row note naming its line, its text kept
// as typed); it is never read as another point and never passed over.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/outputsettings.h"
#include "fieldtools/listbearings.h"
#include "fieldtools/pointlist.h"
#include "grid/flexgrid.h"
#include "grid/gridtestwindow.h"
#include "grid/text/cellreading.h"
#include "grid/text/gridtext.h"
#include "grid/text/pastetext.h"
#include "grid/text/pointlines.h"
#include "platform/gbk.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"
#include "textwin/textpoints.h"
#include "tools/columnarrays.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

enum class Expect { Converts, Named };

// The roads a line comes by.
enum Road : unsigned {
    FreeTextRoad = 1,  // the text-box windows' free text
    TextViewRoad = 2,  // the grid's text view, switched back to the grid
    FileRoad = 4,      // a grid file loaded
    PasteRoad = 8,     // a paste into the grid
    CopyRoad = 16,     // the text view's copy pasted into the grid
    DistanceRoad = 32, // the distance window's list
};

struct LineCase {
    const char* name;
    QString line; // X before Y
    bool ids;     // the list carries IDs (the distance window's list always does)
    bool angles;  // latitude and longitude (the distance window takes grid coordinates only)
    Expect expect;
    double x = 0, y = 0, h = 0; // when it converts; angles in decimal degrees
    QString id = {};            // the ID it converts with, when checked
    // Roads on which the line gets the other verdict, by the list that road
    // takes: a remark is no part of the free text's or the distance window's
    // lines, ";" separates in the distance window's list.
    unsigned otherRoads = 0;
    // Roads on which the line is no line of a list: the free text passes over
    // a line without a separator and without numbers as a note.
    unsigned skipRoads = 0;
};

// What one reader made of the line.
struct Outcome {
    bool converted = false;
    double x = 0, y = 0, h = 0;
    QString id;
    QString named; // the words that name the line, when it is left out
    bool passedOver() const { return !converted && named.isEmpty(); }
};

const double kLat = 39 + 39 / 60.0 + 20 / 3600.0;
const double kLon = 117 + 45 / 60.0 + 14.1234 / 3600.0;

const LineCase kCases[] = {
    {"a point with an ID", u"P1 , 4391819.316 , 564702.598 , 23.441"_s, true, false, Expect::Converts, 4391819.316,
     564702.598, 23.441},
    {"a point without an ID", u"4391819.316 , 564702.598 , 23.441"_s, false, false, Expect::Converts, 4391819.316,
     564702.598, 23.441},
    {"full-width commas, points and digits", u"P1 ，4391819．316，564702.598，２３.441"_s, true, false,
     Expect::Converts, 4391819.316, 564702.598, 23.441},
    {"latitude and longitude", u"D1 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, true, true, Expect::Converts,
     kLat, kLon, 23.441},
    {"a comma inside X: more fields", u"A1 , 4391819,316 , 564702.598 , 23.441"_s, true, false, Expect::Named},
    {"a decimal comma in H", u"P1 , 4391819.316 , 564702.598 , 23,441"_s, true, false, Expect::Named},
    {"a doubled comma before H", u"P1 , 4391819.316 , 564702.598 ,, 23.441"_s, true, false, Expect::Named},
    {"a doubled comma before X", u"P1 ,, 4391819.316 , 564702.598"_s, true, false, Expect::Named},
    {"a letter O in X", u"P1 , 439181O.316 , 564702.598 , 23.441"_s, true, false, Expect::Named},
    {"a letter l in Y", u"P1 , 4391819.316 , 56470l.598 , 23.441"_s, true, false, Expect::Named},
    {"a letter O for the 0 of H", u"P1 , 4391819.316 , 564702.598 , O.538"_s, true, false, Expect::Named},
    {"a letter l for the 1 of H", u"P1 , 4391819.316 , 564702.598 , l0.838"_s, true, false, Expect::Named},
    {"an equals sign for the minus of H", u"P1 , 4391819.316 , 564702.598 , =10.838"_s, true, false,
     Expect::Named},
    {"a full-width O in H", u"P1 , 4391819.316 , 564702.598 , Ｏ.538"_s, true, false, Expect::Named},
    {"a Cyrillic O in H", u"P1 , 4391819.316 , 564702.598 , \u041E.538"_s, true, false, Expect::Named},
    {"a question mark before H", u"P1 , 4391819.316 , 564702.598 , ？23.441"_s, true, false, Expect::Named},
    {"an ASCII question mark before H", u"P1 , 4391819.316 , 564702.598 , ?23.441"_s, true, false, Expect::Named},
    {"a letter O in the first field of a list without IDs", u"O391819.316 , 564702.598 , 23.441"_s, false, false,
     Expect::Named},
    {"a letter l in the latitude of a list without IDs", u"l39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, false,
     true, Expect::Named},
    {"fields separated by blanks", u"P1 4391819.316 564702.598 23.441"_s, true, false, Expect::Named},
    {"fields separated by 、", u"P1、4391819.316、564702.598、23.441"_s, true, false, Expect::Named},
    {"angles separated by blanks", u"P1 39°39′20.0000″ 117°45′14.1234″ 23.441"_s, true, true, Expect::Named},
    // The columns are decided once for the whole list, never by the look of a field.
    {"a numeric ID", u"100001 , 4391819.316 , 564702.598 , 23.441"_s, true, false, Expect::Converts, 4391819.316,
     564702.598, 23.441, u"100001"_s},
    {"a numeric remark", u"P1 , 4391819.316 , 564702.598 , 23.441 , 12"_s, true, false, Expect::Converts,
     4391819.316, 564702.598, 23.441, u"P1"_s, FreeTextRoad | DistanceRoad},
    {"a remark 2m and no height", u"P1 , 4391819.316 , 564702.598 ,       , 2m"_s, true, false, Expect::Converts,
     4391819.316, 564702.598, 0, u"P1"_s, FreeTextRoad | DistanceRoad},
    {"a line that lost its ID", u"4391819.316 , 564702.598 , 23.441"_s, true, false, Expect::Named},
    {"a letter S for the first digit, no IDs", u"S391819.316 , 564702.598 , 23.441"_s, false, false, Expect::Named},
    {"a letter G for the first digit among IDs", u"G391819.316 , 564702.598 , 23.441"_s, true, false, Expect::Named},
    {"a letter S for the 5 of H", u"P1 , 4391819.316 , 564702.598 , S.538"_s, true, false, Expect::Named},
    {"a lower-case o for the 0 of H", u"P1 , 4391819.316 , 564702.598 , o.538"_s, true, false, Expect::Named},
    {"a letter l before the minus of H", u"P1 , 4391819.316 , 564702.598 , l-23.441"_s, true, false, Expect::Named},
    {"a letter O before the minus of H", u"P1 , 4391819.316 , 564702.598 , O-23.441"_s, true, false, Expect::Named},
    {"a letter I before the minus of H", u"P1 , 4391819.316 , 564702.598 , I-23.441"_s, true, false, Expect::Named},
    {"a cross for the plus of H", u"P1 , 4391819.316 , 564702.598 , ╋23.441"_s, true, false, Expect::Named},
    {"words between the numbers", u"X 4391819.316 Y 564702.598"_s, false, false, Expect::Named},
    {"words between the angles", u"纬度 39°39′20.0000″ 经度 117°45′14.1234″"_s, false, true, Expect::Named},
    {"semicolons for commas", u"P1;4391819.316;564702.598;23.441"_s, true, false, Expect::Named, 4391819.316,
     564702.598, 23.441, u"P1"_s, DistanceRoad},
    {"an ID alone", u"P5"_s, true, false, Expect::Named, 0, 0, 0, {}, 0, FreeTextRoad},
    {"a TAB line among comma lines", u"P1\t4391819.316\t564702.598\t23.441"_s, true, false, Expect::Named},
    {"a blank for the comma after the ID", u"P1 4391819.316 , 564702.598 , 23.441"_s, true, false, Expect::Named},
    {"a blank for the comma after the ID, angles", u"D1 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, true, true,
     Expect::Named},
    {"a TAB before H in a comma line", u"P1 , 4391819.316 , 564702.598 ,\t23.441"_s, true, false, Expect::Converts,
     4391819.316, 564702.598, 23.441},
    {"a comma inside the longitude", u"D1 , 39°39′20.0000″ , 117,°45′14.1234″ , 23.441"_s, true, true,
     Expect::Named},
    {"decimals beyond the third", u"P1 , 4391819.3165 , 564702.598 , 23.44159"_s, true, false, Expect::Converts,
     4391819.3165, 564702.598, 23.44159},
};

// The lines around the one under test, which read in every reader.
QString Before(const LineCase& c)
{
    if (c.angles)
        return c.ids ? u"G1 , 39°39′00″ , 117°45′00″ , 1"_s : u"39°39′00″ , 117°45′00″ , 1"_s;
    return c.ids ? u"G1 , 4391800.000 , 564700.000 , 1"_s : u"4391800.000 , 564700.000 , 1"_s;
}
QString After(const LineCase& c)
{
    if (c.angles)
        return c.ids ? u"G2 , 39°40′00″ , 117°46′00″ , 2"_s : u"39°40′00″ , 117°46′00″ , 2"_s;
    return c.ids ? u"G2 , 4391900.000 , 564800.000 , 2"_s : u"4391900.000 , 564800.000 , 2"_s;
}
QString Text(const LineCase& c) { return Before(c) + u"\r\n"_s + c.line + u"\r\n"_s + After(c) + u"\r\n"_s; }

class LineReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetOutputFormats();
        window = std::make_unique<GridTestWindow>();
        window->show();
        grid = window->grid();
    }

    // The free text of the text-box windows, X before Y.
    Outcome FreeText(const LineCase& c)
    {
        TextPoints p;
        ReadPointText(Text(c), u","_s, c.angles ? CoordTextValues::DecimalAngles : CoordTextValues::Grid, u"XYH"_s, p);
        Outcome o;
        for (const CoordTextFault& f : p.faults)
            if (f.line == 2)
                o.named = f.sentence();
        for (int i = 1; i <= p.count; ++i) {
            if (p.lines[size_t(i)] != 2)
                continue;
            o.converted = true;
            o.x = p.x[size_t(i)];
            o.y = p.y[size_t(i)];
            o.h = p.h[size_t(i)];
            o.id = p.ids[size_t(i)].trimmed();
        }
        return o;
    }

    // The grid's rows read as a conversion reads them (the line before and the
    // line after always read); the outcome of the line between them, grid row 2.
    Outcome GridRow(const LineCase& c)
    {
        const int row = 2;
        Outcome o;
        grid->ZovGridToShuZu();
        GridTextToNumbers(grid->ZovZbXing());
        EXPECT_GE(GridRowCount, 2);
        for (int i = 1; i <= GridRowCount; ++i) {
            const GridPointReading& p = GridNumReadings[size_t(i)];
            if (i != row || GridRowCount != 3)
                continue;
            if (p.cells.reads()) {
                o.converted = true;
                o.x = GridNumX[size_t(i)];
                o.y = GridNumY[size_t(i)];
                o.h = GridNumH[size_t(i)];
                o.id = GridNumIds[size_t(i)];
                continue;
            }
            // Named in the row's note, the cell kept as typed.
            const GridCell cell = FirstFaultyCell(p.cells, true);
            const QString typed = cell == GridCell::H ? grid->cellText(row, 3)
                                : cell == GridCell::Y ? grid->cellText(row, 2)
                                                      : grid->cellText(row, 1);
            // (The text view's copy writes a TAB inside a cell as a blank.)
            auto plain = [](QString t) { return NormaliseGridChars(t.replace(u'\t', u' ')); };
            EXPECT_TRUE(plain(c.line).contains(plain(typed))) << "kept as typed: " << qPrintable(typed);
            o.named = CellFaultNote(cell, CellOf(p.cells, cell), grid->ZovZbXing());
        }
        return o;
    }

    void PrepareGrid(const LineCase& c)
    {
        grid->ZovGridClear();
        grid->setZovShunXu(1); // X before Y
        grid->setZovZbXing(c.angles ? 1 : 0);
    }
    QString Header(const LineCase& c) const
    {
        const QString form = c.angles ? u"LX=1"_s : u"LX=0"_s;
        return (c.ids ? u"*ID , X , Y , H , "_s : u"* X , Y , H , "_s) + form + u"\r\n"_s;
    }

    Outcome TextView(const LineCase& c)
    {
        PrepareGrid(c);
        QPushButton* view = grid->findChild<QPushButton*>(u"CommGrid"_s);
        view->click();
        EXPECT_TRUE(grid->isTextView());
        grid->setTextViewText(Header(c) + Text(c));
        view->click();
        return GridRow(c);
    }

    Outcome File(const LineCase& c)
    {
        PrepareGrid(c);
        const QString path = dir.filePath(u"list.txt"_s);
        EXPECT_TRUE(WriteGbkFile(path, Header(c) + Text(c)));
        host->openNames.push_back(path);
        host->messages.clear();
        grid->findChild<QPushButton*>(u"CommRead"_s)->click();
        // A line that does not fit is named at once, by its row and its line in the file.
        for (const auto& m : host->messages)
            EXPECT_TRUE(m.text.contains(u"第 2 行（文本第 3 行）“"_s + c.line + u"”"_s)) << qPrintable(m.text);
        return GridRow(c);
    }

    Outcome Paste(const LineCase& c)
    {
        PrepareGrid(c);
        QGuiApplication::clipboard()->setText(Text(c));
        grid->setCurrentCell(1, 0);
        host->messages.clear();
        grid->findChild<QPushButton*>(u"CommPaste"_s)->click();
        if (!host->messages.isEmpty()) {
            Outcome o;
            if (host->lastMessage().contains(u"第 2 行"_s))
                o.named = host->lastMessage();
            return o;
        }
        return GridRow(c);
    }

    // The text view's copy pasted back into the grid: the program's own copy
    // of a line reads as the text view read it.
    Outcome CopyBack(const LineCase& c)
    {
        PrepareGrid(c);
        QPushButton* view = grid->findChild<QPushButton*>(u"CommGrid"_s);
        view->click();
        grid->setTextViewText(Header(c) + Text(c));
        QGuiApplication::clipboard()->clear();
        grid->findChild<QPushButton*>(u"CommCopy"_s)->click();
        view->click();
        grid->ZovGridClear();
        grid->setCurrentCell(1, 0);
        host->messages.clear();
        grid->findChild<QPushButton*>(u"CommPaste"_s)->click();
        if (!host->messages.isEmpty()) {
            Outcome o;
            if (host->lastMessage().contains(c.line.trimmed()))
                o.named = host->lastMessage();
            return o;
        }
        return GridRow(c);
    }

    // The distance window's list (ID, X, Y, H), as its calculation reads it.
    Outcome DistanceList(const LineCase& c)
    {
        host->messages.clear();
        TidyPointList(Text(c), 1);
        const PointListTable table = BuildPointListTable(u"0"_s);
        Outcome o;
        if (!host->messages.isEmpty()) {
            if (host->lastMessage().contains(u"第 2 行"_s))
                o.named = host->lastMessage();
            return o;
        }
        if (table.text.trimmed().isEmpty())
            return o;
        o.converted = true;
        o.id = ColumnEntryText(ColumnValues[0][2]);
        o.x = ColumnValues[1][2].toDouble();
        o.y = ColumnValues[2][2].toDouble();
        o.h = ColumnValues[3][2].toDouble();
        return o;
    }

    test::ScopedFakeHost host;
    test::ScopedHighPrecision highPrecision;
    std::unique_ptr<GridTestWindow> window;
    FlexGrid* grid = nullptr;
    QTemporaryDir dir;
};

void ExpectVerdict(const LineCase& c, Road road, const char* reader, const Outcome& o)
{
    SCOPED_TRACE(reader);
    if (c.skipRoads & road)
        return;
    EXPECT_FALSE(o.passedOver()) << "the line was passed over without a word";
    const Expect expect = (c.otherRoads & road) ? (c.expect == Expect::Named ? Expect::Converts : Expect::Named)
                                                : c.expect;
    if (expect == Expect::Named) {
        EXPECT_FALSE(o.converted) << "converted as " << o.x << ", " << o.y << ", " << o.h;
        EXPECT_FALSE(o.named.isEmpty());
        return;
    }
    EXPECT_TRUE(o.converted) << qPrintable(o.named);
    const double tolerance = c.angles ? 1e-9 : 1e-6;
    EXPECT_NEAR(o.x, c.x, tolerance);
    EXPECT_NEAR(o.y, c.y, tolerance);
    EXPECT_NEAR(o.h, c.h, 1e-9);
    if (!c.id.isEmpty()) {
        EXPECT_EQ(o.id, c.id);
    }
}

} // namespace

TEST_F(LineReaders, EveryLineReaderGivesTheSameVerdict)
{
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ExpectVerdict(c, FreeTextRoad, "free text", FreeText(c));
        ExpectVerdict(c, TextViewRoad, "text view", TextView(c));
        ExpectVerdict(c, FileRoad, "file", File(c));
        ExpectVerdict(c, PasteRoad, "paste", Paste(c));
        ExpectVerdict(c, CopyRoad, "the text view's copy pasted", CopyBack(c));
        if (c.ids && !c.angles)
            ExpectVerdict(c, DistanceRoad, "distance list", DistanceList(c));
    }
}

// The help topics of these windows quote what each line reader says.
TEST(LineReaderHelp, TopicsQuoteTheWordsOfTheLineReaders)
{
    QFile file(QStringLiteral(QY_TEST_DATA_DIR "/files/帮助文档ZovQy.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(file.readAll());
    auto topic = [&document](int id) {
        const QString heading = QStringLiteral("<h2 id=\"%1\">").arg(id);
        const qsizetype start = document.indexOf(heading);
        const qsizetype end = document.indexOf(u"<h2 "_s, start + heading.size());
        return start < 0 ? QString() : document.mid(start, end < 0 ? -1 : end - start);
    };
    const QString grid = topic(30), textBox = topic(35), distance = topic(53);
    for (const QString& words : {u"中没有分隔符（TAB 或逗号），各项分不开。"_s, u"本次没有粘贴任何数据"_s})
        EXPECT_TRUE(grid.contains(words) && RunTogetherPasteMessage(1, u"x"_s).contains(words)) << qPrintable(words);
    for (const QString& words : {u"行的项数多于粘贴到的"_s, u"多出的项没有粘贴。"_s})
        EXPECT_TRUE(grid.contains(words) && FieldsLeftOutPasteMessage(1, 5, 1).contains(words)) << qPrintable(words);
    EXPECT_TRUE(grid.contains(u"?H不是数"_s));
    EXPECT_TRUE(textBox.contains(u"分成了 5 项，一行只能有点号、两个坐标和高程"_s));
    EXPECT_TRUE(textBox.contains(NoSeparatorWords(u',')));
    EXPECT_TRUE(distance.contains(u"分成了 5 项，一行只能有点号、X、Y 和 H"_s));
    EXPECT_TRUE(distance.contains(NoSeparatorWords(u',')));
}
