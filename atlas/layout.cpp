/*
 * Computes the atlas page's geometry in twips from plain numbers, with no widgets.
 * LayoutParameterRows clamps a 参数 index, reads the groups its table entry names through
 * ShownGroups, and places every one of the 22 rows with PlaceRow at its group line's top. The
 * Frame3 height it returns is what LayoutAtlasFrames takes to stack frames 2 to 5 against the
 * fixed button row. The display-format table and LeadingEntryNumber read the program's own combo
 * entries.
 */
#include "atlas/layout.h"

#include "platform/doubles.h"

namespace qy {
namespace {

// Sizes of the parts of a row (twips).
constexpr int kNameWidth = 720, kBoxHeight = 405;
constexpr int kEqualsWidth = 180, kEqualsHeight = 300;
// Input and unit of rows 1..20 stand 90 twips further left than the design's
// 1545-wide input and unit at 2490 put them, so that a unit as wide as its box
// ("m³/d") keeps a gap to the next row's name.
constexpr int kInputHeight = 450, kInputWidth = 1455;
constexpr int kUnitWidth = 630;
// Tops of the first to fifth shown group, and Frame3's height per shown group.
constexpr int kFirstGroupTop = 180, kGroupStep = 470, kFrame3Base = 270, kNoRowsHeight = 15;
// Row 21 spans the line when row 22 is hidden.
constexpr int kRow21Input = 5895, kRow21Unit = 6840, kRow21WideInput = 13455, kRow21WideUnit = 14400;

// Rows 1..20 stand five to a line, k being the column 0..4 and each column 3000 twips on. Row 8
// has k = 2, so its name is at 6120, its "=" at 6760, its input at 6960 and its unit at 8400. The
// first column's "=" sits at 750 rather than following the 3760 series.
ParameterRow PlaceRow(int row, int top, bool visible, bool row22Visible)
{
    ParameterRow r;
    r.visible = visible;
    r.top = top;
    int nameLeft, equalsLeft, inputLeft, inputWidth, unitLeft;
    if (row <= 20) {
        const int k = (row - 1) % 5;
        nameLeft = 120 + 3000 * k;
        equalsLeft = k == 0 ? 750 : 3760 + 3000 * (k - 1);
        inputLeft = 960 + 3000 * k;
        inputWidth = kInputWidth;
        unitLeft = 2400 + 3000 * k;
    } else if (row == 21) {
        nameLeft = 120;
        equalsLeft = 750;
        inputLeft = 960;
        // With row 22 shown, row 21 keeps the left half (input 5895 wide, unit at 6840) and row 22
        // takes the right from 7680. With row 22 hidden, row 21 stretches to a unit at 14400.
        inputWidth = row22Visible ? kRow21Input : kRow21WideInput;
        unitLeft = row22Visible ? kRow21Unit : kRow21WideUnit;
    } else {
        nameLeft = 7680;
        equalsLeft = 8320;
        inputLeft = 8520;
        inputWidth = 5985;
        unitLeft = 14490;
    }
    r.input = QRect(inputLeft, top, inputWidth, kInputHeight);
    r.name = QRect(nameLeft, top + 20, kNameWidth, kBoxHeight);
    r.equals = QRect(equalsLeft, top + 70, kEqualsWidth, kEqualsHeight);
    r.unit = QRect(unitLeft, top + 20, kUnitWidth, kBoxHeight);
    return r;
}

} // namespace

const QStringList& ParameterGroupEntries()
{
    static const QStringList entries{
        QStringLiteral(" 0 行"), QStringLiteral(" 1 行"), QStringLiteral(" 2 行"), QStringLiteral(" 3 行"),
        QStringLiteral(" 4 行"), QStringLiteral(" 5 行"), QStringLiteral("12 行"), QStringLiteral("13 行"),
        QStringLiteral("14 行"), QStringLiteral("15 行"), QStringLiteral("23 行"), QStringLiteral("24 行"),
        QStringLiteral("25 行"), QStringLiteral("34 行"), QStringLiteral("35 行"), QStringLiteral("45 行"),
        QStringLiteral("123 行"), QStringLiteral("124 行"), QStringLiteral("125 行"), QStringLiteral("134 行"),
        QStringLiteral("135 行"), QStringLiteral("145 行"), QStringLiteral("234 行"), QStringLiteral("235 行"),
        QStringLiteral("245 行"), QStringLiteral("345 行"), QStringLiteral("1234行"), QStringLiteral("1235行"),
        QStringLiteral("1245行"), QStringLiteral("1345行"), QStringLiteral("2345行"), QStringLiteral("12345行")};
    return entries;
}

int ClampGroupIndex(int index)
{
    return index < 0 ? 0 : index > kParameterGroupIndexMax ? kParameterGroupIndexMax : index;
}

std::array<bool, kGroupCount> ShownGroups(int index)
{
    std::array<bool, kGroupCount> shown{};
    // Only the digits 1 to 5 of the entry count, and blanks, "0" and "行" are passed over. So "25
    // 行" (index 12) marks elements 1 and 4, and " 0 行" marks none.
    for (const QChar c : ParameterGroupEntries().at(ClampGroupIndex(index)))
        if (c >= QLatin1Char('1') && c <= QLatin1Char('5'))
            shown[c.unicode() - '1'] = true;
    return shown;
}

int GroupOfRow(int row)
{
    return row >= 21 ? 5 : (row - 1) / 5 + 1;
}

QChar RowVariable(int row)
{
    static const char letters[] = "XYZMNABCDGHIJKLPQRSTUV";
    return row >= 1 && row <= kRowCount ? QLatin1Char(letters[row - 1]) : QChar();
}

bool RowNameShows(const QString& plainName)
{
    return plainName > QStringLiteral("   ");
}

ParameterRowsLayout LayoutParameterRows(int index, const std::array<QString, kRowCount>& plainNames, bool namesDecide)
{
    ParameterRowsLayout out;
    index = ClampGroupIndex(index);
    if (index == 0)
        return out; // every row hidden, Frame3 15 high
    out.placed = true;
    const auto shown = ShownGroups(index);
    // A row shows only when its group is shown and, if namesDecide holds, its name sorts above
    // three blanks. Because rowVisible(22) is passed to PlaceRow, row 21 widens whenever row 22 is
    // hidden, whether by its group or by its name.
    auto rowVisible = [&](int row) {
        return shown[GroupOfRow(row) - 1] && (!namesDecide || RowNameShows(plainNames[row - 1]));
    };
    int top = kFirstGroupTop;
    int shownCount = 0;
    for (int g = 1; g <= kGroupCount; ++g) {
        // Shown groups take the next line slot, 470 twips apart from 180, and a hidden group's
        // rows sit invisible at the slot the next shown group will take. For "25 行", group 1 sits
        // hidden at 180, group 2 at 180, groups 3 and 4 hidden at 650, group 5 at 650. Frame3 is
        // then 270 + 2 × 470 = 1210 high.
        const int groupTop = shown[g - 1] ? kFirstGroupTop + kGroupStep * shownCount : top;
        for (int row = 1; row <= kRowCount; ++row)
            if (GroupOfRow(row) == g)
                out.rows[row - 1] = PlaceRow(row, groupTop, rowVisible(row), rowVisible(22));
        if (shown[g - 1])
            top = kFirstGroupTop + kGroupStep * ++shownCount;
    }
    out.frame3Height = kFrame3Base + kGroupStep * shownCount;
    return out;
}

FramesLayout LayoutAtlasFrames(int formula1Height, int frame3Height, const PageFrames& page)
{
    FramesLayout out;
    if (formula1Height < 0)
        return out;
    out.formula1Height = formula1Height;
    // With formula 1 at 2250 and Frame3 1210 high, Frame 2 is 2385 high and Frame3 starts at 1210
    // + 2385 = 3595. Frame4 starts at 4805, and Frame5 at 5965 with a height of 9800 − 5965 =
    // 3835. Formula 2 is then 3700 high.
    out.frame2Height = formula1Height + 135;
    const int below2 = page.frame2Top + *out.frame2Height;
    int frame5Top, frame5Height;
    if (frame3Height > 30) {
        out.frames34Shown = true;
        out.frame3Top = below2;
        out.frame4Top = below2 + frame3Height;
        frame5Top = *out.frame4Top + page.frame4Height;
        const int d = page.frame6Top - frame5Top;
        if (d < 360) {
            // Too little room: a minimal formula 2 over the top of the button row.
            frame5Top = page.frame6Top;
            frame5Height = 360;
        } else {
            frame5Height = d;
        }
    } else {
        frame5Top = below2;
        frame5Height = page.frame6Top - frame5Top; // no minimum
    }
    out.frame5Top = frame5Top;
    // Without rows, a formula 1 reaching below the button row's top gives a negative height here.
    // frame5Top is kept, but the heights stay empty.
    if (frame5Height < 0)
        return out;
    out.frame5Height = frame5Height;
    if (frame5Height - 135 < 0)
        return out;
    out.formula2Height = frame5Height - 135;
    return out;
}

std::optional<DisplayFormat> DisplayFormatFor(int format)
{
    switch (format) {
    // The fields run richText1, image1, richText2, image2. Format 1 ("1图文") shows the picture on
    // top and the text below, and format 3 the reverse.
    case 0: return DisplayFormat{true, false, true, false};
    case 1: return DisplayFormat{false, true, true, false};
    case 2: return DisplayFormat{false, true, false, true};
    case 3: return DisplayFormat{true, false, false, true};
    default: return std::nullopt;
    }
}

const QStringList& DisplayFormatEntries()
{
    static const QStringList entries{QStringLiteral("0文文"), QStringLiteral("1图文"), QStringLiteral("2图图"),
                                     QStringLiteral("3文图")};
    return entries;
}

int LeadingEntryNumber(const QString& entry)
{
    // The entries are the program's own lists ("8位小数", "1 度分秒", "125 点"):
    // the whole number in ASCII digits they begin with, blanks before it aside.
    qsizetype i = 0;
    while (i < entry.size() && entry.at(i) == u' ')
        ++i;
    int n = 0;
    // At most nine digits are read, so n stays below 10⁹ and within int: "1234567890" gives
    // 123456789. Only ASCII blanks are skipped, not tabs or full-width spaces.
    for (int digits = 0; i < entry.size() && entry.at(i) >= u'0' && entry.at(i) <= u'9' && digits < 9; ++i, ++digits)
        n = n * 10 + (entry.at(i).unicode() - u'0');
    return n;
}

} // namespace qy
