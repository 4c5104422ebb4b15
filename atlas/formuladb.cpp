#include "atlas/formuladb.h"

#include <cmath>

#include "core/atlasmodule.h"
#include "platform/doubles.h"
#include "platform/text.h"

namespace qy {
namespace {

const QString kTable = QStringLiteral("公式库");
const QString kId = QStringLiteral("ID号");
const QString kCategory = QStringLiteral("类别");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString Equals(const QString& column)
{
    return QuoteSqlName(column) + QStringLiteral(" = ?");
}

QString PictureColumn(short n)
{
    return n == 1 ? QStringLiteral("式1图") : QStringLiteral("式2图");
}


bool IsShortColumn(int c)
{
    return c == FcCredibility || (c >= FcPrecision && c <= FcUCoins);
}

bool IsPictureColumn(int c)
{
    return c == FcFormula1Picture || c == FcFormula2Picture;
}

// A stored number: an integer or real value, or a text that reads strictly.
std::optional<double> NumberOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    try {
        if (v.typeId() == QMetaType::QString)
            return StrictTextToDouble(v.toString());
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
    } catch (const NumberError&) {
    }
    return std::nullopt;
}

std::optional<short> ShortOf(const QVariant& v)
{
    const auto d = NumberOf(v);
    if (!d)
        return std::nullopt;
    try {
        return DoubleToInt16(*d); // halves to even; beyond 16 bits throws
    } catch (const NumberError&) {
        return std::nullopt;
    }
}

std::optional<QDate> DateOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate();
    const QString t = v.toString().trimmed();
    QDate d = QDate::fromString(t.left(10), kDateFormat);
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// A text as it is written: never Null (a null QString would bind as Null).
QVariant Text(const QString& t)
{
    return t.isNull() ? QVariant(QStringLiteral("")) : QVariant(t);
}

} // namespace

QVariant FormulaColumnValue(const FormulaRecord& r, int c)
{
    switch (c) {
    case FcUser: return Text(r.user);
    case FcCredibility: return r.credibility;
    case FcChangeDate: return r.changeDate.toString(kDateFormat);
    case FcCategory: return Text(r.category);
    case FcId: return Text(r.id);
    case FcRelation: return Text(r.relation);
    case FcName: return Text(r.name);
    case FcDescription: return Text(r.description);
    case FcPrecision: return r.precision;
    case FcFormat: return r.format;
    case FcAngle: return r.angle;
    case FcParameters: return r.parameters;
    case FcUCoins: return r.uCoins;
    case FcFormula1Height: return r.formula1Height;
    case FcFormula1Text: return Text(r.formula1Rtf);
    case FcFormula2Text: return Text(r.formula2Rtf);
    case FcProgram: return Text(r.program);
    case FcResultUnit: return Text(r.resultUnitRtf);
    case FcFormula1Picture: return r.formula1Picture;
    case FcFormula2Picture: return r.formula2Picture;
    default:
        if (c >= FcParameterUnit1)
            return Text(r.parameterUnits[c - FcParameterUnit1]);
        return Text(r.parameterNames[c - FcParameterName1]);
    }
}

namespace {

// Reads one column of a whole-record select into the record; false when the
// value is Null (pictures aside) or does not fit.
bool Take(FormulaRecord& r, int c, const QVariant& v)
{
    if (IsPictureColumn(c)) {
        (c == FcFormula1Picture ? r.formula1Picture : r.formula2Picture) = v.isNull() ? QByteArray() : v.toByteArray();
        return true;
    }
    if (IsShortColumn(c)) {
        const auto s = ShortOf(v);
        if (!s)
            return false;
        short* fields[] = {&r.precision, &r.format, &r.angle, &r.parameters, &r.uCoins};
        *(c == FcCredibility ? &r.credibility : fields[c - FcPrecision]) = *s;
        return true;
    }
    if (c == FcChangeDate) {
        const auto d = DateOf(v);
        if (!d)
            return false;
        r.changeDate = *d;
        return true;
    }
    if (c == FcFormula1Height) {
        const auto d = NumberOf(v);
        if (!d)
            return false;
        r.formula1Height = *d;
        return true;
    }
    if (v.isNull())
        return false;
    const QString t = v.toString();
    switch (c) {
    case FcUser: r.user = t; break;
    case FcCategory: r.category = t; break;
    case FcId: r.id = t; break;
    case FcRelation: r.relation = t; break;
    case FcName: r.name = t; break;
    case FcDescription: r.description = t; break;
    case FcFormula1Text: r.formula1Rtf = t; break;
    case FcFormula2Text: r.formula2Rtf = t; break;
    case FcProgram: r.program = t; break;
    case FcResultUnit: r.resultUnitRtf = t; break;
    default:
        if (c >= FcParameterUnit1)
            r.parameterUnits[c - FcParameterUnit1] = t;
        else
            r.parameterNames[c - FcParameterName1] = t;
    }
    return true;
}

// Hands an operation's fault to a caller that asked for it.
void Tell(DbFault* fault, const DbOperation& op)
{
    if (fault)
        *fault = op.fault();
}

// Selects the first row whose ID号 equals id into op.
bool SelectById(DbOperation& op, const QString& id, const QStringList& columns)
{
    DbSelect s;
    s.table = kTable;
    s.columns = columns;
    s.where = Equals(kId);
    s.values = {id};
    s.limit = 1;
    return op.select(s);
}

} // namespace

