#include "grid/text/pointdecision.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/typedreading.h"
#include "grid/text/fieldshapes.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "grid/text/pointlines.h"
#include "platform/host.h"

namespace qy {

using namespace listtext;

namespace {

// The fields of a line up to its height, an empty one counted: a remark or a
// note after it makes no line longer than another.
constexpr int kToHeight = 4;

// The free text's test of a data line: a separator, two digits, and at least
// as many digits as separators.
bool HoldsData(const LineCut& cut, QStringView line)
{
    const int separators = int(cut.fields.size()) - 1;
    int digits = 0;
    for (QChar c : line)
        if (IsDigit(c))
            ++digits;
    return separators >= 1 && digits >= 2 && digits >= separators;
}

// What a header line says of the columns: ID column and order, when it says
// anything ("*ID", "*X , Y", "*Y , X", "… , X , Y", "… , Y , X").
struct HeaderColumns {
    int ids = -1;
    int xFirst = -1;
    int x = -1, y = -1; // the fields naming X and Y
};

// A column head naming X (纬度, the latitude) or Y (经度, the longitude).
bool NamesX(const QString& head) { return head.startsWith(u'X') || head.startsWith(QStringLiteral("纬")); }
bool NamesY(const QString& head) { return head.startsWith(u'Y') || head.startsWith(QStringLiteral("经")); }
bool NamesId(const QString& head)
{
    for (const char16_t* name : {u"ID", u"点号", u"点名", u"序号", u"编号", u"NAME"})
        if (head.startsWith(QStringView(name)))
            return true;
    return false;
}

HeaderColumns ReadHeader(const QStringList& fields)
{
    auto f = [&fields](int i) {
        return i < fields.size() ? NormaliseGridChars(fields.at(i)).toUpper() : QString();
    };
    QString first = f(0);
    if (first.startsWith(QChar(0xFEFF)))
        first.remove(0, 1); // a spreadsheet's "CSV UTF-8"
    if (first.startsWith(u'*'))
        first.remove(0, 1); // the grid's own copy writes its heads without it
    const QString f2 = f(1), f3 = f(2);
    HeaderColumns h;
    if (NamesId(first))
        h.ids = 1;
    if (NamesX(first) && NamesY(f2))
        h = {0, 1, 0, 1};
    if (NamesY(first) && NamesX(f2))
        h = {0, 0, 1, 0};
    if (NamesX(f2) && NamesY(f3))
        h = {1, 1, 1, 2};
    if (NamesY(f2) && NamesX(f3))
        h = {1, 0, 2, 1};
    return h;
}

// The fields of a line up to its height, an empty one counted.
int UpToHeight(const QStringList& f, PointRest rest)
{
    int n = int(f.size());
    if (rest == PointRest::Notes)
        for (int i = kToHeight - 1; i < n; ++i)
            if (IsResultNote(f.at(i))) {
                n = i;
                break;
            }
    return std::min(n, kToHeight);
}

// Digits only, and a sign before them when `sign`.
bool Digits(QStringView t, bool sign)
{
    if (sign && !t.isEmpty() && (t[0] == u'-' || t[0] == u'+'))
        t = t.mid(1);
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return IsDigit(c); });
}

// The fields the line would hold without a slip: a decimal comma in its last
// number ("2,5" after the coordinates: a whole number of at most five digits
// and digits after the comma) or two separators with nothing between them
// before its last field. The same count when it holds none.
int CountWithoutSlip(const LineCut& cut, int count)
{
    const QStringList& f = cut.fields;
    const int m = Meaningful(f);
    if (cut.doubled >= 1 && cut.doubled < m)
        return count - 1;
    if (m >= 3 && !cut.quotedAt(m - 2) && !cut.quotedAt(m - 1) && f.at(m - 2).size() <= 6
        && Digits(f.at(m - 2), true) && Digits(f.at(m - 1), false))
        return count - 1;
    return count;
}

