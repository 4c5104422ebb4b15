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
    FreeTextRoad = 1,    // the text-box windows' free text
    TextViewRoad = 2,    // the grid's text view, switched back to the grid
    UndoRoad = 4,        // that grid cleared and 回退 brought back
    FileRoad = 8,        // a grid file loaded
    CommaPasteRoad = 16, // the list pasted into the grid's ID cell
    TabPasteRoad = 32,   // the same list copied with TABs, pasted into the ID cell
    CopyRoad = 64,       // the text view's copy pasted into the grid
    DistanceRoad = 128,  // the distance window's list
};

// The lines around the one under test.
enum class Around {
    Ids,      // "G1 , X , Y , 1": points with IDs and heights
    NoIds,    // "X , Y , 1": three numbers, read as X, Y and H (the user answers No)
    Numbered, // "100000,Y,X": numbered points without heights (the user answers Yes)
};

struct LineCase {
    const char* name;
    QString line; // X before Y; numbered points Y before X, as a grid reads a list without a header
    Around around;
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
    int questions = 0;
    bool passedOver() const { return !converted && named.isEmpty(); }
};

const double kLat = 39 + 39 / 60.0 + 20 / 3600.0;
const double kLon = 117 + 45 / 60.0 + 14.1234 / 3600.0;
constexpr Around I = Around::Ids, N = Around::NoIds, U = Around::Numbered;
constexpr unsigned kTextRoads = FreeTextRoad | DistanceRoad;

