#include <gtest/gtest.h>

#include <random>

#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/text.h"
#include "tools/columnarrays.h"
#include "tools/texttable.h"
#include "toolstest.h"

using namespace qy;
using qy::test::Rows;

namespace {

class TextTable : public test::ToolsTest {};

QStringList ColumnTexts(int column)
{
    QStringList texts;
    const std::size_t k = static_cast<std::size_t>(column - 1);
    for (int i = 1; i <= ColumnCounts[k]; ++i)
        texts << ColumnValues[k][static_cast<std::size_t>(i)].toText();
    return texts;
}

QString SplitAndBuild(const QString& text, const QString& separator, const QString& format, bool align = true)
{
    SplitTextTable(text, separator, format);
    return BuildColumnArrays(TiQvSeparator, format, align);
}

TEST_F(TextTable, AlignsColumnsByDisplayWidthAndRebuildsTheSameText)
{
    const QString out = SplitAndBuild(Rows("A, 2, 10.5|BB, 12, 3|"), QStringLiteral(","), QStringLiteral("123"));
    EXPECT_EQ(out, Rows("A   ,  2 , 10.5 |BB  , 12 ,    3 |"));
    EXPECT_EQ(SlotWidths[1], 2);
    EXPECT_EQ(SlotWidths[2], 2);
    EXPECT_EQ(SlotWidths[3], 4);
    EXPECT_EQ(ColumnTexts(1), QStringList({"2", "12"}));
    EXPECT_EQ(ColumnTexts(2), QStringList({"10.5", "3"}));
    EXPECT_EQ(ColumnCounts[2], 0);
    // Entry 0 stays empty; the arrays run to the row count.
    EXPECT_TRUE(ColumnValues[0][0].isEmpty());
    EXPECT_EQ(ColumnValues[0].size(), 3u);

    // Splitting and building the output again changes nothing.
    EXPECT_EQ(SplitAndBuild(out, QStringLiteral(","), QStringLiteral("123")), out);
    EXPECT_EQ(ColumnTexts(2), QStringList({"10.5", "3"}));
}

TEST_F(TextTable, RowsFieldsAndColumns)
{
    struct Row {
        const char* name;
        QString text, separator, format;
        bool align;
        QString output;
        int rows;
        QStringList column1, column2;
    };
    const Row rows[] = {
        {"empty text", QString(), ",", "123", true, QString(), 0, {}, {}},
        {"empty text unaligned", QString(), ",", "123", false, QString(), 0, {}, {}},
        {"no final line end", "1,2\r\n3,4", ",", "23", true, Rows(" 1 , 2 | 3 , 4 |"), 2, {"1", "3"}, {"2", "4"}},
        {"final CR alone", "1,2\r3,4\r", ",", "23", false, Rows("1,2|3,4|"), 2, {"1", "3"}, {"2", "4"}},
        {"lone LF inside a field: no number", "1\n5,2\r\n", ",", "23", false, Rows("1\n5,2|"), 1, {}, {"2"}},
        {"blank line adds nothing", "1,2\r\n\r\n3,4\r\n", ",", "23", true, Rows(" 1 , 2 |   ,   | 3 , 4 |"), 3,
         {"1", "3"}, {"2", "4"}},
        // A field beyond the format goes into no slot and is written back as
        // typed: the output reads as the text did.
        {"short rows and a field beyond the format", "1,2,9\r\n3\r\n", ",", "23", false, Rows("1,2,9|3,|"), 2,
         {"1", "3"}, {"2"}},
        {"two separators give an empty field", "1,,4\r\n", ",", "234", false, Rows("1,,4|"), 1, {"1"}, {}},
        {"full-width space splits at every blank", "1 2\r\n3  4\r\n", "\u3000", "23", true, Rows("1 2|3  4|"), 2,
         {"1", "3"}, {"2"}},
        {"TAB by name", "1\t2\r\n", "tab", "23", false, Rows("1\t2|"), 1, {"1"}, {"2"}},
        {"empty separator is TAB", "1\t2\r\n", "", "23", false, Rows("1\t2|"), 1, {"1"}, {"2"}},
        {"format digit 0 drops a field", "x,5,6\r\n", ",", "02", true, Rows(", 5 ,6|"), 1, {"5"}, {}},
        {"later field overwrites a repeated slot", "1,2\r\n", ",", "22", false, Rows("2,2|"), 1, {"2"}, {}},
        {"a text that is no number keeps its text and stays out", "12abc,x\r\n", ",", "23", false, Rows("12abc,x|"), 1,
         {}, {}},
        // A line with a TAB is a pasted table's row: split at its TABs only. A
        // row whose fields hold the separator is written with its TABs.
        {"a line with a TAB is split at its TABs only", "1\t2.5,3\r\n\t7\r\n", ",", "234", false,
         Rows("1\t2.5,3\t|,7,|"), 2, {"1"}, {"7"}},
        {"thousands separators in a pasted row", "1,000\t2\r\n2,500\t3\r\n", ",", "23", true,
         Rows(" 1000 , 2 | 2500 , 3 |"), 2, {"1000", "2500"}, {"2", "3"}},
        {"full-width digits grouped in a pasted row", "１,２００\t-3\r\n", ",",
         "23", false, Rows("1200,-3|"), 1, {"1200"}, {"-3"}},
        {"thousands separators only in a pasted row", "1,000;2\r\n", ";", "23", false, Rows("1,000;2|"), 1, {},
         {"2"}},
        {"a pasted row under the chosen separator's rows", "1;2\r\n3\t4;5\r\n", ";", "23", false,
         Rows("1;2|3\t4;5|"), 2, {"1", "3"}, {"2"}},
        {"blanks inside a field never join two numbers", "1 2.5,3\r\n", ",", "23", false, Rows("1 2.5,3|"), 1, {},
         {"3"}},
        {"field starting with a control character is absent", "\x01" "7,1\r\n", ",", "23", false, Rows("\x01" "7,1|"), 1,
         {}, {"1"}},
        // An absent value wider than its column's present ones takes characters
        // back from what is written so far, across the line end too.
        {"absent wide values aligned", "\x01" "abcdef,1\r\nA,\x01" "123456789\r\n", ",", "12", true,
         Rows("\x01" "a , \x01" "123456789 |"), 2, {"1"}, {}},
        {"unaligned with a dropped field", "a,1,x\r\nbb,22,y\r\n", ",", "102", false, Rows("a,,x|bb,,y|"), 2, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString output = SplitAndBuild(r.text, r.separator, r.format, r.align);
        EXPECT_EQ(output, r.output);
        EXPECT_EQ(output.isNull(), r.output.isNull() && !r.align);
        EXPECT_EQ(TiQvRowCount, r.rows);
        EXPECT_EQ(ColumnTexts(1), r.column1);
        EXPECT_EQ(ColumnTexts(2), r.column2);
    }
}

TEST_F(TextTable, AllNineSlotsTheLastOnesIncluded)
{
    // Slots 8 and 9 keep their text; slot 7 is evaluated but feeds no column;
    // slot 6 feeds the fifth column. Number slots that hold no number keep
    // their text and stay out; the first is named.
    const QString out = SplitAndBuild(QStringLiteral("A,2,3,4,5,6x,7x,8x,9x\r\nB,,,,,16,17.0\r\n"), QStringLiteral(","),
                                      QStringLiteral("123456789"), false);
    EXPECT_EQ(out, QStringLiteral("A,2,3,4,5,6x,7x,8x,9x\r\nB,,,,,16,17,,\r\n"));
    for (int column = 1; column <= 4; ++column)
        EXPECT_EQ(ColumnTexts(column), QStringList{QString::number(column + 1)}) << column;
    EXPECT_EQ(ColumnTexts(5), QStringList({"16"}));
    EXPECT_EQ(TiQvLeftOutCount, 2);
    ASSERT_EQ(TiQvLeftOutCells.size(), 2u);
    EXPECT_EQ(TiQvLeftOutCells[0].row, 1);
    EXPECT_EQ(TiQvLeftOutCells[0].field, 6);
    EXPECT_EQ(TiQvLeftOutCells[0].column, 5);
    EXPECT_EQ(TiQvLeftOutCells[0].text, QStringLiteral("6x"));
    EXPECT_EQ(TiQvLeftOutCells[0].fault, TypedFault::NotNumber);
    EXPECT_EQ(TiQvLeftOutCells[1].field, 7);
    EXPECT_EQ(TiQvLeftOutCells[1].column, 0); // slot 7 feeds no column
    EXPECT_EQ(SlotWidths[7], 2);
    EXPECT_EQ(SlotWidths[9], 2);
}

// A slot the format names twice holds the later field, and a cell of it that
// is left out is named by that field's place.
TEST_F(TextTable, ALeftOutCellOfARepeatedSlotIsNamedByItsLastField)
{
    SplitAndBuild(QStringLiteral("1,5,y\r\n2,x,6\r\n"), QStringLiteral(","), QStringLiteral("122"), false);
    EXPECT_EQ(ColumnTexts(1), QStringList({"6"}));
    EXPECT_EQ(TiQvLeftOutCount, 1);
    ASSERT_EQ(TiQvLeftOutCells.size(), 1u);
    EXPECT_EQ(TiQvLeftOutCells[0].row, 1);
    EXPECT_EQ(TiQvLeftOutCells[0].field, 3);
    EXPECT_EQ(TiQvLeftOutCells[0].column, 1);
    EXPECT_EQ(TiQvLeftOutCells[0].text, QStringLiteral("y"));
}

TEST_F(TextTable, ChineseIdentifiersCountTwoColumnsPerCharacter)
{
    const QString out = SplitAndBuild(Rows("甲组,1|B,22|"), QStringLiteral(","), QStringLiteral("12"));
    EXPECT_EQ(SlotWidths[1], 4);
    EXPECT_EQ(out, Rows("甲组  ,  1 |B     , 22 |"));
}

// A cell of a pasted number column: plain numbers as typed (up to 30 digits),
// and every form that is read some other way: leading and trailing zeros, signs,
// exponents, blanks around it, full-width digits, texts that are no number,
// empty cells.
QString RandomCell(std::mt19937& random)
{
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto digits = [&](int n) {
        QString t;
        for (int i = 0; i < n; ++i)
            t += QChar(u'0' + pick(10));
        return t;
    };
    static const char* const kOthers[] = {
        "", " ", "0", "-0", "0.0", "00", "007", ".5", "-.25", "+3", "5.", "1.50", "-0.000", "1.5E3", "2e-30",
        "1E400", "-1e+28", "abc", "12abc", "1;5", "--2", "1.2.3", "\x01" "7", "\xef\xbc\x91\xef\xbc\x92.5", "12 5",
        "79228162514264337593543950335", "79228162514264337593543950336", "0.0000000000000000000000000001",
        "99999999999999999999999999999", "-9999999999999999999999999999", "0.00000000000000000000000000001"};
    switch (pick(4)) {
    case 0:
    case 1: { // a plain number of 1 to 30 digits, a point anywhere
        const int n = 1 + pick(30);
        QString t = digits(n);
        if (pick(2))
            t.insert(pick(n + 1), u'.');
        if (pick(3) == 0)
            t.prepend(u'-');
        return t;
    }
    case 2: {
        const QString t = QString::fromUtf8(kOthers[pick(int(std::size(kOthers)))]);
        return pick(4) == 0 ? QStringLiteral("  ") + t + QStringLiteral(" ") : t;
    }
    default: // a short plain number, often with a trailing zero in its fraction
        return QString::number(pick(2000) - 1000) + (pick(2) ? QStringLiteral(".") + digits(1 + pick(3)) : QString());
    }
}

// Every number slot's entry is what the one reader of typed numbers reads from
// its trimmed text, made a calculation number by ToCalcNumber of the text read
// and written back with ValueText, the log and the trust those readings leave
// included, whatever way the build takes to get there; a text that is no number
// is left out with the reader's reason, and one whose reading logs is left out
// as beyond the range. Each left-out cell keeps its text, and the first three
// are named.
TEST_F(TextTable, NumberSlotsHoldWhatReadingTheirTextGives)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 60; ++round) {
        const int rowCount = 1 + static_cast<int>(random() % 40);
        std::vector<std::array<QString, 5>> cells(static_cast<std::size_t>(rowCount));
        QString text;
        for (int r = 0; r < rowCount; ++r) {
            text += QStringLiteral("P%1").arg(r);
            for (QString& cell : cells[static_cast<std::size_t>(r)]) {
                cell = RandomCell(random);
                text += QStringLiteral(",") + cell;
            }
            text += QStringLiteral("\r\n");
        }
        SCOPED_TRACE(text.toStdString());

        // What reading each cell in turn gives, and leaves behind.
        ResetCalcState();
        std::array<std::vector<CalcValue>, 5> expected;
        std::array<int, 5> widest{};
        int leftOut = 0;
        std::vector<TiQvLeftOutCell> named;
        for (int r = 1; r <= rowCount; ++r) {
            const auto& row = cells[static_cast<std::size_t>(r - 1)];
            for (std::size_t k = 0; k < 5; ++k) {
                const QString trimmed = TrimBlanksView(row[k]).toString();
                if (!IsPresentValue(trimmed))
                    continue;
                const int errors = CalcErrorCount;
                const NumberReading reading = ReadNumber(trimmed);
                const CalcValue number = reading.reads() ? ToCalcNumber(CalcValue(reading.plain())) : CalcValue();
                if (number.isEmpty() || CalcErrorCount > errors) {
                    if (leftOut++ < 3)
                        named.push_back({r, int(k) + 2, int(k) + 1, trimmed,
                                         reading.reads() ? TypedFault::BeyondRange : reading.fault});
                    widest[k] = std::max(widest[k], DisplayWidth(trimmed));
                    continue;
                }
                const QString written = ValueText(number);
                expected[k].push_back(number);
                widest[k] = std::max(widest[k], DisplayWidth(written));
            }
        }
        const QString log = CalcErrorLog;
        const int trust = ResultSignificantDigits, doubles = DoubleOperationCount;

        std::array<CalcArray, 5> numbers;
        SplitTextTable(text, QStringLiteral(","), QStringLiteral("123456"));
        BuildColumnArrays(TiQvSeparator, QStringLiteral("123456"), true, numbers);
        EXPECT_EQ(CalcErrorLog, log);
        EXPECT_EQ(ResultSignificantDigits, trust);
        EXPECT_EQ(DoubleOperationCount, doubles);
        EXPECT_EQ(TiQvLeftOutCount, leftOut);
        ASSERT_EQ(TiQvLeftOutCells.size(), named.size());
        for (std::size_t i = 0; i < named.size(); ++i) {
            EXPECT_EQ(TiQvLeftOutCells[i].row, named[i].row);
            EXPECT_EQ(TiQvLeftOutCells[i].field, named[i].field);
            EXPECT_EQ(TiQvLeftOutCells[i].column, named[i].column);
            EXPECT_EQ(TiQvLeftOutCells[i].text, named[i].text);
            EXPECT_EQ(TiQvLeftOutCells[i].fault, named[i].fault);
        }
        for (std::size_t k = 0; k < 5; ++k) {
            ASSERT_EQ(ColumnCounts[k], int(expected[k].size())) << "column " << k + 1;
            EXPECT_EQ(SlotWidths[k + 2], widest[k]) << "column " << k + 1;
            for (std::size_t i = 1; i <= expected[k].size(); ++i) {
                const CalcValue& want = expected[k][i - 1];
                EXPECT_EQ(ColumnValues[k][i].toText(), ValueText(want)) << "column " << k + 1 << " entry " << i;
                EXPECT_TRUE(SameNumber(numbers[k][i], want))
                    << "column " << k + 1 << " entry " << i << ": " << ValueText(want).toStdString();
            }
        }
    }
}

