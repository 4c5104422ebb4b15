#pragma once
// Database access: SQLite files through Qt's SQL module, used the way the whole
// program uses its databases. Every operation opens its own connection (busy
// time-out 20 s), runs one SELECT with every value bound as a parameter, reads all
// of its rows at once, changes rows it read by their row id (or adds a row), and
// closes. Nothing stays open between operations.
//
// A database file that is missing is reported, never created: files are opened
// through SQLite's "mode=rw" URI (look-ups too, with writes switched off, so a
// journal left by a program killed while writing is rolled back rather than
// blocking every read), or "mode=ro" when the file cannot be written. An operation that changes rows runs
// inside one immediate transaction, so a read-modify-write cannot interleave with
// another writer, and nothing is saved unless the operation commits.
//
// Values come back as QVariant: a SQL Null is a null QVariant, distinct from "".
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/text.h" // TrimBlanks, used with the values read

class QSqlError;

namespace qy {

// Busy time-out of every connection in milliseconds: 20 s (tests shorten it).
extern int DbBusyTimeoutMs;

// Why a database operation failed, as the user is to be told.
enum class DbFault {
    None,     // it did not fail
    Missing,  // the file is not there (or the connection text names none)
    InUse,    // another program held the file locked through the busy time-out
    ReadOnly, // a change where the file or its folder cannot be written
    Damaged,  // the file is no database, or its pages are broken
    Failed    // anything else: a statement, a column, a value
};

// What the user is told of a fault of the database file (the file named in
// full), without what it means for the task in hand, which the caller adds:
// "数据文件 [ <file> ] 正被其他程序使用，暂时不能读写。" and the like.
QString DbFaultText(DbFault fault, const QString& file);

// The database file of a connection text "…Dbq=<path>;…": what stands between
// "dbq=" (any letter case) and the next single ";" (or the end), as it is
// written, with every ";;" read as one ";". Empty when the text holds no "dbq=".
QString DbFileFromConnection(const QString& connection);
// A path as it stands in a connection text: every ";" doubled, so that a folder
// or file whose name holds ";" does not end the value early.
QString ConnectionPathText(const QString& path);

// True while the last operation on this database file failed because another
// program held it locked for the whole busy time-out. Later operations on such
// a file then fail at once while it is still locked (the user waits once, not
// once per operation); the first operation that succeeds clears the mark.
bool DbFileInUse(const QString& file);

// Quotes a table or column name for SQL (`a``b`). Names are fixed texts of the
// program; quoting keeps any character from being read as SQL, and a name that
// does not exist is an error (never read as a text, as "name" can be).
QString QuoteSqlName(const QString& name);

// A condition "column begins with ?" (exact, binary; "%" and "_" are ordinary
// characters). Bind the prefix once.
QString SqlBeginsWith(const QString& column);

enum class DbAccess {
    ReadOnly, // look-ups and lists
    Change    // rows are changed, added or deleted through the operation
};

// One SELECT over one table.
struct DbSelect {
    QString table{};
    QStringList columns{}; // column names; "name AS alias" gives a column an alias
    QString where{};       // SQL condition with "?" placeholders, or empty
    QVariantList values{}; // bound to the placeholders in order
    QString orderBy{};     // a column name, optionally followed by " DESC"; or empty
    int limit = -1;        // at most this many rows (-1: all)
};

// One database operation. Any failure ends it: ok() turns false, error() tells
// why, every later call fails, and nothing is saved.
class DbOperation {
public:
    DbOperation(const QString& connection, DbAccess access);
    ~DbOperation();
    DbOperation(const DbOperation&) = delete;
    DbOperation& operator=(const DbOperation&) = delete;

    bool ok() const { return m_ok; }
    const QString& error() const { return m_error; }
    // The operation failed because another program held the file locked.
    bool inUse() const { return m_inUse; }
    // Why it failed; DbFault::None while it has not.
    DbFault fault() const { return m_fault; }
    const QString& file() const { return m_file; }

    // Runs the statement and reads all of its rows (a static result).
    bool select(const DbSelect& statement);
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The value of a column (by its index in the select or by name/alias); an
    // invalid QVariant for a row or column that does not exist.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    int columnIndex(const QString& column) const;

    // Changes the given columns of a row read by select(): one UPDATE by row id.
    bool update(int row, const QStringList& columns, const QVariantList& values);
    // Deletes a row read by select(): one DELETE by row id.
    bool remove(int row);
    // Adds a row to the selected table.
    bool insert(const QStringList& columns, const QVariantList& values);
    // Checks the whole file (SQLite's quick check) and that it holds the table;
    // a file that fails is Damaged.
    bool verify(const QString& table);
    // Saves the changes of a Change operation (ends it). A ReadOnly operation
    // has nothing to save and returns ok().
    bool commit();

private:
    bool fail(const QString& why, DbFault fault = DbFault::Failed);
    bool fail(const QSqlError& error);
    bool exec(const QString& sql, const QVariantList& values);

    QString m_name;   // unique connection name
    QString m_file;
    DbAccess m_access;
    bool m_ok = false;
    bool m_inTransaction = false;
    bool m_inUse = false;
    DbFault m_fault = DbFault::None;
    QString m_error;
    QString m_table;
    QStringList m_columnNames; // names or aliases of the selected columns
    QVector<qint64> m_rowIds;
    QVector<QVector<QVariant>> m_rows;
};

// Whether a database file can be used at all: it is there, no other program
// holds it locked (waited for once, as every operation waits), SQLite reads it
// as a database whose pages are whole (its quick check), and it holds the
// table. DbFault::None when it can; Damaged also for a file without the table
// (an empty file reads as a database without tables).
DbFault CheckDatabaseFile(const QString& connection, const QString& table);

// The condition and ordering of a list: a SQL condition over fixed column names
// with "?" placeholders, its values in order, and a column to order by
// (optionally followed by " DESC").
struct ListFilter {
    QString condition;
    QVariantList values;
    QString orderBy;
};

// Reads an ID and a name column of a table (as 我ID and 我Mc) into two lists with
// positions 0 to the row count; position 0 stays empty, a Null or empty value
// gives an empty text. Returns the row count, -1 on failure (the lists are then
// left as they were).
int LoadIdNameColumns(const QString& connection, const QString& table, const QString& idColumn,
                      const QString& nameColumn, QStringList& ids, QStringList& names,
                      const ListFilter& filter = {});

// Builds a database file from SQL text (statements separated by ";"). The file
// is written beside the target under a temporary name and moved into place only
// when complete; an existing target is never touched. Returns false with a
// reason when the target exists or the SQL fails.
bool CreateDatabaseFromSql(const QString& sql, const QString& dbPath, QString* error = nullptr);
bool CreateDatabaseFromSqlFile(const QString& sqlPath, const QString& dbPath, QString* error = nullptr);

// Splits SQL text into statements at ";" outside quotes and comments.
QStringList SplitSqlStatements(const QString& sql);

} // namespace qy