const LineCase kCases[] = {
    {"a point with an ID", u"P1 , 4391819.316 , 564702.598 , 23.441"_s, I, false, Expect::Converts, 4391819.316,
     564702.598, 23.441},
    {"a point without an ID", u"4391819.316 , 564702.598 , 23.441"_s, N, false, Expect::Converts, 4391819.316,
     564702.598, 23.441},
    {"full-width commas, points and digits", u"P1 ，4391819．316，564702.598，２３.441"_s, I, false,
     Expect::Converts, 4391819.316, 564702.598, 23.441},
    {"latitude and longitude", u"D1 , 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, I, true, Expect::Converts,
     kLat, kLon, 23.441},
    {"a comma inside X: more fields", u"A1 , 4391819,316 , 564702.598 , 23.441"_s, I, false, Expect::Named},
    {"a decimal comma in H", u"P1 , 4391819.316 , 564702.598 , 23,441"_s, I, false, Expect::Named},
    {"a doubled comma before H", u"P1 , 4391819.316 , 564702.598 ,, 23.441"_s, I, false, Expect::Named},
    {"a doubled comma before X", u"P1 ,, 4391819.316 , 564702.598"_s, I, false, Expect::Named},
    {"a letter O in X", u"P1 , 439181O.316 , 564702.598 , 23.441"_s, I, false, Expect::Named},
    {"a letter l in Y", u"P1 , 4391819.316 , 56470l.598 , 23.441"_s, I, false, Expect::Named},
    {"a letter O for the 0 of H", u"P1 , 4391819.316 , 564702.598 , O.538"_s, I, false, Expect::Named},
    {"a letter l for the 1 of H", u"P1 , 4391819.316 , 564702.598 , l0.838"_s, I, false, Expect::Named},
    {"an equals sign for the minus of H", u"P1 , 4391819.316 , 564702.598 , =10.838"_s, I, false, Expect::Named},
    {"a full-width O in H", u"P1 , 4391819.316 , 564702.598 , Ｏ.538"_s, I, false, Expect::Named},
    {"a Cyrillic O in H", u"P1 , 4391819.316 , 564702.598 , \u041E.538"_s, I, false, Expect::Named},
    {"a question mark before H", u"P1 , 4391819.316 , 564702.598 , ？23.441"_s, I, false, Expect::Named},
    {"an ASCII question mark before H", u"P1 , 4391819.316 , 564702.598 , ?23.441"_s, I, false, Expect::Named},
    {"a letter O in the first field of a list without IDs", u"O391819.316 , 564702.598 , 23.441"_s, N, false,
     Expect::Named},
    {"a letter l in the latitude of a list without IDs", u"l39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, N, true,
     Expect::Named},
    {"fields separated by blanks", u"P1 4391819.316 564702.598 23.441"_s, I, false, Expect::Named},
    {"fields separated by 、", u"P1、4391819.316、564702.598、23.441"_s, I, false, Expect::Named},
    {"angles separated by blanks", u"P1 39°39′20.0000″ 117°45′14.1234″ 23.441"_s, I, true, Expect::Named},
    // The columns are decided once for the whole list, never by the look of a field.
    {"a numeric ID", u"100001 , 4391819.316 , 564702.598 , 23.441"_s, I, false, Expect::Converts, 4391819.316,
     564702.598, 23.441, u"100001"_s},
    {"a numeric remark", u"P1 , 4391819.316 , 564702.598 , 23.441 , 12"_s, I, false, Expect::Converts, 4391819.316,
     564702.598, 23.441, u"P1"_s, kTextRoads},
    {"a remark 2m and no height", u"P1 , 4391819.316 , 564702.598 ,       , 2m"_s, I, false, Expect::Converts,
     4391819.316, 564702.598, 0, u"P1"_s, kTextRoads},
    {"a line that lost its ID", u"4391819.316 , 564702.598 , 23.441"_s, I, false, Expect::Named},
    {"a letter S for the first digit, no IDs", u"S391819.316 , 564702.598 , 23.441"_s, N, false, Expect::Named},
    {"a letter G for the first digit among IDs", u"G391819.316 , 564702.598 , 23.441"_s, I, false, Expect::Named},
    {"a letter S for the 5 of H", u"P1 , 4391819.316 , 564702.598 , S.538"_s, I, false, Expect::Named},
    {"a lower-case o for the 0 of H", u"P1 , 4391819.316 , 564702.598 , o.538"_s, I, false, Expect::Named},
    {"a letter l before the minus of H", u"P1 , 4391819.316 , 564702.598 , l-23.441"_s, I, false, Expect::Named},
    {"a letter O before the minus of H", u"P1 , 4391819.316 , 564702.598 , O-23.441"_s, I, false, Expect::Named},
    {"a letter I before the minus of H", u"P1 , 4391819.316 , 564702.598 , I-23.441"_s, I, false, Expect::Named},
    {"a cross for the plus of H", u"P1 , 4391819.316 , 564702.598 , ╋23.441"_s, I, false, Expect::Named},
    {"words between the numbers", u"X 4391819.316 Y 564702.598"_s, N, false, Expect::Named},
    {"words between the angles", u"纬度 39°39′20.0000″ 经度 117°45′14.1234″"_s, N, true, Expect::Named},
    {"semicolons for commas", u"P1;4391819.316;564702.598;23.441"_s, I, false, Expect::Named, 4391819.316,
     564702.598, 23.441, u"P1"_s, DistanceRoad},
    {"an ID alone", u"P5"_s, I, false, Expect::Named, 0, 0, 0, {}, 0, FreeTextRoad},
    {"a blank for the comma after the ID", u"P1 4391819.316 , 564702.598 , 23.441"_s, I, false, Expect::Named},
    {"a blank for the comma after the ID, angles", u"D1 39°39′20.0000″ , 117°45′14.1234″ , 23.441"_s, I, true,
     Expect::Named},
    {"a TAB before H in a comma line", u"P1 , 4391819.316 , 564702.598 ,\t23.441"_s, I, false, Expect::Converts,
     4391819.316, 564702.598, 23.441},
    {"a comma inside the longitude", u"D1 , 39°39′20.0000″ , 117,°45′14.1234″ , 23.441"_s, I, true, Expect::Named},
    {"decimals beyond the third", u"P1 , 4391819.3165 , 564702.598 , 23.44159"_s, I, false, Expect::Converts,
     4391819.3165, 564702.598, 23.44159},
    // Separators per line, roles per block.
    {"a TAB line among comma lines", u"P1\t4391819.316\t564702.598\t23.441"_s, I, false, Expect::Converts,
     4391819.316, 564702.598, 23.441, u"P1"_s},
    {"a comma for the TAB after the ID", u"G5-7,4391819.316\t564702.598\t6268.703"_s, I, false, Expect::Named},
    {"a thousands comma in a TAB cell", u"P1\t4,391,819.316\t564702.598\t23.441"_s, I, false, Expect::Named},
    {"a full-width comma in a TAB cell", u"P1\t4391819.316\t564702.598\t6，906"_s, I, false, Expect::Named},
    {"a Chinese colon after the ID", u"P1：4391819.316，564702.598，23.441"_s, I, false, Expect::Converts,
     4391819.316, 564702.598, 23.441, u"P1"_s},
    {"a latitude that lost its ID, a letter for its first digit", u"O°03′03.5290″ , 45°44′12.96″ , -1.480"_s, I, true,
     Expect::Named},
    {"a numeric ID with an empty height after its comma", u"82558672031,4391819.316,564702.598,"_s, I, false,
     Expect::Converts, 4391819.316, 564702.598, 0, u"82558672031"_s},
    // Numbered points without heights: the user says the first field is the ID.
    {"a numbered point without a height", u"100001,564702.598,4391819.316"_s, U, false, Expect::Converts,
     4391819.316, 564702.598, 0, u"100001"_s},
    {"an ID that cannot be a number among numbered points", u"K7,564702.598,4391819.316"_s, U, false,
     Expect::Converts, 4391819.316, 564702.598, 0, u"K7"_s},
    // One odd line in a list without IDs never decides the list.
    {"a decimal comma in bare commas, no IDs", u"4391819.316,564702.598,23,441"_s, N, false, Expect::Named, 0, 0, 0,
     {}, 0, TabPasteRoad},
    {"a thousands comma in bare commas, no IDs", u"4,391,819.316,564702.598,23.441"_s, N, false, Expect::Named, 0, 0,
     0, {}, 0, TabPasteRoad},
    {"a remark 12, no IDs", u"4391819.316 , 564702.598 , 23.441 , 12"_s, N, false, Expect::Converts, 4391819.316,
     564702.598, 23.441, {}, FreeTextRoad},
    {"a remark 1号, no IDs", u"4391819.316 , 564702.598 , 23.441 , 1号"_s, N, false, Expect::Converts, 4391819.316,
     564702.598, 23.441},
    {"an ID added to one line", u"P9 , 4391819.316 , 564702.598 , 23.441"_s, N, false, Expect::Named},
    {"a doubled comma, no IDs", u"4391819.316 ,, 564702.598 , 23.441"_s, N, false, Expect::Named},
};

