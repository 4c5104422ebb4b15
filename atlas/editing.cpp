#include "atlas/editing.h"

#include "atlas/formuladb.h" // kMaxFormulaIdLength
#include "platform/database.h"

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