// A split over the rows of an earlier one leaves exactly what a split of its
// own would: every slot's text, empty slots null, the row count; and a text
// that someone kept from the earlier rows keeps what it said.
TEST_F(TextTable, SplitOverEarlierRowsGivesTheSameRows)
{
    const QString earlier = QStringLiteral("A1,12.5,-3,7\r\nA2 , 13.25 , 4,8\r\nA3,1,2,3\r\nA4,5,6,7\r\n");
    const QStringList later = {QStringLiteral("B1,1234567.125\r\n,,,\r\nB3,7,8,9,10\r\n"),
                               QStringLiteral("C,1\r\n"), QStringLiteral("甲组,2,3,4\r\nD,5\r\nE,,6\r\nF\r\nG,1,2,3\r\n")};
    const QString format = QStringLiteral("1234");
    for (const QString& text : later) {
        SCOPED_TRACE(text.toStdString());
        TiQvRows.clear();
        SplitTextTable(text, QStringLiteral(","), format);
        const std::vector<TiQvRow> fresh = TiQvRows;
        const int freshCount = TiQvRowCount;

        SplitTextTable(earlier, QStringLiteral(","), format);
        const QString kept = TiQvRows[2][2];
        SplitTextTable(text, QStringLiteral(","), format);
        EXPECT_EQ(kept, QStringLiteral("13.25"));
        EXPECT_EQ(TiQvRowCount, freshCount);
        ASSERT_EQ(TiQvRows.size(), fresh.size());
        for (std::size_t r = 0; r < fresh.size(); ++r) {
            for (int slot = 1; slot <= TiQvSlotCount; ++slot) {
                EXPECT_EQ(TiQvRows[r][slot], fresh[r][slot]) << "row " << r << " slot " << slot;
                EXPECT_EQ(TiQvRows[r][slot].isNull(), fresh[r][slot].isNull()) << "row " << r << " slot " << slot;
            }
        }
    }
}