// What a coordinate field can be: a plane coordinate (a number beyond 360),
// a small number or an angle (which no plane coordinate is), or unknown
// (it does not read; the reader names it).
enum class CoordinateKind : unsigned char { Unknown, Small, Plane };
CoordinateKind KindOf(QStringView field)
{
    if (HoldsAngleMarks(field))
        return ReadAngle(field, AngleNotation::Decimal).reads() ? CoordinateKind::Small : CoordinateKind::Unknown;
    const NumberReading r = ReadNumber(field);
    if (!r.reads())
        return CoordinateKind::Unknown;
    return std::abs(r.value) > 360 ? CoordinateKind::Plane : CoordinateKind::Small;
}

// Read with an ID first, the line's two coordinates can be coordinates: not
// a plane coordinate beside a number that no plane coordinate is.
bool IdSense(const QStringList& f)
{
    if (f.size() < 3)
        return true;
    const CoordinateKind a = KindOf(f.at(1)), b = KindOf(f.at(2));
    return !((a == CoordinateKind::Plane && b == CoordinateKind::Small)
             || (a == CoordinateKind::Small && b == CoordinateKind::Plane));
}

// The most common of the counts 2..4 (the larger of two as common), and
// another as common, 0 when none is.
struct Usual {
    int fields = 0;
    int tiedWith = 0;
};
Usual MostCommon(const std::array<int, 5>& c)
{
    Usual u;
    for (int k = 1; k < 5; ++k)
        if (c[size_t(k)] > 0 && c[size_t(k)] >= c[size_t(u.fields)])
            u.fields = k;
    for (int k = 2; k < 5; ++k)
        if (k != u.fields && u.fields >= 2 && c[size_t(k)] == c[size_t(u.fields)])
            u.tiedWith = k;
    return u;
}

// A line of three numbers: an ID, X and Y, or X, Y and a height?
bool Three(const LineVerdict& v, PointRest rest)
{
    return !v.unseparated && v.numberFirst && CoreFields(v.cut.fields, rest) == 3;
}
bool ExactlyThree(const LineVerdict& v, PointRest rest)
{
    return Three(v, rest) && UpToHeight(v.cut.fields, rest) == 3;
}

// Two separators with nothing between them in a line written with " , ",
// where the list takes no empty field (in the grid's text, before the
// remark). An empty field between bare commas ("A,,4391780.085") is a field
// left empty, which its reader names.
bool DoubledSeparator(const LineCut& cut, PointRest rest)
{
    return cut.doubled >= 0 && cut.spaced && (rest != PointRest::Remark || cut.doubled < kToHeight);
}

// A field after the height that the list does not take: in a list without
// remarks any; in the free text one that is more of a number ("441" of
// "23,441"), where notes and a remark are passed over.
bool MoreThanTaken(const QStringList& f, int height, PointRest rest)
{
    for (int k = height + 1; k < f.size(); ++k) {
        const QString& field = f.at(k);
        if (field.isEmpty())
            continue;
        if (rest == PointRest::Nothing || (rest == PointRest::Notes && !IsResultNote(field) && LooksLikeMoreNumber(field)))
            return true;
    }
    return false;
}

// Every data line judged by the map.
void JudgeLines(PointListDecision& d)
{
    const PointLineRules& rules = d.rules;
    const PointListDecision::Basis& b = d.basis;
    // Under a header or a setting, a line that lost its ID stands among lines
    // that mostly hold IDs.
    const bool othersHoldIds = b.idFirst > 0 && b.idFirst >= b.numberFirst;
    const bool answeredIds = d.answered && d.threeAreIds;
    for (LineVerdict& v : d.verdicts) {
        const LineCut& cut = v.cut;
        const int needs = d.ids ? 3 : 2;
        const bool exactlyThree = ExactlyThree(v, rules.rest);
        const bool otherFields = UpToHeight(cut.fields, rules.rest) != b.usualIdFields;
        v.misfit = PointMisfit::None;
        if (v.unseparated)
            v.misfit = PointMisfit::NoSeparator;
        else if (int(cut.fields.size()) < needs)
            v.misfit = PointMisfit::TooFew;
        else if (d.ids && !cut.quotedAt(0) && IdRunsOn(cut.fields.at(0)))
            v.misfit = PointMisfit::IdRunsOn;
        else if (d.ids && v.numberFirst && Meaningful(cut.fields) > 0
                 && (b.byLines ? (otherFields && !(answeredIds && exactlyThree)) || (exactlyThree && !d.threeAreIds)
                               : othersHoldIds && otherFields))
            v.misfit = PointMisfit::LostId;
        else if (DoubledSeparator(cut, rules.rest))
            v.misfit = PointMisfit::Doubled;
        else if (MoreThanTaken(cut.fields, d.ids ? 3 : 2, rules.rest))
            v.misfit = PointMisfit::TooMany;
        else if (answeredIds && v.numberFirst && !v.idSense && (!b.decided || exactlyThree))
            v.misfit = PointMisfit::NoCoordinate; // the answer gave it an ID
        else if (d.source == PointMapSource::Tie && Meaningful(cut.fields) > 0)
            v.misfit = PointMisfit::InDoubt;
    }
}

} // namespace

