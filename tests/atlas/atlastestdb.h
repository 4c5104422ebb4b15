#pragma once
// A throw-away module database with an empty table 公式库 in a temporary folder,
// selected as the current atlas module.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "platform/database.h"
#include "tests/support/sqlfixtures.h"

namespace qy::test {

class ModuleFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        moduleDb = dir.filePath(QStringLiteral("QyGsTest.db"));
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSql(FormulaTableSql(), moduleDb, &error)) << qPrintable(error);
        ModuleDbConnection = QStringLiteral("Dbq=") + moduleDb + QStringLiteral(";");
        ModuleKey = QStringLiteral("E220P100");
    }

    // Adds a formula through the save statement.
    void Add(const QString& id, const QString& category, const QString& name, const QString& relation = {})
    {
        FormulaRecord r;
        r.id = id;
        r.category = category;
        r.name = name;
        r.relation = relation;
        r.changeDate = QDate(2024, 5, 1);
        ASSERT_EQ(SaveFormula(r, [](bool) { return true; }), FormulaSave::Added);
    }

    QTemporaryDir dir;
    QString moduleDb;
    ScopedBusyTimeout busyTimeout{100};
};

} // namespace qy::test
