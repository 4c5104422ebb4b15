#include "platform/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QSet>
#include <QUuid>
#include <atomic>

namespace qy {

int DbBusyTimeoutMs = 20000;

namespace {

std::atomic<quint64> g_connectionSerial{0};

// Files another program held locked through a whole busy time-out.
QSet<QString>& FilesInUse()
{
    static QSet<QString> files;
    return files;
}

// SQLite's primary result code of an error (an extended code carries it in its
// low byte); -1 when the error has none.
int SqliteCode(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// True when a file, or the folder that holds it, cannot be written: SQLite
// writes its journal beside the file, so a change needs both.
bool CannotWrite(const QFileInfo& file)
{
    return !file.isWritable() || !QFileInfo(file.absolutePath()).isWritable();
}

// The fault of an SQLite error.
DbFault FaultOf(const QSqlError& e, DbAccess access, const QString& file)
{
    switch (SqliteCode(e)) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED: another connection holds the file
        return DbFault::InUse;
    case 8:  // SQLITE_READONLY
        return DbFault::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return DbFault::Damaged;
    case 14: // SQLITE_CANTOPEN: also a journal that cannot be made beside the file
        return access == DbAccess::Change && CannotWrite(QFileInfo(file)) ? DbFault::ReadOnly : DbFault::Failed;
    default:
        return DbFault::Failed;
    }
}

QString NewConnectionName()
{
    return QStringLiteral("qy-db-%1-%2")
        .arg(++g_connectionSerial)
        .arg(QUuid::createUuid().toString(QUuid::Id128));
}

// SQLite URI of a file, opened read-only or read-write but never created.
QString SqliteUri(const QString& path, DbAccess access)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    url.setQuery(access == DbAccess::ReadOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    return url.toString(QUrl::FullyEncoded);
}

// "name" or "name AS alias" → quoted SQL, and the name the column is known by.
QString ColumnSql(const QString& column, QString* known)
{
    const int as = column.indexOf(QStringLiteral(" AS "), 0, Qt::CaseInsensitive);
    if (as < 0) {
        *known = column.trimmed();
        return QuoteSqlName(*known);
    }
    const QString name = column.left(as).trimmed();
    *known = column.mid(as + 4).trimmed();
    return QuoteSqlName(name) + QStringLiteral(" AS ") + QuoteSqlName(*known);
}

QString OrderSql(const QString& orderBy)
{
    QString name = orderBy.trimmed();
    QString dir;
    if (name.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive)) {
        name = name.left(name.size() - 5).trimmed();
        dir = QStringLiteral(" DESC");
    } else if (name.endsWith(QStringLiteral(" ASC"), Qt::CaseInsensitive)) {
        name = name.left(name.size() - 4).trimmed();
    }
    return QuoteSqlName(name) + dir;
}

} // namespace

QString DbFaultText(DbFault fault, const QString& file)
{
    const QString named = QStringLiteral("数据文件 [ ") + file + QStringLiteral(" ] ");
    switch (fault) {
    case DbFault::None:
        return {};
    case DbFault::Missing:
        return named + QStringLiteral("不存在。");
    case DbFault::InUse:
        return named + QStringLiteral("正被其他程序使用，暂时不能读写。");
    case DbFault::ReadOnly: {
        const QFileInfo info(file);
        if (!QFileInfo(info.absolutePath()).isWritable())
            return named + QStringLiteral("所在的文件夹 [ ") + QDir::toNativeSeparators(info.absolutePath())
                + QStringLiteral(" ] 是只读的，不能写入。");
        return named + QStringLiteral("是只读的，不能写入。");
    }
    case DbFault::Damaged:
        return named + QStringLiteral("已经损坏，无法读取。");
    case DbFault::Failed:
        break;
    }
    return named + QStringLiteral("异常。");
}

QString DbFileFromConnection(const QString& connection)
{
    const qsizetype key = connection.indexOf(QStringLiteral("dbq="), 0, Qt::CaseInsensitive);
    if (key < 0)
        return {};
    QString file;
    for (qsizetype i = key + 4; i < connection.size(); ++i) {
        const QChar c = connection.at(i);
        if (c == QLatin1Char(';')) {
            if (i + 1 < connection.size() && connection.at(i + 1) == QLatin1Char(';')) {
                file += c; // ";;" stands for a ";" of the path
                ++i;
                continue;
            }
            break;
        }
        file += c;
    }
    return file;
}

QString ConnectionPathText(const QString& path)
{
    QString t = path;
    t.replace(QLatin1Char(';'), QStringLiteral(";;"));
    return t;
}

bool DbFileInUse(const QString& file)
{
    return FilesInUse().contains(file);
}

QString QuoteSqlName(const QString& name)
{
    // Grave accents, not double quotes: SQLite reads a double-quoted name that
    // matches no column as a text literal, which would hide a wrong name.
    QString n = name;
    n.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + n + QLatin1Char('`');
}

QString SqlBeginsWith(const QString& column)
{
    // instr() finds the first occurrence, so it is 1 exactly when the column
    // begins with the value; the comparison is binary and has no wildcards.
    return QStringLiteral("instr(%1, ?) = 1").arg(QuoteSqlName(column));
}

