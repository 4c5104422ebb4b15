#include "atlas/evaluation.h"

#include <optional>
#include <utility>

#include "atlas/pageinputs.h"
#include "core/angles.h"
#include "core/angletext.h"
#include "core/brackets.h"
#include "core/engine.h"
#include "core/formula.h"
#include "core/formuladomain.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "core/resultlayout.h"
#include "core/typedreading.h"
#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy {

namespace {

// "参数 Q（X）": a row as the page names it, and its letter.
QString RowTitle(int row, const PageRow& shown)
{
    return QStringLiteral("  参数 %1（%2）").arg(shown.caption.trimmed(), QString(RowVariable(row)));
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x3000) || c == QChar(0x00A0);
}

// A number's text in the form the core takes it at full precision: the
// reading's decimal text, or the double's when no decimal holds it.
QString PlainNumberText(const NumberReading& reading)
{
    if (const std::optional<Decimal> d = reading.decimal())
        return d->toText();
    return DoubleToText(reading.value);
}

// A row's number as a letter variable holds it (always a decimal): on a
// 28-digit page the reading's decimal, on a page of doubles the decimal of the
// double's 15-digit text. Empty when no decimal holds it.
std::optional<Decimal> LetterVariableOf(const NumberReading& reading, bool fullPrecision)
{
    if (!reading.reads())
        return std::nullopt;
    if (fullPrecision)
        return reading.decimal();
    try {
        return Decimal::fromDouble(reading.value);
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

// The number a row shows after a computation, in the page's precision.
QString ShownNumberText(const NumberReading& reading, bool fullPrecision)
{
    return fullPrecision ? PlainNumberText(reading) : DoubleToText(reading.value);
}

// An angle written with its marks or colons, in the page's angle unit (1
// packed degrees, 2 decimal degrees, else radians): the decimal of every digit
// of its pieces, or the reader's words for a text that does not read.
struct RowAngle {
    Decimal value;
    QString words;
};
RowAngle ReadRowAngle(const QString& typed, int unit)
{
    const AngleBoxReading packed = ReadAngleText(typed);
    if (!packed.reads())
        return {Decimal(), packed.words};
    const CalcValue v = unit == 1 ? packed.value : unit == 2 ? DecDmsToDegrees(packed.value) : DecDmsToRadians(packed.value);
    return {v.toDecimal(), QString()};
}

// True when `text` names the letter as an element, not as part of a name.
bool NamesElement(const QString& text, QChar letter)
{
    for (qsizetype i = text.indexOf(letter); i >= 0; i = text.indexOf(letter, i + 1)) {
        const bool before = i > 0 && text.at(i - 1).isLetter();
        const bool after = i + 1 < text.size() && text.at(i + 1).isLetter();
        if (!before && !after)
            return true;
    }
    return false;
}

// A list's items as typed: the pieces between commas; one final comma (blanks
// after it aside) ends the list. None for a box of blanks.
QStringList TypedItems(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QStringList items = SplitListItems(text);
    if (items.size() > 1 && items.last().trimmed().isEmpty())
        items.removeLast();
    return items;
}

} // namespace

bool UnitTakesAngle(const QString& unit)
{
    return unit.contains(u'°');
}

ParameterRowsRead ReadParameterRows(const std::array<QString, kRowCount>& boxes, const PageRows& page,
                                    const QString& program, int precision, int angle)
{
    const bool fullPrecision = precision != 0;
    ParameterRowsRead out;
    out.shown = boxes;
    const EmptyRows mayStayEmpty = ReadEmptyRows(program);
    for (int row = 1; row <= 20; ++row) {
        const PageRow& shown = page[size_t(row - 1)];
        const QString& typed = boxes[size_t(row - 1)];
        const NumberReading r = ReadNumber(typed);
        const std::optional<Decimal> letter = LetterVariableOf(r, fullPrecision);
        double& number = out.numbers[size_t(row - 1)];
        Decimal& decimal = out.decimals[size_t(row - 1)];
        Decimal& typedDecimal = out.typed[size_t(row - 1)];
        if (!shown.shown) {
            if (letter) {
                number = r.value;
                decimal = *letter;
                typedDecimal = r.decimal().value_or(decimal);
            }
            continue;
        }
        if (shown.angle && HoldsAngleMarks(typed)) {
            const RowAngle a = ReadRowAngle(typed, angle);
            if (!a.words.isEmpty()) {
                out.refusals << RowTitle(row, shown) + QStringLiteral("的输入“%1”%2！").arg(typed.trimmed(), a.words);
                continue;
            }
            number = a.value.toDouble();
            decimal = fullPrecision ? a.value : Decimal::fromDouble(number);
            typedDecimal = a.value;
            continue;
        }
        const std::optional<QString>& emptyAs = mayStayEmpty[size_t(row - 1)];
        if (r.fault == TypedFault::Empty && emptyAs) {
            const NumberReading given = ReadNumber(*emptyAs);
            number = given.value;
            decimal = LetterVariableOf(given, fullPrecision).value_or(Decimal());
            typedDecimal = given.decimal().value_or(decimal);
            continue;
        }
        if (r.fault == TypedFault::Empty)
            out.refusals << RowTitle(row, shown) + QStringLiteral("没有输入数值！");
        else if (r.fault == TypedFault::BeyondRange || (r.reads() && !letter))
            out.refusals << RowTitle(row, shown) + QStringLiteral("的输入“%1”超出计算范围！").arg(typed.trimmed());
        else if (!r.reads())
            out.refusals << RowTitle(row, shown) + QStringLiteral("的输入“%1”%2！").arg(typed.trimmed(), TypedFaultWords(r.fault));
        else {
            number = r.value;
            decimal = *letter;
            typedDecimal = r.decimal().value_or(decimal);
            out.shown[size_t(row - 1)] = ShownNumberText(r, fullPrecision);
        }
    }
    std::array<qsizetype, 2> counts{-1, -1}; // items of a shown list whose items all read
    for (int row = 21; row <= 22; ++row) {
        const PageRow& shown = page[size_t(row - 1)];
        const QString& typed = boxes[size_t(row - 1)];
        const QStringList items = TypedItems(typed);
        QStringList plain;
        bool whole = true;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QString item = items[i].trimmed();
            const NumberReading r = ReadNumber(item);
            if (r.reads()) {
                plain << PlainNumberText(r);
                continue;
            }
            whole = false;
            if (!shown.shown)
                continue;
            const QString title = RowTitle(row, shown) + QStringLiteral("的第 %1 个数").arg(i + 1);
            if (r.fault == TypedFault::Empty)
                out.refusals << title + QStringLiteral("是空的！");
            else if (r.fault == TypedFault::BeyondRange)
                out.refusals << title + QStringLiteral("“%1”超出计算范围！").arg(item);
            else if (r.fault == TypedFault::BlankInside)
                out.refusals << title + QStringLiteral("“%1”%2：几个数请用逗号分隔！").arg(item, TypedFaultWords(r.fault));
            else
                out.refusals << title + QStringLiteral("“%1”%2！").arg(item, TypedFaultWords(r.fault));
        }
        QString& list = out.lists[size_t(row - 21)];
        list = whole ? plain.join(QStringLiteral(", ")) : QString();
        if (!shown.shown)
            continue;
        const std::optional<QString>& emptyAs = mayStayEmpty[size_t(row - 1)];
        if (items.isEmpty()) {
            if (emptyAs) {
                list = *emptyAs;
                counts[size_t(row - 21)] = 0;
            } else {
                out.refusals << RowTitle(row, shown) + QStringLiteral("没有输入数值！");
            }
            continue;
        }
        if (whole) {
            out.shown[size_t(row - 1)] = list;
            counts[size_t(row - 21)] = items.size();
        }
    }
    if (ProgramPairsLists(program) && counts[0] >= 0 && counts[1] >= 0 && counts[0] != counts[1])
        out.refusals << RowTitle(21, page[20]) + QStringLiteral("有 %1 个数，").arg(counts[0])
                            + RowTitle(22, page[21]).trimmed() + QStringLiteral("有 %1 个数，两组数应一样多！").arg(counts[1]);
    return out;
}