// A pasted row's fields that hold the separator (a name with a comma, a cell
// that is no number) keep their row's TABs in the output: splitting and
// building the output again gives the same rows and columns.
TEST_F(TextTable, PastedRowsKeepTheirFieldsWhenBuiltAgain)
{
    const QString text = QStringLiteral("Smith, J\t12\t1,250.5\r\nLee\t1,2\t7\r\n");
    const QString out = SplitAndBuild(text, QStringLiteral(","), QStringLiteral("123"));
    EXPECT_EQ(out, Rows("Smith, J  \t  12 \t 1250.5 |Lee       \t 1,2 \t      7 |"));
    EXPECT_EQ(ColumnTexts(1), QStringList({"12"}));
    EXPECT_EQ(ColumnTexts(2), QStringList({"1250.5", "7"}));
    EXPECT_EQ(TiQvLeftOutCount, 1);
    EXPECT_EQ(SplitAndBuild(out, QStringLiteral(","), QStringLiteral("123")), out);
    EXPECT_EQ(ColumnTexts(1), QStringList({"12"}));
    EXPECT_EQ(ColumnTexts(2), QStringList({"1250.5", "7"}));
    EXPECT_EQ(TiQvRows[1][1], QStringLiteral("Smith, J"));
}

// Texts that a lax check of a number would take: each stays out of its column,
// as typed, with the reader's reason; the count holds them all, the first
// three are named in row order.
TEST_F(TextTable, TextsThatAreNoNumberStayOut)
{
    SplitAndBuild(QStringLiteral("-,1.2.3\r\n+,.\r\n656 256.123,1e\r\n--1,1-\r\n1e5e,5\r\n"), QStringLiteral(","),
                  QStringLiteral("23"), false);
    EXPECT_EQ(ColumnTexts(1), QStringList());
    EXPECT_EQ(ColumnTexts(2), QStringList({"5"}));
    EXPECT_EQ(TiQvLeftOutCount, 9);
    ASSERT_EQ(TiQvLeftOutCells.size(), 3u);
    EXPECT_EQ(TiQvLeftOutCells[0].text, QStringLiteral("-"));
    EXPECT_EQ(TiQvLeftOutCells[1].text, QStringLiteral("1.2.3"));
    EXPECT_EQ(TiQvLeftOutCells[1].row, 1);
    EXPECT_EQ(TiQvLeftOutCells[1].field, 2);
    EXPECT_EQ(TiQvLeftOutCells[1].column, 2);
    EXPECT_EQ(TiQvLeftOutCells[2].text, QStringLiteral("+"));
    EXPECT_EQ(TiQvLeftOutCells[2].row, 2);
    EXPECT_EQ(TiQvLeftOutCells[2].column, 1);
    EXPECT_EQ(TiQvRows[3][2], QStringLiteral("656 256.123"));

    SplitAndBuild(QStringLiteral("656 256.123,1E309\r\n"), QStringLiteral(","), QStringLiteral("23"), false);
    ASSERT_EQ(TiQvLeftOutCells.size(), 2u);
    EXPECT_EQ(TiQvLeftOutCells[0].fault, TypedFault::BlankInside);
    EXPECT_EQ(TiQvLeftOutCells[1].fault, TypedFault::BeyondRange);
}

TEST_F(TextTable, SeparatorRule)
{
    EXPECT_EQ(TableSeparator(QString()), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral("TaB")), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral(",;")), QStringLiteral("\t"));
    EXPECT_EQ(TableSeparator(QStringLiteral("\u3000")), QStringLiteral(" "));
    EXPECT_EQ(TableSeparator(QStringLiteral("|")), QStringLiteral("|"));
}

} // namespace