const QStringList& FormulaColumnNames()
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("用户号"), QStringLiteral("信誉度"), QStringLiteral("修改日期"), kCategory, kId,
                      QStringLiteral("关联"), QStringLiteral("名称"), QStringLiteral("简介"), QStringLiteral("精度"),
                      QStringLiteral("格式"), QStringLiteral("角度"), QStringLiteral("参数"), QStringLiteral("U币"),
                      QStringLiteral("式1高"), QStringLiteral("式1文"), QStringLiteral("式1图"), QStringLiteral("式2文"),
                      QStringLiteral("式2图"), QStringLiteral("算式"), QStringLiteral("算式DW")};
        for (int i = 1; i <= kParameterRowCount; ++i)
            n << QStringLiteral("CS%1MC").arg(i, 2, 10, QLatin1Char('0'));
        for (int i = 1; i <= kParameterRowCount; ++i)
            n << QStringLiteral("CS%1DW").arg(i, 2, 10, QLatin1Char('0'));
        return n;
    }();
    return names;
}

QString FormulaTableSql()
{
    // Every column may hold Null and none has a default: a save writes them
    // all, and a Null met by a whole-record read (a row written by another
    // program) stops the windows' filling at that column.
    QStringList columns;
    const QStringList& names = FormulaColumnNames();
    for (int c = 0; c < kFormulaColumnCount; ++c) {
        QString type;
        if (IsPictureColumn(c))
            type = QStringLiteral("BLOB");
        else if (IsShortColumn(c))
            type = QStringLiteral("INTEGER");
        else if (c == FcFormula1Height)
            type = QStringLiteral("REAL");
        else
            type = QStringLiteral("TEXT");
        columns << QStringLiteral("  %1 %2").arg(QuoteSqlName(names[c]), type);
    }
    return QStringLiteral("CREATE TABLE %1 (\n%2\n);\nCREATE INDEX %3 ON %1 (%4);\n")
        .arg(QuoteSqlName(kTable), columns.join(QStringLiteral(",\n")), QuoteSqlName(kTable + QStringLiteral("_ID号")),
             QuoteSqlName(kId));
}

FormulaRead ReadFormula(const QString& id, FormulaRecord& record, DbFault* fault)
{
    DbOperation op(ModuleDbConnection, DbAccess::ReadOnly);
    const bool selected = SelectById(op, id, FormulaColumnNames());
    Tell(fault, op);
    if (!selected)
        return FormulaRead::Failed;
    if (op.rowCount() == 0)
        return FormulaRead::Missing;
    FormulaRecord r;
    for (int c = 0; c < kFormulaColumnCount; ++c)
        if (!Take(r, c, op.value(0, c)))
            r.unreadable.set(c);
    record = r;
    return FormulaRead::Found;
}

int LoadFormulaIdNameList(const QString& table, const QString& idColumn, const QString& nameColumn,
                          QStringList& ids, QStringList& names, const ListFilter& filter)
{
    return LoadIdNameColumns(ModuleDbConnection, table, idColumn, nameColumn, ids, names, filter);
}

int LoadCategoryFormulas(const QString& category, QStringList& ids, QStringList& names)
{
    return LoadFormulaIdNameList(kTable, kId, QStringLiteral("名称"), ids, names,
                                 {SqlBeginsWith(kCategory), {TrimBlanks(category)}, kId});
}

bool IsRelationKey(const QString& key)
{
    return !TrimBlanks(key).isEmpty() && key > QStringLiteral("0");
}