namespace {

bool ReadPairsLists(const QString& program)
{
    QString s = CoreProgram(program);
    s.remove(QLatin1Char(' '));
    s = s.toUpper();
    // A guard that compares the counts: IF(UN-VN)… or a domain statement 须(UN=VN)…
    for (const char* guard : {"UN-VN", "VN-UN", "(UN=VN)", "(VN=UN)"})
        if (s.contains(QLatin1String(guard)))
            return true;
    for (qsizetype sigma = s.indexOf(u'Σ'); sigma >= 0; sigma = s.indexOf(u'Σ', sigma + 1)) {
        if (!FindBracketGroups(s, int(sigma) + 1))
            continue;
        const QString term = BracketGroupText(s, 3);
        if (NamesElement(term, u'U') && NamesElement(term, u'V'))
            return true;
    }
    return false;
}

} // namespace

bool ProgramPairsLists(const QString& program)
{
    // Every click of the compute button asks about the page's program again; the
    // answer depends on its text alone.
    static std::optional<std::pair<QString, bool>> last;
    if (!last || last->first != program)
        last = std::pair(program, ReadPairsLists(program));
    return last->second;
}

void BindFormulaVariables(const ParameterRowsRead& rows, const FormulaChoices& choices)
{
    // The decimals of the readings, made at the page's precision (the reading
    // refused a number no decimal holds).
    ClearTypedLetterValues();
    for (int row = 1; row <= 20; ++row) {
        Var(RowVariable(row)) = CalcValue(rows.decimals[size_t(row - 1)]);
        SetTypedLetterValue(RowVariable(row), rows.typed[size_t(row - 1)]);
    }
    LoadArrayFromList(rows.lists[0], ArrayU, ArrayUCount, ArrayUText);
    LoadArrayFromList(rows.lists[1], ArrayV, ArrayVCount, ArrayVText);
    DecimalPlaces = choices.decimals;
    AngleUnit = choices.angle == 1 ? 60 : choices.angle == 2 ? 100 : 3;
    HighPrecision = choices.precision != 0 ? -1 : 0;
}

