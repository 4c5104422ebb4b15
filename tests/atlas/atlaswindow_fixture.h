#pragma once
// A throw-away program folder for the atlas windows: the menu database built
// from its SQL, module databases built from the shipped formula texts (or a
// small test module), and a module selected as the main menu selects one.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "atlas/ui/formulabuild.h"
#include "atlas/ui/richmarkup.h"
#include "core/engine.h"
#include "platform/database.h"
#include "shell/mainmenu.h"
#include "shell/menudb.h"
#include "shell/settings.h"
#include "shell/windows.h"
#include "tests/support/fakehost.h"
#include "tests/support/sqlfixtures.h"

namespace qy::test {

// The user chooses an entry of a drop-down list.
inline void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

inline QString AtlasDataDir()
{
    return QStringLiteral(QY_TEST_DATA_DIR "/atlas");
}

class AtlasFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyJsMenu.sql"),
                                              dir.filePath(QStringLiteral("QyJsMenu.db")), &error))
            << qPrintable(error);
        SetAppFolder(dir.path());
        DecimalPlaces = 8;
        HighPrecision = -1;
        ModuleFormulaId.clear();
        ModuleStartCategory.clear();
        RegisterAtlasWindows(); // the book and the editor hand over to each other
        TakeReplacement();
    }

    // Builds a shipped module's database (from data/atlas/<file>.txt) into the
    // folder, unless it is there already.
    void BuildShipped(const QString& dbFile)
    {
        const QString text = AtlasDataDir() + QLatin1Char('/') + QFileInfo(dbFile).completeBaseName()
                             + QStringLiteral(".txt");
        QStringList errors;
        ASSERT_TRUE(BuildFormulaDatabase(text, dir.filePath(dbFile),
                                         {AtlasDataDir() + QStringLiteral("/pictures"),
                                          QStringLiteral(QY_ATLAS_PICTURES)},
                                         errors))
            << qPrintable(errors.join(QLatin1Char('\n')));
    }

    // Selects a module of the menu database and reads its categories, as the
    // main menu's module buttons do.
    void Select(const QString& key)
    {
        SelectModule(key);
        CategoryCount = LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"),
                                       CategoryIds, CategoryNames,
                                       ListFilter{QuoteSqlName(QStringLiteral("父关联")) + QStringLiteral(" = ? AND ")
                                                      + QuoteSqlName(QStringLiteral("用否")) + QStringLiteral(" = ?"),
                                                  {ModuleKey, -1}, QStringLiteral("编号")});
    }

    // A small module "T" of its own: prefix "Tst", categories given as
    // (编号, 名称) pairs, an empty formula table.
    void MakeTestModule(const QList<QPair<QString, QString>>& categories, const QString& prefix = QStringLiteral("Tst"))
    {
        const QString menu = dir.filePath(QStringLiteral("QyJsMenu.db"));
        RunSql(menu, QStringLiteral("INSERT INTO \"表总表\" (\"排序\", \"类别ID\", \"类别QZ\", \"软件显示\", \"Acs库名\", "
                                    "\"Acs密码\", \"公式ID\", \"公式LB\", \"使用数\") VALUES (0, 'T', '%1', '测试图册', "
                                    "'QyGsTest.db', '', '', '', 0)")
                         .arg(prefix));
        for (const auto& c : categories)
            RunSql(menu, QStringLiteral("INSERT INTO \"列类别\" (\"编号\", \"名称\", \"父关联\", \"用否\") "
                                        "VALUES ('%1', '%2', 'T', -1)")
                             .arg(c.first, c.second));
        testDb = dir.filePath(QStringLiteral("QyGsTest.db"));
        QString error;
        ASSERT_TRUE(CreateDatabaseFromSql(FormulaTableSql(), testDb, &error)) << qPrintable(error);
        Select(QStringLiteral("T"));
    }

    // A marked-up text as the RTF a column stores.
    static QString Rtf(const QString& markup, const QString& column = QStringLiteral("CS01MC"))
    {
        return QString::fromLatin1(MarkupToRtf(markup, MarkupFontForColumn(column), nullptr));
    }

    // Adds a formula to the selected module's database; `edit` sets more columns
    // (the texts as markup: they are stored as RTF).
    void AddFormula(const QString& id, const QString& category, const QString& name,
                    const std::function<void(FormulaRecord&)>& edit = {})
    {
        FormulaRecord r;
        r.id = id;
        r.category = category;
        r.name = name;
        r.changeDate = QDate(2024, 5, 1);
        r.formula1Height = 100;
        r.parameters = 1;
        r.program = QStringLiteral("X+Y");
        r.parameterNames[0] = QStringLiteral("x");
        r.parameterNames[1] = QStringLiteral("y");
        if (edit)
            edit(r);
        r.formula1Rtf = Rtf(r.formula1Rtf, QStringLiteral("式1文"));
        r.formula2Rtf = Rtf(r.formula2Rtf, QStringLiteral("式2文"));
        r.resultUnitRtf = Rtf(r.resultUnitRtf);
        for (QString& t : r.parameterNames)
            t = Rtf(t);
        for (QString& t : r.parameterUnits)
            t = Rtf(t);
        ASSERT_EQ(SaveFormula(r, [](bool) { return true; }), FormulaSave::Added) << qPrintable(id);
    }

    ScopedFakeHost host;
    QTemporaryDir dir;
    QString testDb;
    ScopedBusyTimeout busyTimeout{100};
};

} // namespace qy::test