DbOperation::DbOperation(const QString& connection, DbAccess access)
    : m_name(NewConnectionName()), m_file(DbFileFromConnection(connection)), m_access(access)
{
    if (m_file.isEmpty()) {
        fail(QStringLiteral("no database file in the connection text"), DbFault::Missing);
        return;
    }
    const QFileInfo info(m_file);
    if (!info.exists() || !info.isFile()) {
        fail(QStringLiteral("database file not found: %1").arg(m_file), DbFault::Missing);
        return;
    }
    // A change needs the file and its folder writable: found out now, before
    // anything is read or asked, rather than when the first row is written.
    if (access == DbAccess::Change && CannotWrite(info)) {
        fail(QStringLiteral("the database file or its folder cannot be written: %1").arg(m_file), DbFault::ReadOnly);
        return;
    }
    // Look-ups open the file for writing too when it can be written: a reader
    // rolls back a journal that a program killed while writing left behind
    // (a read-only reader cannot, and would fail until some write ran).
    const bool readsOnly = access == DbAccess::ReadOnly && !info.isWritable();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(SqliteUri(m_file, readsOnly ? DbAccess::ReadOnly : DbAccess::Change));
    // A file found locked through a whole time-out is not waited for again.
    const int timeout = DbFileInUse(m_file) ? 0 : DbBusyTimeoutMs;
    QString options = QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(timeout);
    if (readsOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    if (!db.open()) {
        fail(db.lastError());
        return;
    }
    m_ok = true;
    if (access == DbAccess::ReadOnly && !readsOnly && !exec(QStringLiteral("PRAGMA query_only = ON"), {}))
        return;
    if (access == DbAccess::Change) {
        // Takes the write lock now (waiting up to the busy time-out), so what
        // this operation reads is still current when it writes.
        if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}))
            return;
        m_inTransaction = true;
    }
}

DbOperation::~DbOperation()
{
    if (m_ok)
        FilesInUse().remove(m_file);
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid()) {
            if (m_inTransaction && db.isOpen())
                QSqlQuery(QStringLiteral("ROLLBACK"), db);
            db.close();
        }
    }
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

bool DbOperation::fail(const QSqlError& error)
{
    const DbFault fault = FaultOf(error, m_access, m_file);
    if (fault == DbFault::InUse && !m_inUse) {
        m_inUse = true;
        FilesInUse().insert(m_file);
    }
    return fail(error.text(), fault);
}

bool DbOperation::fail(const QString& why, DbFault fault)
{
    if (m_error.isEmpty())
        m_error = why;
    if (m_fault == DbFault::None)
        m_fault = fault;
    m_ok = false;
    return false;
}

bool DbOperation::exec(const QString& sql, const QVariantList& values)
{
    if (!m_ok)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    if (!q.prepare(sql))
        return fail(q.lastError());
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return fail(q.lastError());
    return true;
}

bool DbOperation::select(const DbSelect& s)
{
    if (!m_ok)
        return false;
    m_table = s.table;
    m_columnNames.clear();
    m_rows.clear();
    m_rowIds.clear();
    QStringList cols;
    for (const QString& c : s.columns) {
        QString known;
        cols << ColumnSql(c, &known);
        m_columnNames << known;
    }
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(cols.join(QStringLiteral(", ")), QuoteSqlName(s.table));
    if (!s.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + s.where;
    if (!s.orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + OrderSql(s.orderBy);
    if (s.limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(s.limit);

    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return fail(q.lastError());
    for (const QVariant& v : s.values)
        q.addBindValue(v);
    if (!q.exec())
        return fail(q.lastError());
    const int n = static_cast<int>(s.columns.size());
    while (q.next()) {
        m_rowIds.append(q.value(0).toLongLong());
        QVector<QVariant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(q.value(i + 1));
        m_rows.append(std::move(row));
    }
    if (q.lastError().isValid()) {
        m_rows.clear();
        m_rowIds.clear();
        return fail(q.lastError());
    }
    return true;
}

QVariant DbOperation::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

int DbOperation::columnIndex(const QString& column) const
{
    return static_cast<int>(m_columnNames.indexOf(column));
}

QVariant DbOperation::value(int row, const QString& column) const
{
    return value(row, columnIndex(column));
}

bool DbOperation::update(int row, const QStringList& columns, const QVariantList& values)
{
    if (!m_ok)
        return false;
    if (m_access != DbAccess::Change)
        return fail(QStringLiteral("the operation is read-only"));
    if (row < 0 || row >= m_rows.size() || columns.isEmpty() || columns.size() != values.size())
        return fail(QStringLiteral("no such row to change"));
    QStringList sets;
    for (const QString& c : columns)
        sets << QuoteSqlName(c) + QStringLiteral(" = ?");
    QVariantList bound = values;
    bound << m_rowIds[row];
    if (!exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                  .arg(QuoteSqlName(m_table), sets.join(QStringLiteral(", "))),
              bound))
        return false;
    for (int i = 0; i < columns.size(); ++i) {
        const int c = columnIndex(columns[i]);
        if (c >= 0)
            m_rows[row][c] = values[i];
    }
    return true;
}

bool DbOperation::remove(int row)
{
    if (!m_ok)
        return false;
    if (m_access != DbAccess::Change)
        return fail(QStringLiteral("the operation is read-only"));
    if (row < 0 || row >= m_rows.size())
        return fail(QStringLiteral("no such row to delete"));
    if (!exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuoteSqlName(m_table)), {m_rowIds[row]}))
        return false;
    m_rows.removeAt(row);
    m_rowIds.removeAt(row);
    return true;
}