FormulaOutcome RunPreparedFormula(const QString& program, const QStringList& refusals)
{
    ResetCalcState();
    for (const QString& e : refusals)
        LogCalcError(e);
    const QString r = refusals.isEmpty() ? RunFormulaProgram(CoreProgram(program)) : QString();
    FormulaOutcome out;
    if (CalcErrorCount > 0) {
        out.resultText = CalcFirstError;
        out.errorMessage = QStringLiteral("出错了，全部错误信息：\r\n") + CalcErrorLog;
    } else if (r.contains(QLatin1Char(';')) || r.contains(QLatin1Char('='))) {
        out.resultText = r;
    } else {
        out.resultText = LayoutAtlasResultText(r, FormulaOutputPacked);
    }
    return out;
}

FormulaOutcome ComputeParameterRows(const QString& program, std::array<QString, kRowCount>& boxes,
                                    const PageRows& page, const FormulaChoices& choices)
{
    const ParameterRowsRead rows = ReadParameterRows(boxes, page, program, choices.precision, choices.angle);
    if (!rows.refusals.isEmpty())
        return RunPreparedFormula(program, rows.refusals);
    boxes = rows.shown;
    BindFormulaVariables(rows, choices);
    return RunPreparedFormula(program);
}

} // namespace qy

namespace qy {

namespace {

// True when the cleaned text stands for what was typed: the same number, or,
// for a text that is no number yet ("-", "1E"), a text the cleaner kept. The
// cleaner writes a number through the double's 15 digits, which must not take
// a digit typed beyond them ("4391819.316000003" stays as typed; "007" and
// "1E5" become "7" and "100000"), and empties a number beyond the double
// range ("1E400" stays as typed, for the run to name).
bool SameNumber(const QString& typed, const QString& cleaned)
{
    const NumberReading a = ReadNumber(typed);
    if (!a.reads())
        return !cleaned.isEmpty() || a.fault == TypedFault::Empty;
    const NumberReading b = ReadNumber(cleaned);
    if (!b.reads())
        return false;
    const std::optional<Decimal> x = a.decimal(), y = b.decimal();
    if (x && y)
        return *x == *y;
    return a.value == b.value;
}

// True when a blank stands behind a number's first character: "12 8", or "12 "
// where the next digit typed would join the two.
bool BlankInsideOrBehind(QStringView piece)
{
    qsizetype i = 0;
    while (i < piece.size() && IsBlank(piece[i]))
        ++i;
    for (; i < piece.size(); ++i)
        if (IsBlank(piece[i]))
            return true;
    return false;
}

} // namespace

CleanedInput CleanParameterInput(int row, const QString& text, int caret)
{
    CleanedInput out;
    bool dropped = false;
    bool blank = false;
    if (row <= 20) {
        out.text = CleanScientificInput(text, QStringLiteral("-0.123456789"), &dropped);
        out.caret = int(out.text.size());
        blank = BlankInsideOrBehind(text);
    } else {
        out.text = CleanNumberListInput(text, QStringLiteral("-0.123456789,"), &dropped);
        out.caret = out.text.size() == caret + 1 ? caret + 1 : caret;
        for (const QString& item : SplitListItems(text))
            blank = blank || BlankInsideOrBehind(item);
    }
    if (dropped || blank || (row <= 20 && !SameNumber(text, out.text)))
        return {text, caret};
    return out;
}

} // namespace qy