PointListDecision DecidePointList(QStringView text, const PointLineRules& rules, int maxLines)
{
    PointListDecision d;
    d.rules = rules;
    d.xFirst = rules.xFirst;
    d.separator = rules.separator;
    const size_t limit = size_t(std::max(maxLines, 0));
    if (text.startsWith(QChar(0xFEFF)))
        text = text.mid(1); // the byte-order mark of a spreadsheet's "CSV UTF-8"
    HeaderColumns header;
    std::vector<LineVerdict>& kept = d.verdicts;

    // The header, the title; the lines that hold data, each cut by its own
    // separator kind. Past the lines kept, lines are only counted (a list's
    // lines beyond what a road takes are never cut).
    const std::vector<PointTextLine> lines = SplitPointText(text);
    kept.reserve(std::min(lines.size(), limit));
    for (const PointTextLine& l : lines) {
        const QStringView t = Trimmed(l.text);
        if (t.isEmpty())
            continue;
        d.blank = false;
        // A header comes only before the first data line: a "*" line after
        // it is a point whose ID begins with "*".
        const bool beforeData = kept.empty() && d.headerLine == 0 && d.beyond == 0;
        const bool star = t.startsWith(u'*') || t.startsWith(u'＊');
        if (!beforeData && !rules.notes && kept.size() >= limit) {
            ++d.beyond;
            continue;
        }
        const bool tabs = IsTabRow(l.text, rules);
        LineCut cut = CutLine(l.text, rules, tabs);
        if (beforeData && star && rules.gridHeader) {
            d.headerLine = l.number;
            d.header = cut.fields;
            header = ReadHeader(d.header);
            continue;
        }
        // A header of column names: a "*" line that names them, a
        // spreadsheet's header, the grid's own copy of its heads.
        if (beforeData && (star || IsGridHeaderLine(cut.fields))) {
            const HeaderColumns h = ReadHeader(cut.fields);
            if (star ? h.ids >= 0 || h.xFirst >= 0 : h.xFirst >= 0) {
                d.headerLine = l.number;
                d.header = cut.fields;
                header = h;
                if (star && rules.notes && d.title.isEmpty())
                    d.title = t.toString();
                continue;
            }
        }
        const bool unseparated = cut.fields.size() == 1 && RunsNumbersTogether(t);
        if (rules.notes && !HoldsData(cut, l.text) && !unseparated) {
            if (star && d.title.isEmpty())
                d.title = t.toString();
            continue;
        }
        if (kept.size() >= limit) {
            ++d.beyond;
            continue;
        }
        LineVerdict& v = kept.emplace_back();
        v.line = l.number;
        v.typed = t.toString();
        v.lead = t.data() - l.text.data();
        v.tabs = tabs;
        v.unseparated = unseparated;
        v.numberFirst = FirstIsNumber(cut.fields.at(0));
        if (v.numberFirst)
            v.idSense = IdSense(cut.fields);
        v.cut = std::move(cut);
    }
    d.headerX = header.x;
    d.headerY = header.y;
    if (header.xFirst >= 0)
        d.xFirst = header.xFirst == 1;

    // The map, decided once from the lines that give points.
    PointListDecision::Basis& b = d.basis;
    int tabRows = 0, lineCount = 0;
    std::array<int, 5> counts{}, clean{}; // lines by their fields up to the height, capped at 4; without a slip
    for (LineVerdict& v : kept) {
        // A line of separators only (",,," below a list) says nothing of the map.
        if (v.unseparated || Meaningful(v.cut.fields) == 0)
            continue;
        // Only a line of two fields or more, its first not empty, says what
        // its first column holds.
        if (Meaningful(v.cut.fields) >= 2 && !v.cut.fields.at(0).isEmpty())
            ++(v.numberFirst ? b.numberFirst : b.idFirst);
        tabRows += v.tabs;
        ++lineCount;
        const int count = CoreFields(v.cut.fields, rules.rest);
        const int withoutSlip =
            v.tabs || rules.separator != u',' || v.cut.spaced ? count : CountWithoutSlip(v.cut, count);
        ++counts[size_t(std::min(count, 4))];
        v.slipFree = static_cast<signed char>(std::min(withoutSlip, 4));
        ++clean[size_t(v.slipFree)];
        d.slipLines += withoutSlip != count;
    }
    d.tabs = tabRows * 2 > lineCount;
    const Usual usual = MostCommon(clean);
    d.slipMajority = MostCommon(counts).fields != usual.fields;
    b.decided = true;
    if (header.ids >= 0) {
        d.ids = header.ids == 1;
        d.source = PointMapSource::Header;
    } else if (rules.idSetting >= 0) {
        d.ids = rules.idSetting == 1;
        d.source = PointMapSource::Setting;
    } else if (b.idFirst > 0 && b.idFirst >= b.numberFirst) {
        d.ids = true;
        d.source = PointMapSource::FirstColumn;
    } else if (usual.tiedWith != 0 && usual.fields != 3 && usual.tiedWith != 3) {
        // As many lines of two fields as of four: whether the lines carry
        // IDs is open, and no count decides it.
        d.source = PointMapSource::Tie;
        d.tieFields[0] = std::min(usual.fields, usual.tiedWith);
        d.tieFields[1] = std::max(usual.fields, usual.tiedWith);
    } else if (usual.fields != 3 && usual.tiedWith == 0) {
        // Two fields are two coordinates; four or more carry an ID (a list
        // without IDs holds two coordinates and a height; a remark without an
        // ID is no list from outside the program).
        d.ids = usual.fields >= 4;
    } else {
        b.decided = false; // three fields, or a tie with three: the question decides
    }
    b.byLines = d.source != PointMapSource::Header && d.source != PointMapSource::Setting;

    // The fields the lines with an ID usually have (of the lines that begin
    // with a field that cannot be a number, when there are such).
    std::array<int, 5> idCounts{};
    for (const LineVerdict& v : kept)
        if (!v.unseparated && Meaningful(v.cut.fields) > 0 && v.cut.fields.size() > 1
            && (!v.numberFirst || b.idFirst == 0))
            ++idCounts[size_t(UpToHeight(v.cut.fields, rules.rest))];
    b.usualIdFields = MostCommon(idCounts).fields;

    // Lines of three numbers: an ID, X and Y, or X, Y and a height? Where the
    // header or the setting decided, the map reads them; else the question is
    // open, once for the text. In a text whose lines carry IDs, a line of
    // exactly three fields (an empty fourth one, "100002,X,Y,", is a height
    // left empty) is in doubt when the ID lines hold three fields too.
    if (b.byLines && d.source != PointMapSource::Tie) {
        for (size_t i = 0; i < kept.size(); ++i) {
            const LineVerdict& v = kept[i];
            // Undecided, a line of three numbers as it stands without its slip
            // ("4391900.000,564800.000,2,5") is in doubt too.
            const bool three = Three(v, rules.rest) || (v.numberFirst && !v.unseparated && v.slipFree == 3);
            if (b.decided ? d.ids && b.usualIdFields == 3 && ExactlyThree(v, rules.rest) : three) {
                d.threeNumbers = true;
                d.questionIndex = int(i);
                break;
            }
        }
    }
    if (d.threeNumbers) {
        if (!b.decided)
            d.ids = false; // unanswered: X, Y and H
        if (!b.decided || d.source == PointMapSource::Fields)
            d.source = PointMapSource::Default;
    } else if (!b.decided) {
        d.ids = b.idFirst > 0; // every line of three begins with an ID
    }
    JudgeLines(d);
    return d;
}

