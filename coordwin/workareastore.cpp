#include "coordwin/workareastore.h"

#include <limits>

#include "platform/database.h"
#include "platform/doubles.h"
#include "platform/host.h"

namespace qy {

const QString NoRowToDeleteMessage = QStringLiteral("数据库中还没有当前记录！因此也无法删除此记录！");
const QString NoRowToDeleteTitle = QStringLiteral("没有记录：");

namespace {

const QString kTable = QStringLiteral("区域表");
const QString kFixed = QStringLiteral("固化");

// The fixed level of a row as stored; a value that is no number counts as 0.
double FixedLevelOf(const QVariant& v)
{
    if (v.isNull())
        return 0;
    try {
        return LeadingNumber(v.toString());
    } catch (const NumberError&) {
        return 0;
    }
}

// The row of a name, for change: its 固化 only (nothing else is read).
bool SelectByName(DbOperation& op, const QString& name)
{
    DbSelect s;
    s.table = kTable;
    s.columns = {kFixed};
    s.where = WorkAreaNameCondition();
    s.values = {name};
    s.limit = 1;
    return op.select(s);
}

// The failure's own words, then why the file could not be written, naming it.
QString WhyNotWritten(const DbOperation& op)
{
    const DbFault fault = op.fault() == DbFault::None ? DbFault::Failed : op.fault();
    return QStringLiteral("\r\n") + DbFaultText(fault, DbFileFromConnection(CoordDbConnection));
}

void SaveFailed(const DbOperation& op)
{
    ShowMessage(QStringLiteral("工作区数据保存失败：数据库文件无法写入，当前数据没有保存！") + WhyNotWritten(op),
                QStringLiteral("保存失败："));
}

void DeleteFailed(const DbOperation& op)
{
    ShowMessage(QStringLiteral("工作区记录删除失败：数据库文件无法写入，该区域的记录没有删除！") + WhyNotWritten(op),
                QStringLiteral("删除失败："));
}

} // namespace

std::optional<QStringList> ListWorkAreaNames(int pair)
{
    if (pair < 0 || pair > 9)
        pair = 0;
    DbOperation op(CoordDbConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = kTable;
    s.columns = {QStringLiteral("区域")};
    s.where = QuoteSqlName(QStringLiteral("类型")) + QStringLiteral(" = ?");
    s.values = {pair};
    s.orderBy = QStringLiteral("ID DESC");
    if (!op.select(s) || op.rowCount() > std::numeric_limits<short>::max())
        return std::nullopt;
    QStringList names;
    for (int row = 0; row < op.rowCount(); ++row)
        names << op.value(row, 0).toString();
    return names;
}

WorkAreaSaveResult SaveWorkArea(const QString& name, const WorkAreaRecord& record)
{
    DbOperation op(CoordDbConnection, DbAccess::Change);
    if (!SelectByName(op, name)) {
        SaveFailed(op);
        return WorkAreaSaveResult::Failed;
    }
    const bool exists = op.rowCount() > 0;
    if (exists) {
        if (FixedLevelOf(op.value(0, kFixed)) >= 2) {
            ShowMessage(QStringLiteral("当前区域的记录已被软件管理员固化！普通用户无法修改此记录！"),
                        QStringLiteral("无权修改："));
            return WorkAreaSaveResult::Refused;
        }
        if (ShowMessage(QStringLiteral("当前区域的记录已存在！是否重新保存--覆盖该区域数据？"),
                        QStringLiteral("是否修改："), MessageButtons::YesNo)
            != MessageAnswer::Yes)
            return WorkAreaSaveResult::Declined;
    }

    QStringList columns = {QStringLiteral("ID"), QStringLiteral("类型"), QStringLiteral("点数")};
    QVariantList values = {Host().today().toString(QStringLiteral("yyyy-MM-dd")), int(record.DatumPairIndex),
                           int(record.WorkAreaPointCount)};
    for (const WorkAreaNumberColumn& n : WorkAreaNumberColumns()) {
        columns << n.column;
        values << record.WorkAreaParameters[n.at];
    }
    columns << QStringLiteral("说明");
    values << TrimBlanks(record.WorkAreaNote);

    bool written;
    if (exists) {
        written = op.update(0, columns, values);
    } else {
        columns = QStringList{QStringLiteral("用户"), kFixed, QStringLiteral("区域")} + columns;
        values = QVariantList{QStringLiteral("Guest"), 0, name} + values;
        written = op.insert(columns, values);
    }
    if (!written || !op.commit()) {
        SaveFailed(op);
        return WorkAreaSaveResult::Failed;
    }
    ShowMessage(QStringLiteral("已经顺利完成数据保存工作！"), QStringLiteral("保存完毕："));
    return exists ? WorkAreaSaveResult::Overwritten : WorkAreaSaveResult::Added;
}

WorkAreaDeleteResult DeleteWorkArea(const QString& name)
{
    DbOperation op(CoordDbConnection, DbAccess::Change);
    if (!SelectByName(op, name)) {
        DeleteFailed(op);
        return WorkAreaDeleteResult::Failed;
    }
    if (op.rowCount() < 1)
        return WorkAreaDeleteResult::Missing;
    if (FixedLevelOf(op.value(0, kFixed)) >= 1) {
        ShowMessage(QStringLiteral("当前区域的记录已被软件管理员固化！普通用户无法删除此记录！"),
                    QStringLiteral("无权删除："));
        return WorkAreaDeleteResult::Protected;
    }
    if (ShowMessage(QStringLiteral("请确认是否删除该区域的数据？删除后数据将无法恢复！"), QStringLiteral("确认删除"),
                    MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return WorkAreaDeleteResult::Declined;
    if (!op.remove(0) || !op.commit()) {
        DeleteFailed(op);
        return WorkAreaDeleteResult::Failed;
    }
    return WorkAreaDeleteResult::Deleted;
}

} // namespace qy