bool DbOperation::insert(const QStringList& columns, const QVariantList& values)
{
    if (!m_ok)
        return false;
    if (m_access != DbAccess::Change)
        return fail(QStringLiteral("the operation is read-only"));
    if (m_table.isEmpty() || columns.isEmpty() || columns.size() != values.size())
        return fail(QStringLiteral("nothing to add"));
    QStringList names, marks;
    for (const QString& c : columns) {
        names << QuoteSqlName(c);
        marks << QStringLiteral("?");
    }
    return exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QuoteSqlName(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
}

bool DbOperation::commit()
{
    if (!m_ok)
        return false;
    if (!m_inTransaction)
        return true;
    if (!exec(QStringLiteral("COMMIT"), {}))
        return false;
    m_inTransaction = false;
    return true;
}

bool DbOperation::verify(const QString& table)
{
    if (!m_ok)
        return false;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    // Reads every page of the file: a broken page, a file cut short or bytes
    // that are no database show here (as rows of findings or as an error).
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return fail(q.lastError());
    QStringList findings;
    while (q.next())
        findings << q.value(0).toString();
    if (q.lastError().isValid())
        return fail(q.lastError());
    if (findings != QStringList{QStringLiteral("ok")})
        return fail(QStringLiteral("damaged: %1").arg(findings.join(QStringLiteral("; ")).left(300)), DbFault::Damaged);
    if (!q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?")))
        return fail(q.lastError());
    q.addBindValue(table);
    if (!q.exec())
        return fail(q.lastError());
    if (!q.next())
        return fail(QStringLiteral("no table %1").arg(table), DbFault::Damaged);
    return true;
}

DbFault CheckDatabaseFile(const QString& connection, const QString& table)
{
    DbOperation op(connection, DbAccess::ReadOnly);
    op.verify(table);
    return op.fault();
}

int LoadIdNameColumns(const QString& connection, const QString& table, const QString& idColumn,
                      const QString& nameColumn, QStringList& ids, QStringList& names, const ListFilter& filter)
{
    DbOperation op(connection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = table;
    s.columns = {idColumn + QStringLiteral(" AS 我ID"), nameColumn + QStringLiteral(" AS 我Mc")};
    s.where = filter.condition;
    s.values = filter.values;
    s.orderBy = filter.orderBy;
    if (!op.select(s))
        return -1;
    const int n = op.rowCount();
    QStringList newIds(n + 1), newNames(n + 1);
    for (int i = 0; i < n; ++i) {
        newIds[i + 1] = op.value(i, 0).toString();   // Null reads as ""
        newNames[i + 1] = op.value(i, 1).toString();
    }
    ids = newIds;
    names = newNames;
    return n;
}

QStringList SplitSqlStatements(const QString& sql)
{
    QStringList out;
    QString cur;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            cur += c;
            for (++i; i < n; ++i) {
                cur += sql.at(i);
                if (sql.at(i) == close) {
                    // A doubled quote stays inside the literal.
                    if (close != QLatin1Char(']') && i + 1 < n && sql.at(i + 1) == close) {
                        cur += sql.at(++i);
                        continue;
                    }
                    break;
                }
            }
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
            cur += QLatin1Char('\n');
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            cur += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

bool CreateDatabaseFromSql(const QString& sql, const QString& dbPath, QString* error)
{
    auto failWith = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QFileInfo::exists(dbPath))
        return failWith(QStringLiteral("exists already: %1").arg(dbPath));
    const QString temp = dbPath + QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
    const QString name = NewConnectionName();
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        if (!db.open()) {
            why = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("BEGIN")))
                why = q.lastError().text();
            for (const QString& statement : SplitSqlStatements(sql)) {
                if (!why.isEmpty())
                    break;
                if (!q.exec(statement))
                    why = q.lastError().text() + QStringLiteral(" — ") + statement.left(200);
            }
            if (why.isEmpty() && !q.exec(QStringLiteral("COMMIT")))
                why = q.lastError().text();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (why.isEmpty() && !QFile::rename(temp, dbPath)) // never replaces an existing file
        why = QStringLiteral("cannot move the new database into place: %1").arg(dbPath);
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    return why.isEmpty() || failWith(why);
}

bool CreateDatabaseFromSqlFile(const QString& sqlPath, const QString& dbPath, QString* error)
{
    QFile f(sqlPath);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(sqlPath);
        return false;
    }
    return CreateDatabaseFromSql(QString::fromUtf8(f.readAll()), dbPath, error);
}

} // namespace qy
