#include "atlas/editing.h"

#include "atlas/formuladb.h" // kMaxFormulaIdLength
#include "platform/database.h"
#include "platform/doubles.h"

namespace qy {

FormulaIdCheck ValidateFormulaId(const QString& typed, const QString& prefix)
{
    const QString id = TrimBlanks(typed);
    const qsizetype n = id.size(), p = prefix.size();
    if (n == 0 || n > kMaxFormulaIdLength)
        return {};
    if (n > p && id.startsWith(prefix))
        return {true, id};
    if (n > p && n > kMaxFormulaIdLength - p)
        return {};
    return {true, prefix + id};
}

KeypadEdit KeypadInsert(const QString& text, int savedStart, int savedLength, const QString& key)
{
    KeypadEdit out;
    QString left, right;
    int start = savedStart;
    if (!(text.isEmpty() && savedStart == 0)) {
        start = qBound(0, savedStart, int(text.size()));
        left = text.left(start);
        right = text.mid(start + qMax(0, savedLength), 9999);
    }
    out.text = left + key + right;
    out.caret = start + int(key.size());
    return out;
}

int LoadUserMarks(const QString& menuConnection, QStringList& marks)
{
    DbOperation op(menuConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = QStringLiteral("用户表");
    s.columns = {QStringLiteral("用户号")};
    s.orderBy = QStringLiteral("用户号");
    if (!op.select(s))
        return -1;
    for (int row = 0; row < op.rowCount(); ++row) {
        const QString mark = op.value(row, 0).toString(); // Null reads as ""
        if (mark > QStringLiteral(" "))
            marks << mark;
    }
    return op.rowCount();
}

} // namespace qy

// --- what the editor shows of a record and what a save writes -------------------

namespace qy {
namespace {

constexpr int kLowestHeight = 100, kHighestHeight = 300, kHeightStep = 25;

// The entry of a new page for each list of a 16-bit column.
short NewPageEntry(int column)
{
    return column == FcCredibility || column == FcFormat || column == FcParameters ? 1 : 0;
}

bool IsListColumn(int column)
{
    return column == FcCredibility || (column >= FcPrecision && column <= FcUCoins);
}

short& ListValue(FormulaRecord& r, int column)
{
    switch (column) {
    case FcCredibility: return r.credibility;
    case FcPrecision: return r.precision;
    case FcFormat: return r.format;
    case FcAngle: return r.angle;
    case FcParameters: return r.parameters;
    default: return r.uCoins;
    }
}

short ListValue(const FormulaRecord& r, int column)
{
    return ListValue(const_cast<FormulaRecord&>(r), column);
}

QString HeightEntry(double pixels)
{
    return DoubleToText(pixels) + QStringLiteral(" 点");
}

} // namespace

QStringList Formula1HeightEntries()
{
    QStringList out;
    for (int h = kLowestHeight; h <= kHighestHeight; h += kHeightStep)
        out << HeightEntry(h);
    return out;
}

int EditorEntryCount(int column)
{
    switch (column) {
    case FcCredibility: return 10;
    case FcPrecision: return 2;
    case FcFormat: return 4;
    case FcAngle: return 4;
    case FcParameters: return 32;
    case FcUCoins: return 10;
    default: return 0;
    }
}

QString EditorFieldName(int column)
{
    static const QStringList names{QStringLiteral("用户"),     QStringLiteral("信度"),     QStringLiteral("修改日期"),
                                   QStringLiteral("类别"),     QStringLiteral("ID号"),     QStringLiteral("相近关联"),
                                   QStringLiteral("公式名称"), QStringLiteral("公式简介"), QStringLiteral("精度"),
                                   QStringLiteral("图文格式"), QStringLiteral("角度格式"), QStringLiteral("参数个数"),
                                   QStringLiteral("U币"),      QStringLiteral("公式高度"), QStringLiteral("式 1 的文字"),
                                   QStringLiteral("图片 1"),   QStringLiteral("式 2 的文字"), QStringLiteral("图片 2"),
                                   QStringLiteral("后台运算表达式"), QStringLiteral("公式输出单位")};
    QString name;
    if (column < names.size())
        name = names[column];
    else if (column < FcParameterUnit1)
        name = QStringLiteral("第 %1 行参数名称").arg(column - FcParameterName1 + 1);
    else
        name = QStringLiteral("第 %1 行单位").arg(column - FcParameterUnit1 + 1);
    return name + QStringLiteral("（") + FormulaColumnNames().value(column) + QStringLiteral("）");
}

namespace {

// The fields of a record a page cannot show; the user mark and the category
// only against the lists given (the editor's, whose lists a save writes back).
QList<UnshownField> FieldsNotShown(const FormulaRecord& r, const QStringList* users, const QStringList* categoryIds)
{
    QList<UnshownField> out;
    for (int c = 0; c < kFormulaColumnCount; ++c) {
        if (!r.readable(c)) {
            out.append({c, QStringLiteral("数据库中的值为空或无法读取")});
            continue;
        }
        if (c == FcUser && users && !r.user.isEmpty() && !users->contains(r.user))
            out.append({c, QStringLiteral("“%1”不在用户列表中").arg(r.user)});
        else if (c == FcCategory && categoryIds && !categoryIds->mid(1).contains(r.category))
            out.append({c, QStringLiteral("“%1”不是本图册的类别").arg(r.category)});
        else if (c == FcFormula1Height && !Formula1HeightEntries().contains(HeightEntry(r.formula1Height)))
            out.append({c, QStringLiteral("值为 %1，不是可选的高度（%2 至 %3 点，每 %4 点一档）")
                               .arg(DoubleToText(r.formula1Height))
                               .arg(kLowestHeight)
                               .arg(kHighestHeight)
                               .arg(kHeightStep)});
        else if (IsListColumn(c) && (ListValue(r, c) < 0 || ListValue(r, c) >= EditorEntryCount(c)))
            out.append({c, QStringLiteral("值为 %1，不在可选的 0 至 %2 之内")
                               .arg(ListValue(r, c))
                               .arg(EditorEntryCount(c) - 1)});
    }
    return out;
}

// One line per field: its name and why it cannot be shown.
QString FieldLines(const QList<UnshownField>& fields)
{
    QString lines;
    for (const UnshownField& f : fields)
        lines += QStringLiteral("\r\n    ") + EditorFieldName(f.column) + QStringLiteral("：") + f.why;
    return lines;
}

bool ComputingReads(int column)
{
    return column == FcProgram || column == FcPrecision || column == FcAngle || column == FcParameters
        || column >= FcParameterName1;
}

} // namespace

QList<UnshownField> FieldsTheEditorCannotShow(const FormulaRecord& r, const QStringList& users,
                                              const QStringList& categoryIds)
{
    return FieldsNotShown(r, &users, &categoryIds);
}

QString UnshownFieldsMessage(const QString& id, const QList<UnshownField>& fields)
{
    return QStringLiteral("公式 %1 的以下内容无法在编辑窗口中显示：").arg(id) + FieldLines(fields)
         + QStringLiteral("\r\n这些栏没有显示数据库中的内容。保存时它们在数据库中保持原样，"
                          "除非你在这些栏中重新选择或填写。");
}

QList<UnshownField> FieldsTheBookCannotShow(const FormulaRecord& r)
{
    return FieldsNotShown(r, nullptr, nullptr);
}

QList<UnshownField> FieldsComputingNeeds(const QList<UnshownField>& fields)
{
    QList<UnshownField> out;
    for (const UnshownField& f : fields)
        if (ComputingReads(f.column))
            out.append(f);
    return out;
}

QString BookUnshownFieldsMessage(const QString& id, const QList<UnshownField>& fields)
{
    QString text = QStringLiteral("公式 %1 的以下内容无法在图册中显示：").arg(id) + FieldLines(fields)
                 + QStringLiteral("\r\n这些栏没有显示数据库中的内容，也没有沿用上一个公式的内容。");
    if (!FieldsComputingNeeds(fields).isEmpty())
        text += QStringLiteral("其中有计算所需的内容，此公式不能计算。");
    return text + QStringLiteral("请用“编辑算式”修改此公式。");
}

QString BookCannotComputeMessage(const QString& id, const QList<UnshownField>& fields)
{
    return QStringLiteral("公式 %1 的以下计算所需内容没有读出，不能计算：").arg(id) + FieldLines(fields)
         + QStringLiteral("\r\n请用“编辑算式”修改此公式。");
}

int DisplayFormatOfPictures(bool picture1, bool picture2)
{
    if (picture1)
        return picture2 ? 2 : 1; // "2图图", "1图文"
    return picture2 ? 3 : 0;     // "3文图", "0文文"
}

FormulaColumns ColumnsToWrite(const FormulaRecord& shown, const QString& shownId, const FormulaColumns& unshown,
                              const FormulaRecord& now, const QString& targetId)
{
    FormulaColumns write;
    for (int c = 0; c < kFormulaColumnCount; ++c)
        if (FormulaColumnValue(now, c) != FormulaColumnValue(shown, c))
            write.set(c);
    write.set(FcChangeDate);
    if (!shownId.isEmpty() && targetId != shownId)
        write |= ~unshown;
    // The ID and the pictures are no fields a save writes into a stored row.
    write.reset(FcId);
    write.reset(FcFormula1Picture);
    write.reset(FcFormula2Picture);
    return write;
}

void CompleteNewFormula(FormulaRecord& record, int heightTwips)
{
    if (!Formula1HeightEntries().contains(HeightEntry(record.formula1Height))) {
        const int steps = qRound((heightTwips / 15.0 - kLowestHeight) / kHeightStep);
        record.formula1Height = kLowestHeight + kHeightStep * qBound(0, steps, (kHighestHeight - kLowestHeight) / kHeightStep);
    }
    for (int c = 0; c < kFormulaColumnCount; ++c)
        if (IsListColumn(c) && ListValue(record, c) < 0)
            ListValue(record, c) = NewPageEntry(c);
}

} // namespace qy
