#include "grid/text/pointlines.h"

#include <cmath>
#include <utility>

#include "core/typedreading.h"

namespace qy {

using namespace listtext;

namespace {

// The roles of a line's fields by the block's map. `lead`: where the trimmed
// line begins in the line as given (the fields' starts count from there).
void GiveRoles(PointLine& p, const LineCut& cut, qsizetype lead, const PointListDecision& block)
{
    const PointLineRules& rules = block.rules;
    const QStringList& f = p.fields;
    auto field = [&f](int i) { return i < f.size() ? f.at(i) : QString(); };
    int k = 0;
    if (block.ids)
        p.id = field(k++);
    p.first = field(k++);
    p.second = field(k++);
    if (k >= f.size())
        return;
    switch (rules.rest) {
    case PointRest::Remark: {
        p.height = f.at(k++);
        if (!cut.spaced && !p.tabs) {
            // Text from outside in bare commas: what looks like more of the
            // height stays with it, as typed ("23,441"), where the reader
            // names it.
            while (k < f.size() && LooksLikeMoreNumber(f.at(k)))
                p.height += rules.separator + f.at(k++);
        }
        if (k + 1 == f.size() && cut.quotedAt(k))
            p.rest = f.at(k); // a quoted remark, whole
        else if (k < f.size())
            p.rest = Trimmed(QStringView(p.typed).mid(cut.starts[size_t(k)] - lead)).toString();
        return;
    }
    case PointRest::Notes: {
        // The notes of result rows (also in the height's place), and a
        // remark: what the list passes over.
        QStringList notes;
        if (IsResultNote(f.at(k)))
            notes.append(f.at(k));
        else
            p.height = f.at(k);
        for (++k; k < f.size(); ++k)
            if (!f.at(k).isEmpty())
                notes.append(f.at(k));
        p.rest = notes.join(rules.separator);
        return;
    }
    case PointRest::Nothing:
        p.height = f.at(k);
        return;
    }
}

// Whether a line's fields have roles to name it by: a line that lost its ID
// or whose ID runs on, that holds too few fields, whose separators run
// together or whose ID the answer made of a coordinate, has none.
bool HasRoles(PointMisfit misfit)
{
    return misfit != PointMisfit::NoSeparator && misfit != PointMisfit::TooFew && misfit != PointMisfit::LostId
        && misfit != PointMisfit::IdRunsOn && misfit != PointMisfit::Doubled && misfit != PointMisfit::NoCoordinate;
}

} // namespace

PointBlock CutPointList(PointListDecision decision)
{
    PointBlock block;
    std::vector<LineVerdict> verdicts = std::move(decision.verdicts);
    static_cast<PointListDecision&>(block) = std::move(decision);
    block.lines.reserve(verdicts.size());
    for (LineVerdict& v : verdicts) {
        PointLine& p = block.lines.emplace_back();
        p.line = v.line;
        p.typed = std::move(v.typed);
        p.fields = v.cut.fields;
        p.tabs = v.tabs;
        p.misfit = v.misfit;
        if (HasRoles(p.misfit))
            GiveRoles(p, v.cut, v.lead, block);
    }
    return block;
}

PointBlock ReadPointLines(QStringView text, const PointLineRules& rules, int maxLines, int* more)
{
    PointBlock block = CutPointList(DecidePointList(text, rules, maxLines));
    if (more)
        *more = block.beyond;
    return block;
}

std::vector<PointTextLine> SplitPointText(QStringView text)
{
    std::vector<PointTextLine> lines;
    int number = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.push_back({++number, text.mid(start, end - start)});
        start = end + (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
    }
    return lines;
}

QString PointMisfitWords(const PointLine& line, const PointListDecision& block, const QString& takes)
{
    switch (line.misfit) {
    case PointMisfit::None:
        return QString();
    case PointMisfit::NoSeparator:
        return NoSeparatorWords(block.tabs ? QChar(u'\t') : block.separator);
    case PointMisfit::TooFew:
        return QStringLiteral("只有 %1 项，一行至少要有%2两个坐标")
            .arg(line.fields.size())
            .arg(block.ids ? QStringLiteral("点号和") : QString());
    case PointMisfit::TooMany:
        return QStringLiteral("分成了 %1 项，一行只能有%2").arg(Meaningful(line.fields)).arg(takes);
    case PointMisfit::LostId:
        return QStringLiteral("的第一项“%1”像是一个数，其他行这里是点号：像是少了点号").arg(line.fields.at(0));
    case PointMisfit::IdRunsOn: {
        // What stands between the ID and the coordinate it runs into.
        QString between = QStringLiteral("空格");
        for (QChar c : line.fields.at(0)) {
            if (IsBlank(c))
                break;
            if (c == u',' || c == u'，') {
                between = QStringLiteral("逗号");
                break;
            }
            if (IsColon(c)) {
                between = QStringLiteral("冒号");
                break;
            }
            if (!c.isLetterOrNumber() && c != u'-' && c != u'+' && c != u'.' && c != u'_') {
                between = QStringLiteral("“") + c + QStringLiteral("”");
                break;
            }
        }
        return QStringLiteral("的点号“%1”中有%2：点号和坐标之间少了分隔符").arg(line.fields.at(0), between);
    }
    case PointMisfit::Doubled: {
        // The empty field between the two separators, by its role.
        const int ids = block.ids ? 1 : 0;
        int empty = 1;
        while (empty < line.fields.size() && !line.fields.at(empty).isEmpty())
            ++empty;
        const QString first = block.xFirst ? QStringLiteral("X") : QStringLiteral("Y");
        const QString second = block.xFirst ? QStringLiteral("Y") : QStringLiteral("X");
        const QString role = empty < ids ? QStringLiteral("点号")
                           : empty == ids ? first
                           : empty == ids + 1 ? second
                           : empty == ids + 2 ? QStringLiteral("高程")
                                              : QString();
        return role.isEmpty() ? QStringLiteral("中有两个分隔符连在一起，各项分不开")
                              : QStringLiteral("中两个分隔符连在一起，%1是空的（第 %2 项）").arg(role).arg(empty + 1);
    }
    case PointMisfit::NoCoordinate: {
        // The coordinate that the answer made no coordinate, beside the other.
        const QString first = block.xFirst ? QStringLiteral("X") : QStringLiteral("Y");
        const QString second = block.xFirst ? QStringLiteral("Y") : QStringLiteral("X");
        const QString a = line.fields.value(1), b = line.fields.value(2);
        const NumberReading ra = ReadNumber(a);
        const bool firstIsPlane = ra.reads() && std::abs(ra.value) > 360;
        return QStringLiteral("按您的选择第一项是点号，%1“%2”就不能是坐标（%3“%4”是平面坐标）：这一行像是没有点号")
            .arg(firstIsPlane ? second : first, firstIsPlane ? b : a, firstIsPlane ? first : second,
                 firstIsPlane ? a : b);
    }
    case PointMisfit::InDoubt:
        return QStringLiteral("：") + PointMapWords(block);
    }
    return QString();
}

QString PointMisfitSentence(const PointLine& line, const PointListDecision& block, const QString& takes)
{
    const QString id = line.id.isEmpty() ? QString() : QStringLiteral("（") + line.id + QStringLiteral("）");
    return QStringLiteral("第 %1 行").arg(line.line) + id + QStringLiteral("“") + line.typed + QStringLiteral("”")
        + PointMisfitWords(line, block, takes);
}

QString NoSeparatorWords(QChar separator)
{
    const QString sep = separator == u' '  ? QStringLiteral("空格")
                      : separator == u'\t' ? QStringLiteral("TAB")
                                           : QStringLiteral("“") + separator + QStringLiteral("”");
    return QStringLiteral("中没有分隔符") + sep + QStringLiteral("，各项分不开");
}

} // namespace qy