void AnswerThreeNumbers(PointListDecision& d, bool ids)
{
    if (!d.threeNumbers)
        return;
    d.answered = true;
    d.threeAreIds = ids;
    if (!d.basis.decided)
        d.ids = ids;
    if (d.source == PointMapSource::Default)
        d.source = PointMapSource::Answer;
    JudgeLines(d);
}

bool AskThreeNumbers(PointListDecision& d)
{
    if (!d.questionOpen())
        return false;
    const LineVerdict& v = d.verdicts[size_t(d.questionIndex)];
    const bool yes = ShowMessage(ThreeNumbersQuestion(v.line, v.typed, v.cut.fields, d.xFirst), ThreeNumbersTitle(),
                                 MessageButtons::YesNo, MessageIcon::Question)
        == MessageAnswer::Yes;
    AnswerThreeNumbers(d, yes);
    return true;
}

QString ThreeNumbersTitle()
{
    return QStringLiteral("三个数的行怎样读？");
}

QString ThreeNumbersQuestion(int number, const QString& typed, const QStringList& fields, bool xFirst)
{
    auto field = [&fields](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    const QString a = field(0), b = field(1), c = field(2);
    const QString first = xFirst ? QStringLiteral("X") : QStringLiteral("Y");
    const QString second = xFirst ? QStringLiteral("Y") : QStringLiteral("X");
    return QStringLiteral("第 %1 行“%2”是三个数，可以有两种读法：\r\n\r\n").arg(number).arg(typed)
        + QStringLiteral("    是：点号 %1，%2 %3，%4 %5（没有高程）\r\n").arg(a, first, b, second, c)
        + QStringLiteral("    否：%1 %2，%3 %4，高程 %5（没有点号）\r\n\r\n").arg(first, a, second, b, c)
        + QStringLiteral("各行的第一项是点号吗？所有三个数的行都按这一选择读取。\r\n")
        + QStringLiteral("（数据前有一行标题，如“*ID , %1 , %2”或“* %1 , %2 , H”，就不再询问。）").arg(first, second);
}

QString PointMapWords(const PointListDecision& d)
{
    const QString first = d.xFirst ? QStringLiteral("X") : QStringLiteral("Y");
    const QString second = d.xFirst ? QStringLiteral("Y") : QStringLiteral("X");
    if (d.source == PointMapSource::Tie)
        return QStringLiteral("有 %1 项的行和有 %2 项的行一样多，分不清各行的第一项是不是点号（请在数据前加一行标题，如“*ID , %3 , %4 , H”或“* %3 , %4 , H”）")
            .arg(d.tieFields[0])
            .arg(d.tieFields[1])
            .arg(first, second);
    QString words = QStringLiteral("各列依次为：") + (d.ids ? QStringLiteral("点号、") : QString()) + first
        + QStringLiteral("、") + second + QStringLiteral("、高程");
    switch (d.source) {
    case PointMapSource::Header: return words + QStringLiteral("（由标题行决定）");
    case PointMapSource::Setting: return words + QStringLiteral("（按窗口的设置）");
    case PointMapSource::FirstColumn: return words + QStringLiteral("（多数行的第一项是点号）");
    case PointMapSource::Fields: words += QStringLiteral("（按多数行的项数）"); break;
    case PointMapSource::Answer: words += QStringLiteral("（三个数的行按您的选择）"); break;
    case PointMapSource::Default:
        words += d.ids ? QStringLiteral("（三个数的行按 ") + first + QStringLiteral("、") + second
                             + QStringLiteral("、高程读，不是点号）")
                       : QStringLiteral("（三个数的行按坐标和高程读）");
        break;
    case PointMapSource::Tie: break;
    }
    // The lines' field counts decided: a majority made only by slips was not followed.
    if (d.slipMajority)
        words += QStringLiteral("；有 %1 行像是用了小数逗号或连着两个分隔符，定各列时没有按它们的项数").arg(d.slipLines);
    return words;
}

} // namespace qy
