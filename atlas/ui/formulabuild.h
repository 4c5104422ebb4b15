#pragma once
// Builds a module's formula database from its readable text (data/atlas): each
// block becomes one row of 公式库 with its program tidied as the editor tidies
// it, its marked-up texts written as RTF by the project's RTF writer, and its
// pictures read from the named files.
#include <QList>
#include <QString>
#include <QStringList>

#include "atlas/formuladb.h"
#include "atlas/picturefile.h" // the picture sizes the editor accepts

namespace qy {


// The records of a formula text; false with every error found (file and line or
// formula ID). Pictures are looked up by file name in the folders given, in order.
bool FormulaRecordsFromText(const QString& text, const QString& fileName, const QStringList& pictureFolders,
                            QList<FormulaRecord>& records, QStringList& errors);

// The SQL that creates 公式库 and inserts the records (pictures absent: Null).
QString FormulaDatabaseSql(const QList<FormulaRecord>& records);

// Builds the database file from a formula text file. A database that exists
// already is left as it is (user formulas live there): true, nothing written.
bool BuildFormulaDatabase(const QString& textPath, const QString& dbPath, const QStringList& pictureFolders,
                          QStringList& errors);

} // namespace qy
