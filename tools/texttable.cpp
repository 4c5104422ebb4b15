#include "tools/texttable.h"

#include <algorithm>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/quotedfield.h"
#include "core/rounding.h"
#include "platform/text.h"
#include "tools/columnarrays.h"

namespace qy {

std::vector<TiQvRow> TiQvRows;
int TiQvRowCount = 0;
QString TiQvSeparator;
QString TiQvText;
std::array<int, TiQvSlotCount + 1> SlotWidths{};
int TiQvLeftOutCount = 0;
std::vector<TiQvLeftOutCell> TiQvLeftOutCells;

namespace {

const QChar kCr(u'\r');

// The slot named by the format's character at 0-based `position`; 0 for a
// position beyond the format, a digit 0 or any other character.
int SlotOf(const QString& format, qsizetype position)
{
    if (position >= format.size())
        return 0;
    const QChar c = format.at(position);
    return c >= u'1' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// The 1-based place in a row of the field that fills `slot`: the format's
// last digit naming it (a later field overwrites an earlier one).
int FieldOfSlot(const QString& format, int slot)
{
    return static_cast<int>(format.lastIndexOf(QChar(u'0' + slot))) + 1;
}

bool IsTextSlot(int slot)
{
    return slot == 1 || slot == 8 || slot == 9;
}

// Widens the slot to the value's display width, which it returns.
int Widen(int slot, const QString& trimmed)
{
    const int width = DisplayWidth(trimmed);
    int& widest = SlotWidths[static_cast<std::size_t>(slot)];
    widest = std::max(widest, width);
    return width;
}

bool IsPresentTrimmed(QStringView trimmed)
{
    return !trimmed.isEmpty() && trimmed.at(0).unicode() > u' ';
}

// True when one of the row's fields, as the output writes them or as the
// split saw them, holds the separator character: joined by it, the row would
// be cut otherwise on the next split.
bool FieldsHoldSeparator(const TiQvRow& row, const QString& format, char16_t separator)
{
    for (const QChar c : format) {
        const int slot = c >= u'1' && c <= u'9' ? c.unicode() - u'0' : 0;
        if (slot && ((row.separatorIn >> slot & 1u) || row[slot].contains(QChar(separator))))
            return true;
    }
    return false;
}

// True when the field `v` of a row joined by `rowSeparator` is written in
// double quotes, so that the next split gives it back whole and reads it
// alike: it holds the separator (or did as the split saw it, in a row not
// joined by TABs), a TAB, or begins with a double quote (or did as the split
// saw it); or, read as a spreadsheet's cell (in a pasted row or in quotes),
// it reads otherwise than a field of a row joined by the separator ("1,000").
bool WrittenQuoted(QStringView v, char16_t rowSeparator, const TiQvRow& row, int slot)
{
    if (v.isEmpty())
        return false;
    const bool joinedBySeparator = rowSeparator != u'\t';
    if ((row.quoteIn >> slot & 1u) || v.front() == u'"' || ((row.separatorIn >> slot & 1u) && joinedBySeparator))
        return true;
    for (const QChar c : v) {
        if (c == u'\t' || c == rowSeparator)
            return true;
    }
    if (joinedBySeparator && (row.pasted || (row.quotedSlots >> slot & 1u))) {
        const NumberReading cell = ReadTableField(v, true), field = ReadTableField(v, false);
        return cell.reads() != field.reads() || cell.fault != field.fault;
    }
    return false;
}

// How a line that holds a TAB or a double quote is cut. A TAB outside its
// quoted fields (those of the line cut at the separator) makes it a pasted
// table's row, cut at its TABs only. Its quoted fields, as the line is cut,
// are taken whole by the core's quoted-field rule.
struct LineCut {
    bool pasted = false;
    std::vector<QuotedSpan> spans;
};

LineCut CutOfLine(QStringView line, char16_t separator)
{
    LineCut cut;
    // With the double quote for the separator, a line split at it quotes nothing.
    if (separator != u'"')
        cut.spans = QuotedSpans(line, [separator](QChar c) { return c == separator; });
    std::size_t k = 0;
    for (qsizetype i = 0; i < line.size() && !cut.pasted; ++i) {
        while (k < cut.spans.size() && cut.spans[k].close < i)
            ++k;
        cut.pasted = line[i] == u'\t' && !(k < cut.spans.size() && cut.spans[k].open <= i);
    }
    if (cut.pasted)
        cut.spans = QuotedSpans(line, [](QChar c) { return c == u'\t'; });
    return cut;
}

// The output text, written character by character into a buffer that grows
// ahead of the writes, with what appending, resizing and chopping a QString
// would leave.
class RowWriter {
public:
    explicit RowWriter(qsizetype expected) { grow(std::max<qsizetype>(expected, 64)); }
    // Makes room for `count` more characters.
    void room(qsizetype count)
    {
        if (size_ + count > text_.size())
            grow(std::max(text_.size() * 2, size_ + count));
    }
    void put(QStringView v)
    {
        std::copy(v.utf16(), v.utf16() + v.size(), data_ + size_);
        size_ += v.size();
    }
    void put(char16_t c) { data_[size_++] = c; }
    // `count` blanks; a negative count takes that many characters off the end.
    void blanks(int count)
    {
        if (count < 0) {
            size_ = std::max<qsizetype>(size_ + count, 0);
            return;
        }
        std::fill(data_ + size_, data_ + size_ + count, u' ');
        size_ += count;
    }
    void chop() { size_ = std::max<qsizetype>(size_ - 1, 0); }
    QString take()
    {
        text_.truncate(size_);
        return std::move(text_);
    }

private:
    void grow(qsizetype size)
    {
        text_.resize(size);
        data_ = reinterpret_cast<char16_t*>(text_.data());
    }

    QString text_;
    char16_t* data_ = nullptr;
    qsizetype size_ = 0;
};

// The first place from `p` on, or `length`, of a character that may do more
// than stand in its field: one at or below the double quote (a TAB, a CR, a
// blank, a quote) or the separator.
inline qsizetype NextMark(const char16_t* chars, qsizetype p, qsizetype length, char16_t separator)
{
    while (p < length && chars[p] > u'"' && chars[p] != separator)
        ++p;
    return p;
}

// Puts the `length` characters of `text` from `from` into a slot, as the
// same text that text.mid(from, length) gives. A slot that holds the storage of
// an earlier split's text to itself, with room enough, is written over in
// place instead of allocated afresh.
void SetSlotText(QString& slot, const QString& text, qsizetype from, qsizetype length)
{
    if (length > 0 && slot.isDetached() && slot.capacity() >= length) {
        slot.resize(length);
        std::copy_n(text.constData() + from, length, slot.data());
        return;
    }
    slot = text.mid(from, length);
}

} // namespace

QString TableSeparator(const QString& separator)
{
    if (separator.size() != 1)
        return QStringLiteral("\t");
    if (separator.at(0) == QChar(0x3000))
        return QStringLiteral(" ");
    return separator;
}

bool IsPresentValue(const QString& value)
{
    return IsPresentTrimmed(TrimBlanksView(value));
}

void SplitTextTable(const QString& input, const QString& separator, const QString& format)
{
    SplitTextTable(input, separator, format, QString());
}

void SplitTextTable(const QString& input, const QString& separator, const QString& format,
                    const QString& numbersAsTyped)
{
    ResetCalcState();
    const QString sep = TableSeparator(separator);
    const char16_t sepChar = sep.at(0).unicode();
    TiQvSeparator = sep;
    TiQvRowCount = 0;
    TiQvText.clear();
    if (input.isEmpty()) {
        TiQvRows.clear();
        TiQvRows.resize(1);
        return;
    }

    QString text = input;
    // The number slots' texts as typed, where the input is a normalised form of
    // them (character for character): each is read exactly as it was typed.
    QString typed = numbersAsTyped.size() == input.size() ? numbersAsTyped : input;
    if (!text.endsWith(kCr) && !text.endsWith(QStringLiteral("\r\n"))) {
        text += QStringLiteral("\r\n");
        typed += QStringLiteral("\r\n");
    }
    const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype length = text.size();
    // The rows of the last split are taken over, each slot's text written
    // over in place where the slot keeps it to itself (see SetSlotText) and
    // emptied where this split leaves the slot empty; rows are added as the
    // scan reaches them, and those beyond the last are dropped at the end.
    if (TiQvRows.empty())
        TiQvRows.resize(1);
    for (QString& value : TiQvRows[0].values)
        value.clear();

    int row = 1; // every row ends at a CR, the last one at the text's final line end
    auto rowAt = [](int r) -> TiQvRow& {
        const std::size_t index = static_cast<std::size_t>(r);
        if (index >= TiQvRows.size())
            TiQvRows.resize(index + 1);
        return TiQvRows[index];
    };
    unsigned filled = 0; // the slots of the current row given a value, bit n for slot n
    unsigned separatorIn = 0; // the slots whose field holds the separator character
    unsigned quotedSlots = 0; // the slots whose field stood in double quotes
    unsigned quoteIn = 0;     // those whose quoted field holds a TAB or begins with a quote
    bool fieldHoldsSeparator = false;
    qsizetype beyondStart = -1; // where the row's first field beyond the format starts
    const qsizetype formatFields = format.size();
    qsizetype field = 0; // 0-based field number within the row
    int valueFields = 0; // the fields up to the last present one
    // A line is split at the separator as it comes, until a TAB or a double
    // quote turns up in it: then the line is cut whole (CutOfLine) and split
    // again from its start, at its TABs only when it is a pasted table's row,
    // each of its quoted fields taken whole.
    bool lineCut = false;
    bool pasted = false;
    std::vector<QuotedSpan> spans; // the line's quoted fields, at their places in the text
    std::size_t nextSpan = 0;
    qsizetype nextOpen = -1;            // where the line's next quoted field opens; -1 for none
    const QuotedSpan* quoted = nullptr; // the quoted field that the current field is
    qsizetype lineStart = 0;
    auto endRow = [&](qsizetype lineEnd) {
        TiQvRow& current = rowAt(row);
        for (int slot = 1; slot <= TiQvSlotCount; ++slot) {
            if (!(filled & (1u << slot)))
                current[slot].clear();
        }
        current.fieldCount = static_cast<int>(field) + 1;
        current.valueFields = valueFields;
        current.pasted = pasted;
        current.lineStart = lineStart;
        current.lineLength = lineEnd - lineStart;
        current.beyondStart = beyondStart;
        current.separatorIn = separatorIn;
        current.quotedSlots = quotedSlots;
        current.quoteIn = quoteIn;
        current.keptAsTyped = false;
        current.keepTabs = false;
        filled = 0;
        valueFields = 0;
        separatorIn = 0;
        quotedSlots = 0;
        quoteIn = 0;
        beyondStart = -1;
    };
    qsizetype start = 0;
    for (qsizetype p = 0; p < length; ++p) {
        p = NextMark(chars, p, length, sepChar);
        if (p == length)
            break;
        const char16_t c = chars[p];
        if ((c == u'\t' || c == u'"') && !lineCut) {
            qsizetype lineEnd = p; // a CR ends every line, the text's last one included
            while (chars[lineEnd] != u'\r')
                ++lineEnd;
            LineCut cut = CutOfLine(QStringView(chars + lineStart, lineEnd - lineStart), sepChar);
            lineCut = true;
            pasted = cut.pasted;
            spans = std::move(cut.spans);
            for (QuotedSpan& q : spans) {
                q.open += lineStart;
                q.close += lineStart;
            }
            nextSpan = 0;
            nextOpen = spans.empty() ? -1 : spans.front().open;
            filled = 0;
            separatorIn = 0;
            quotedSlots = 0;
            quoteIn = 0;
            fieldHoldsSeparator = false;
            beyondStart = -1;
            field = 0;
            valueFields = 0;
            start = lineStart;
            p = lineStart - 1;
            continue;
        }
        if (p == nextOpen) {
            // A quoted field is taken whole: nothing inside it separates.
            quoted = &spans[nextSpan++];
            nextOpen = nextSpan < spans.size() ? spans[nextSpan].open : -1;
            p = quoted->close;
            continue;
        }
        const bool atSeparator = pasted ? c == u'\t' : c == sepChar;
        if (c != u'\r' && !atSeparator) {
            fieldHoldsSeparator |= c == sepChar; // only in a pasted row, split at its TABs
            continue;
        }
        const int slot = SlotOf(format, field);
        if (quoted) {
            // The text inside the quotes, as it stands: nothing trimmed.
            const QString shown = Unquoted(QStringView(text), *quoted);
            if (IsPresentTrimmed(TrimBlanksView(shown)))
                valueFields = static_cast<int>(field) + 1;
            if (slot) {
                rowAt(row)[slot] = IsTextSlot(slot) ? shown : Unquoted(QStringView(typed), *quoted);
                fieldHoldsSeparator = shown.contains(QChar(sepChar));
                const unsigned bit = 1u << slot;
                quoteIn = shown.contains(u'\t') || shown.startsWith(u'"') ? quoteIn | bit : quoteIn & ~bit;
                quotedSlots |= bit;
            }
            quoted = nullptr;
        } else {
            // Every reader trims the blanks around a value: a slot keeps it trimmed.
            qsizetype b = start;
            while (b < p && chars[b] == u' ')
                ++b;
            if (b < p && chars[b] > u' ')
                valueFields = static_cast<int>(field) + 1;
            if (slot) {
                qsizetype e = p;
                while (e > b && chars[e - 1] == u' ')
                    --e;
                SetSlotText(rowAt(row)[slot], IsTextSlot(slot) ? text : typed, b, e - b);
                quoteIn &= ~(1u << slot);
                quotedSlots &= ~(1u << slot);
            }
        }
        if (slot) {
            filled |= 1u << slot;
            separatorIn = fieldHoldsSeparator ? separatorIn | 1u << slot : separatorIn & ~(1u << slot);
        }
        fieldHoldsSeparator = false;
        if (atSeparator) {
            start = p + 1;
            if (++field == formatFields)
                beyondStart = start;
            continue;
        }
        // A CR: the text's final line end stops the scan; any other ends a row.
        endRow(p);
        if (p == length - 1 || (p == length - 2 && chars[p + 1] == u'\n'))
            break;
        if (chars[p + 1] == u'\n')
            ++p;
        start = lineStart = p + 1;
        field = 0;
        lineCut = false;
        pasted = false;
        spans.clear();
        nextOpen = -1;
        ++row;
    }
    TiQvRows.resize(static_cast<std::size_t>(row) + 1);
    GiveBackSpareRoom(TiQvRows);
    TiQvRowCount = row;
    TiQvText = std::move(typed);
}

QString BuildColumnArrays(const QString& separator, const QString& format, bool align)
{
    std::array<CalcArray, ColumnArrayCount> numbers;
    return BuildColumnArrays(separator, format, align, numbers);
}

QString BuildColumnArrays(const QString& separator, const QString& formatArgument, bool align,
                          std::array<CalcArray, 5>& numbers)
{
    ResetCalcState();
    const QString sep = TableSeparator(separator);
    const QString format = formatArgument.isEmpty() ? QStringLiteral("123456789") : formatArgument;
    ResetColumnArrays(TiQvRowCount);
    // Only the entries up to each column's count are written and read.
    for (CalcArray& column : numbers) {
        column.resize(ColumnValues[0].size());
        GiveBackSpareRoom(column);
    }
    SlotWidths.fill(0);
    TiQvLeftOutCount = 0;
    TiQvLeftOutCells.clear();
    // The display width of every present value, by row and slot, for the output.
    // Kept between runs: a long table's widths are not allocated afresh.
    static std::vector<int> widths;
    widths.assign(static_cast<std::size_t>(TiQvRowCount + 1) * TiQvSlotCount, -1);
    GiveBackSpareRoom(widths);
    auto widthOf = [](int r, int slot) -> int& {
        return widths[static_cast<std::size_t>(r) * TiQvSlotCount + static_cast<std::size_t>(slot - 1)];
    };

    // A present number slot: its width, and for slots 2 to 6 the column entry.
    auto keep = [&numbers, &widthOf](int r, int slot, const QString& value, int width, CalcValue number) {
        widthOf(r, slot) = width;
        int& widest = SlotWidths[static_cast<std::size_t>(slot)];
        widest = std::max(widest, width);
        if (slot <= 6) {
            const std::size_t column = static_cast<std::size_t>(slot - 2);
            const std::size_t entry = static_cast<std::size_t>(++ColumnCounts[column]);
            ColumnValues[column][entry] = CalcValue(value);
            numbers[column][entry] = std::move(number);
        }
    };
    const char16_t sepChar = sep.at(0).unicode();
    const qsizetype formatFields = format.size();
    // A number's text holds none of the other separators.
    const bool numbersMayHoldSeparator = QStringView(u"-+.Ee").contains(QChar(sepChar));
    for (int r = 1; r <= TiQvRowCount; ++r) {
        TiQvRow& row = TiQvRows[static_cast<std::size_t>(r)];
        row.joinedByTabs = false;
        row.writtenQuoted = 0;
        if (row.keptAsTyped)
            continue;
        unsigned asTyped = 0; // the slots written as their text stands, not as a number's text
        for (int slot = 1; slot <= TiQvSlotCount; ++slot) {
            QString& value = row[slot];
            const QStringView trimmed = TrimBlanksView(value);
            if (!IsPresentTrimmed(trimmed))
                continue;
            if (IsTextSlot(slot)) {
                widthOf(r, slot) = Widen(slot, trimmed.size() == value.size() ? value : trimmed.toString());
                asTyped |= 1u << slot;
                continue;
            }
            if (trimmed.size() != value.size())
                value = trimmed.toString(); // a number's slot keeps its text trimmed
            // No number, or one that could not be read as itself: the cell
            // keeps its text and stays out of its column.
            auto leaveOut = [&](TypedFault fault) {
                if (TiQvLeftOutCount++ < TiQvLeftOutKept)
                    TiQvLeftOutCells.push_back({r, FieldOfSlot(format, slot), slot <= 6 ? slot - 1 : 0, value, fault});
                widthOf(r, slot) = Widen(slot, value);
            };
            // One reading decides and gives the number: the calculation number
            // of the digits read, written back as its text.
            const NumberReading reading = ReadSlot(row, slot);
            if (!reading.reads()) {
                leaveOut(reading.fault);
                asTyped |= 1u << slot;
                continue;
            }
            // Written back as the number's text: what the split saw in it is gone.
            row.separatorIn &= ~(1u << slot);
            row.quoteIn &= ~(1u << slot);
            if (numbersMayHoldSeparator)
                asTyped |= 1u << slot;
            CalcValue number = CalcNumberOfReading(reading);
            if (!number.isDecimal()) {
                value = ValueText(number);
            } else if (!reading.isDecimalText()) {
                char16_t written[64];
                const int length = number.decimal().writeText(written);
                const QStringView text(written, length);
                if (text != QStringView(value))
                    value = text.toString();
            }
            // A number's text is plain ASCII: one display column a character.
            keep(r, slot, value, static_cast<int>(value.size()), std::move(number));
        }
        // How the row is joined, and which of its fields go in double quotes,
        // so that the next split cuts it as this one did.
        row.joinedByTabs = row.pasted
            && (row.keepTabs || (row.valueFields > formatFields && row.beyondStart >= 0)
                || FieldsHoldSeparator(row, format, sepChar));
        for (int slot = 1; asTyped >> slot; ++slot) {
            const QStringView v = TrimBlanksView(row[slot]);
            if (!(asTyped >> slot & 1u) || !WrittenQuoted(v, row.joinedByTabs ? u'\t' : sepChar, row, slot))
                continue;
            // Joined by the double quote, a field cannot be quoted: a pasted
            // row is joined by its TABs then, and quotes its fields as they need.
            if (sepChar == u'"' && row.pasted && !row.joinedByTabs) {
                row.joinedByTabs = true;
                row.writtenQuoted = 0;
                slot = 0;
                continue;
            }
            row.writtenQuoted |= 1u << slot;
            widthOf(r, slot) = Widen(slot, Quoted(v));
        }
    }

    const bool aligned = align && sep != QStringLiteral(" ");
    if (TiQvRowCount == 0)
        return aligned ? QStringLiteral("") : QString(); // no rows: empty, and null when not aligned
    int rowWidth = 2;
    for (int w : SlotWidths)
        rowWidth += w + 3;
    RowWriter out(qsizetype(TiQvRowCount) * rowWidth);
    const QStringView typed(TiQvText);
    QString quotedField;
    for (int r = 1; r <= TiQvRowCount; ++r) {
        const TiQvRow& row = TiQvRows[static_cast<std::size_t>(r)];
        // The fields beyond the format, as typed, from where the split found them.
        const QStringView beyond = row.valueFields > formatFields && row.beyondStart >= 0
            ? typed.mid(row.beyondStart, row.lineStart + row.lineLength - row.beyondStart)
            : QStringView();
        if (row.keptAsTyped) {
            const QStringView line = typed.mid(row.lineStart, row.lineLength);
            out.room(line.size() + 2);
            out.put(line);
            out.put(u'\r');
            out.put(u'\n');
            continue;
        }
        const char16_t rowSep = row.joinedByTabs ? u'\t' : sepChar;
        for (qsizetype j = 0; j < format.size(); ++j) {
            const int slot = SlotOf(format, j);
            QStringView v = slot ? TrimBlanksView(row[slot]) : QStringView();
            if (slot && (row.writtenQuoted >> slot & 1u)) {
                quotedField = Quoted(v);
                v = quotedField;
            }
            if (!aligned || slot == 0) {
                out.room(v.size() + 1);
                out.put(v);
                out.put(rowSep);
                continue;
            }
            const int known = widthOf(r, slot);
            const int width = known >= 0 ? known : DisplayWidth(v.toString());
            const int padding = SlotWidths[static_cast<std::size_t>(slot)] - width + 1;
            out.room(v.size() + std::max(padding, 0) + 2);
            if (slot == 1) {
                out.put(v);
                out.blanks(padding);
            } else {
                out.blanks(padding);
                out.put(v);
            }
            out.put(u' ');
            out.put(rowSep);
        }
        out.chop();
        if (!beyond.isNull()) {
            // The fields beyond the format, as typed.
            out.room(beyond.size() + 1);
            out.put(rowSep);
            out.put(beyond);
        }
        out.room(2);
        out.put(u'\r');
        out.put(u'\n');
    }
    return out.take();
}

} // namespace qy