int LoadRelatedFormulas(const QString& key, QStringList& ids, QStringList& names)
{
    return LoadFormulaIdNameList(kTable, kId, QStringLiteral("名称"), ids, names,
                                 {SqlBeginsWith(kCategory) + QStringLiteral(" AND ") + Equals(QStringLiteral("关联")),
                                  {ModuleKey, key}, kId});
}

QString FindFormulaCategory(const QString& id)
{
    DbOperation op(ModuleDbConnection, DbAccess::ReadOnly);
    if (!SelectById(op, TrimBlanks(id), {kCategory, kId}) || op.rowCount() != 1)
        return {};
    return op.value(0, 0).toString(); // Null gives ""
}

bool FormulaExists(const QString& id, DbFault* fault)
{
    DbOperation op(ModuleDbConnection, DbAccess::ReadOnly);
    const bool found = SelectById(op, TrimBlanks(id), {kId}) && op.rowCount() == 1;
    Tell(fault, op);
    return found;
}

bool ClearFormulaPicture(const QString& id, short which, DbFault* fault)
{
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    // An empty picture, not a Null: the program never writes Null.
    const bool cleared = SelectById(op, TrimBlanks(id), {kId, PictureColumn(1), PictureColumn(2)})
                         && op.rowCount() == 1 && op.update(0, {PictureColumn(which)}, {QVariant(QByteArray(""))})
                         && op.commit();
    Tell(fault, op);
    return cleared;
}

bool DeleteFormula(const QString& id, DbFault* fault)
{
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    const bool deleted = SelectById(op, TrimBlanks(id), {kId}) && op.rowCount() == 1 && op.remove(0) && op.commit();
    Tell(fault, op);
    return deleted;
}

FormulaSave SaveFormula(const FormulaRecord& record, const std::function<bool(bool exists)>& confirm,
                        DbFault* fault, const FormulaColumns& change)
{
    if (fault)
        *fault = DbFault::None;
    const QString id = TrimBlanks(record.id);
    if (id.size() > kMaxFormulaIdLength)
        return FormulaSave::IdTooLong;
    if (!record.changeDate.isValid()) {
        if (fault)
            *fault = DbFault::Failed;
        return FormulaSave::Failed; // no date to store: nothing is written
    }
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    if (!SelectById(op, id, FormulaColumnNames())) {
        Tell(fault, op);
        return FormulaSave::Failed;
    }
    const bool exists = op.rowCount() > 0;
    if (!confirm(exists))
        return exists ? FormulaSave::ChangeDeclined : FormulaSave::AddDeclined;
    // Every column but ID号 and the pictures; ID号 only for a new row, and of a
    // stored row only the columns to change.
    QStringList columns;
    QVariantList values;
    const QStringList& names = FormulaColumnNames();
    for (int c = 0; c < kFormulaColumnCount; ++c) {
        if (IsPictureColumn(c) || (exists && (c == FcId || !change.test(c))))
            continue;
        columns << names[c];
        values << (c == FcId ? QVariant(id) : FormulaColumnValue(record, c));
    }
    if (columns.isEmpty())
        return FormulaSave::Changed; // nothing to change
    const bool written = exists ? op.update(0, columns, values) : op.insert(columns, values);
    if (!written || !op.commit()) {
        Tell(fault, op);
        return FormulaSave::Failed;
    }
    return exists ? FormulaSave::Changed : FormulaSave::Added;
}

PictureSave SaveFormulaPicture(const QString& id, short n, const std::function<std::optional<QByteArray>()>& supply,
                               DbFault* fault)
{
    if (fault)
        *fault = DbFault::None;
    DbOperation op(ModuleDbConnection, DbAccess::Change);
    const QString column = PictureColumn(n);
    if (!SelectById(op, id, {kId, column})) {
        Tell(fault, op);
        return PictureSave::Failed;
    }
    // A picture belongs to a formula: without its row there is nothing to store
    // it in (a row of ID and picture alone could never be read or listed).
    if (op.rowCount() == 0)
        return PictureSave::NoFormula;
    const std::optional<QByteArray> bytes = supply();
    if (!bytes)
        return PictureSave::NotSupplied;
    if (!op.update(0, {column}, {*bytes}) || !op.commit()) {
        Tell(fault, op);
        return PictureSave::Failed;
    }
    return PictureSave::Stored;
}

} // namespace qy