bool YFirst(const LineCase& c) { return c.around == Around::Numbered; }

// The lines around the one under test, which read in every reader.
QString Before(const LineCase& c)
{
    if (c.around == Around::Numbered)
        return u"100000,564700.000,4391800.000"_s;
    if (c.angles)
        return c.around == Around::Ids ? u"G1 , 39°39′00″ , 117°45′00″ , 1"_s : u"39°39′00″ , 117°45′00″ , 1"_s;
    return c.around == Around::Ids ? u"G1 , 4391800.000 , 564700.000 , 1"_s : u"4391800.000 , 564700.000 , 1"_s;
}
QString After(const LineCase& c)
{
    if (c.around == Around::Numbered)
        return u"100003,564800.000,4391900.000"_s;
    if (c.angles)
        return c.around == Around::Ids ? u"G2 , 39°40′00″ , 117°46′00″ , 2"_s : u"39°40′00″ , 117°46′00″ , 2"_s;
    return c.around == Around::Ids ? u"G2 , 4391900.000 , 564800.000 , 2"_s : u"4391900.000 , 564800.000 , 2"_s;
}
QString Text(const LineCase& c) { return Before(c) + u"\r\n"_s + c.line + u"\r\n"_s + After(c) + u"\r\n"_s; }

// A line as a spreadsheet copies it: its separators become TABs (a line that
// holds TABs already stays as it is).
QString TabLine(const QString& line)
{
    if (line.contains(u'\t'))
        return line;
    QString t = line;
    return line.contains(u" , "_s) ? t.replace(u" , "_s, u"\t"_s) : t.replace(u',', u'\t');
}
QString TabText(const LineCase& c)
{
    return TabLine(Before(c)) + u"\r\n"_s + TabLine(c.line) + u"\r\n"_s + TabLine(After(c)) + u"\r\n"_s;
}

class LineReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetOutputFormats();
        window = std::make_unique<GridTestWindow>();
        window->show();
        grid = window->grid();
    }

    // The user's answer to the question on lines of three numbers.
    void Answer(const LineCase& c)
    {
        host->messages.clear();
        host->answers.clear();
        host->answers.push_back(c.around == Around::Numbered ? MessageAnswer::Yes : MessageAnswer::No);
    }
    // The questions asked, and the other messages shown.
    int Questions()
    {
        int n = 0;
        for (const auto& m : host->messages)
            n += m.title == ThreeNumbersTitle();
        return n;
    }
    QStringList Said()
    {
        QStringList said;
        for (const auto& m : host->messages)
            if (m.title != ThreeNumbersTitle())
                said.append(m.text);
        return said;
    }

    // The free text of the text-box windows, X before Y.
    Outcome FreeText(const LineCase& c)
    {
        Answer(c);
        TextPoints p;
        ReadPointText(Text(c), u","_s, c.angles ? CoordTextValues::DecimalAngles : CoordTextValues::Grid,
                      YFirst(c) ? u"YXH"_s : u"XYH"_s, p);
        Outcome o;
        o.questions = Questions();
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
    // `given`: the line as that road gave it, which a cell that does not read
    // keeps as typed.
    Outcome GridRow(const QString& given)
    {
        const int row = 2;
        Outcome o;
        o.questions = Questions();
        grid->ZovGridToShuZu();
        GridTextToNumbers(grid->ZovZbXing());
        EXPECT_EQ(GridRowCount, 3);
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
            // Named in the row's note, the cell kept as typed (the text
            // view's copy writes a TAB inside a cell as a blank).
            const GridCell cell = FirstFaultyCell(p.cells, true);
            const QString typed = cell == GridCell::H ? grid->cellText(row, 3)
                                : cell == GridCell::Y ? grid->cellText(row, 2)
                                                      : grid->cellText(row, 1);
            EXPECT_TRUE(given.contains(typed) || QString(given).replace(u'\t', u' ').contains(typed))
                << "kept as typed: " << qPrintable(typed);
            o.named = CellFaultNote(cell, CellOf(p.cells, cell), grid->ZovZbXing());
        }
        return o;
    }

    void PrepareGrid(const LineCase& c)
    {
        grid->ZovGridClear();
        grid->setZovShunXu(YFirst(c) ? 0 : 1);
        grid->setZovZbXing(c.angles ? 1 : 0);
        Answer(c);
    }
    // The text view and a file carry the program's header line, except for
    // numbered points, which come without one (and are asked about).
    QString Header(const LineCase& c) const
    {
        if (c.around == Around::Numbered)
            return {};
        const QString form = c.angles ? u"LX=1"_s : u"LX=0"_s;
        return (c.around == Around::Ids ? u"*ID , X , Y , H , "_s : u"* X , Y , H , "_s) + form + u"\r\n"_s;
    }

    Outcome TextView(const LineCase& c)
    {
        PrepareGrid(c);
        QPushButton* view = grid->findChild<QPushButton*>(u"CommGrid"_s);
        view->click();
        EXPECT_TRUE(grid->isTextView());
        grid->setTextViewText(Header(c) + Text(c));
        view->click();
        return GridRow(c.line);
    }

    // The grid the text view filled, cleared and brought back by 回退: the
    // undo ring gives back the cells as they were, a line that does not fit
    // kept whole in its first coordinate cell and named by its row's note.
    Outcome Undo(const LineCase& c)
    {
        TextView(c);
        grid->setCurrentCell(1, 0);
        grid->findChild<QPushButton*>(u"CommClear"_s)->click();
        EXPECT_TRUE(grid->cellText(2, 1).isEmpty());
        grid->findChild<QPushButton*>(u"CommBack"_s)->click();
        Outcome o = GridRow(c.line);
        o.questions = 0; // asked once, by the text view
        return o;
    }

    Outcome File(const LineCase& c)
    {
        PrepareGrid(c);
        const QString path = dir.filePath(u"list.txt"_s);
        EXPECT_TRUE(WriteGbkFile(path, Header(c) + Text(c)));
        host->openNames.push_back(path);
        grid->findChild<QPushButton*>(u"CommRead"_s)->click();
        // A line that does not fit is named at once, by its row and, where they
        // differ, its line in the file.
        const QString where = Header(c).isEmpty() ? u"第 2 行“"_s : u"第 2 行（文本第 3 行）“"_s;
        for (const QString& said : Said())
            EXPECT_TRUE(said.contains(where + c.line + u"”"_s)) << qPrintable(said);
        return GridRow(c.line);
    }

    Outcome Paste(const LineCase& c, const QString& text, const QString& line)
    {
        PrepareGrid(c);
        QGuiApplication::clipboard()->setText(text);
        grid->setCurrentCell(1, 0);
        grid->findChild<QPushButton*>(u"CommPaste"_s)->click();
        if (const QStringList said = Said(); !said.isEmpty()) {
            Outcome o;
            o.questions = Questions();
            if (said.last().contains(u"第 2 行"_s))
                o.named = said.last();
            return o;
        }
        return GridRow(line);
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
        Answer(c);
        grid->findChild<QPushButton*>(u"CommPaste"_s)->click();
        if (const QStringList said = Said(); !said.isEmpty()) {
            Outcome o;
            o.questions = Questions();
            // (The copy writes a TAB inside a cell as a blank.)
            if (said.last().contains(c.line.trimmed()) || said.last().contains(QString(c.line.trimmed()).replace(u'\t', u' ')))
                o.named = said.last();
            return o;
        }
        return GridRow(c.line);
    }

    // The distance window's list (ID, X, Y, H), as its calculation reads it.
    Outcome DistanceList(const LineCase& c)
    {
        Answer(c);
        TidyPointList(Text(c), 1);
        const PointListTable table = BuildPointListTable(u"0"_s);
        Outcome o;
        o.questions = Questions();
        if (const QStringList said = Said(); !said.isEmpty()) {
            if (said.last().contains(u"第 2 行"_s))
                o.named = said.last();
            return o;
        }
        if (table.text.trimmed().isEmpty())
            return o;
        // Its columns are ID, X, Y, H: a list written Y first reads swapped.
        o.converted = true;
        o.id = ColumnEntryText(ColumnValues[0][2]);
        o.x = ColumnValues[YFirst(c) ? 2 : 1][2].toDouble();
        o.y = ColumnValues[YFirst(c) ? 1 : 2][2].toDouble();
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
    EXPECT_LE(o.questions, 1) << "asked once for the block";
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
        ExpectVerdict(c, UndoRoad, "undo", Undo(c));
        ExpectVerdict(c, FileRoad, "file", File(c));
        ExpectVerdict(c, CommaPasteRoad, "comma paste", Paste(c, Text(c), c.line));
        ExpectVerdict(c, TabPasteRoad, "TAB paste", Paste(c, TabText(c), TabLine(c.line)));
        ExpectVerdict(c, CopyRoad, "the text view's copy pasted", CopyBack(c));
        if (c.around != Around::NoIds && !c.angles)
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
    // How a list of three numbers is read: the question, in its words.
    for (const QString& words : {u"三个数的行怎样读？"_s, u"“*ID , Y , X”"_s}) {
        EXPECT_TRUE(grid.contains(words) && textBox.contains(words)) << qPrintable(words);
        EXPECT_TRUE((ThreeNumbersTitle() + ThreeNumbersQuestion(1, u"1,2,3"_s, {u"1"_s, u"2"_s, u"3"_s}, false))
                        .contains(words))
            << qPrintable(words);
    }
    EXPECT_TRUE(grid.contains(u"?H超范围"_s));
    EXPECT_TRUE(textBox.contains(HeightRangeWords()) && distance.contains(HeightRangeWords()));
    EXPECT_TRUE(textBox.contains(u"分成了 5 项，一行只能有点号、两个坐标和高程"_s));
    EXPECT_TRUE(textBox.contains(NoSeparatorWords(u',')));
    EXPECT_TRUE(distance.contains(u"分成了 5 项，一行只能有点号、X、Y 和 H"_s));
    EXPECT_TRUE(distance.contains(NoSeparatorWords(u',')));
}
