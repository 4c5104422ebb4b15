// The formulas shipped in data/atlas: every program gives the check values
// written beside it (worked out independently, data/atlas/check_values.py), and
// every module of the menu database gets a database whose rows read back whole.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formuladb.h"
#include "atlas/formulatext.h"
#include "core/atlasmodule.h"
#include "atlas/ui/formulabuild.h"
#include "atlas/ui/picture.h"
#include "core/engine.h"
#include "platform/database.h"
#include "platform/doubles.h"
#include "platform/ui/rtf.h"
#include "tests/atlas/checkvalues.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ComputeAsTyped;
using qy::test::OutputMatches;

namespace {

const QString kDataDir = QStringLiteral(QY_TEST_DATA_DIR);

QString ReadUtf8(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList ModuleTexts()
{
    return QDir(kDataDir + QStringLiteral("/atlas")).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

struct Module {
    QString key, prefix, dbFile;
    QStringList categories;
};

// The modules and categories of the shipped menu database.
QList<Module> ShippedModules(const QString& folder)
{
    const QString menu = QDir(folder).filePath(QStringLiteral("QyJsMenu.db"));
    QString error;
    EXPECT_TRUE(CreateDatabaseFromSqlFile(kDataDir + QStringLiteral("/QyJsMenu.sql"), menu, &error)) << qPrintable(error);
    const QString connection = QStringLiteral("Dbq=") + menu + QStringLiteral(";");
    DbOperation op(connection, DbAccess::ReadOnly);
    EXPECT_TRUE(op.select({QStringLiteral("表总表"), {QStringLiteral("类别ID"), QStringLiteral("类别QZ"), QStringLiteral("Acs库名")}}));
    QList<Module> modules;
    for (int row = 0; row < op.rowCount(); ++row) {
        Module m{op.value(row, 0).toString(), op.value(row, 1).toString(), op.value(row, 2).toString(), {}};
        QStringList names;
        LoadIdNameColumns(connection, QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), m.categories,
                          names, {QStringLiteral("`父关联` = ?"), {m.key}, QStringLiteral("编号")});
        if (!m.categories.isEmpty())
            m.categories.removeFirst();
        modules << m;
    }
    return modules;
}

QString PlainText(const QString& rtf)
{
    QTextDocument doc;
    EXPECT_TRUE(ReadRtf(rtf.toLatin1(), &doc)) << qPrintable(rtf.left(80));
    return doc.toPlainText();
}

} // namespace

// Each check typed into the page's boxes as a user types it (every key cleaned
// as the box cleans it), then computed as the compute button computes it: the
// pre-run check, the binding and the run.
TEST(ShippedFormulas, EveryProgramGivesItsCheckValues)
{
    int formulas = 0, checks = 0;
    for (const QString& file : ModuleTexts()) {
        QStringList errors;
        const auto sources = ParseFormulaText(ReadUtf8(kDataDir + QStringLiteral("/atlas/") + file), file, errors);
        for (const FormulaSource& source : sources) {
            ++formulas;
            EXPECT_FALSE(source.checks.isEmpty()) << qPrintable(source.id) << " has no check values";
            for (const FormulaCheck& check : source.checks) {
                ++checks;
                const FormulaOutcome out = ComputeAsTyped(source, check.rows, check.decimals).outcome;
                EXPECT_FALSE(out.failed()) << qPrintable(file) << ":" << check.line << " " << qPrintable(out.errorMessage);
                QString shown = out.resultText.trimmed();
                shown.remove(QLatin1Char('_')); // a single number's fill
                QString why;
                EXPECT_TRUE(out.failed() || OutputMatches(shown, check.expected, check.decimals, &why))
                    << qPrintable(file) << ":" << check.line << " " << qPrintable(why) << "\n  shown: "
                    << qPrintable(out.resultText);
            }
        }
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    EXPECT_GE(formulas, 100);
    EXPECT_GE(checks, 2 * 100);
}

TEST(ShippedFormulas, EveryModuleGetsADatabaseOfWholeRecords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList pictures{kDataDir + QStringLiteral("/atlas/pictures"), QStringLiteral(QY_ATLAS_PICTURES)};
    const QString savedConnection = ModuleDbConnection, savedKey = ModuleKey;
    for (const Module& m : ShippedModules(dir.path())) {
        const QString text = kDataDir + QStringLiteral("/atlas/") + QFileInfo(m.dbFile).completeBaseName() + QStringLiteral(".txt");
        ASSERT_TRUE(QFile::exists(text)) << qPrintable(m.key) << " has no formula text " << qPrintable(text);
        const QString db = dir.filePath(m.dbFile);
        QStringList errors;
        ASSERT_TRUE(BuildFormulaDatabase(text, db, pictures, errors)) << qPrintable(errors.join(QLatin1Char('\n')));
        ModuleDbConnection = QStringLiteral("Dbq=") + db + QStringLiteral(";");
        ModuleKey = m.key;
        for (const QString& category : m.categories) {
            QStringList ids, names;
            EXPECT_GE(LoadCategoryFormulas(category, ids, names), 1) << "empty category " << qPrintable(category);
            for (int i = 1; i < ids.size(); ++i) {
                FormulaRecord r;
                ASSERT_EQ(ReadFormula(ids[i], r), FormulaRead::Found) << qPrintable(ids[i]);
                EXPECT_TRUE(r.complete()) << qPrintable(ids[i]);
                EXPECT_TRUE(r.id.startsWith(m.prefix)) << qPrintable(ids[i]);
                EXPECT_TRUE(m.categories.contains(r.category)) << qPrintable(ids[i]);
                EXPECT_FALSE(PlainText(r.formula1Rtf).trimmed().isEmpty()) << qPrintable(ids[i]);
                EXPECT_FALSE(PlainText(r.formula2Rtf).trimmed().isEmpty()) << qPrintable(ids[i]);
                // The editor's limits: names of 3 characters, units of 4.
                for (int row = 0; row < kParameterRowCount; ++row) {
                    EXPECT_LE(PlainText(r.parameterNames[row]).size(), 3) << qPrintable(ids[i]) << " row " << row + 1;
                    EXPECT_LE(PlainText(r.parameterUnits[row]).size(), 4) << qPrintable(ids[i]) << " row " << row + 1;
                }
                // A shown picture is there and decodes.
                const bool picture1 = r.format == 1 || r.format == 2, picture2 = r.format == 2 || r.format == 3;
                EXPECT_EQ(!PictureFromBytes(r.formula1Picture).isNull(), picture1) << qPrintable(ids[i]);
                EXPECT_EQ(!PictureFromBytes(r.formula2Picture).isNull(), picture2) << qPrintable(ids[i]);
            }
        }
    }
    // The main menu's "夹角与厚度" opens this formula of the geology module.
    ModuleDbConnection = QStringLiteral("Dbq=") + dir.filePath(QStringLiteral("QyGsDiZhi.db")) + QStringLiteral(";");
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("DiZhi0700001")), QStringLiteral("E220P10002"));
    ModuleDbConnection = savedConnection;
    ModuleKey = savedKey;
}

TEST(FormulaBuild, NeverOverwritesADatabaseAndReportsFaultsByLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString db = dir.filePath(QStringLiteral("QyGsMine.db"));
    const QString text = dir.filePath(QStringLiteral("QyGsMine.txt"));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(text, "[Mine01]\n类别 = Z1\n名称 = n\n算式 = a=2;→s=a*b\n式1文 = {b:x}\n");
    QStringList errors;
    ASSERT_TRUE(BuildFormulaDatabase(text, db, {}, errors)) << qPrintable(errors.join(QLatin1Char('\n')));
    ModuleDbConnection = QStringLiteral("Dbq=") + db + QStringLiteral(";");
    FormulaRecord r;
    ASSERT_EQ(ReadFormula(QStringLiteral("Mine01"), r), FormulaRead::Found);
    EXPECT_EQ(r.program, QStringLiteral("A = 2;  →S = A * B;")); // tidied, then trimmed like a save
    EXPECT_TRUE(r.formula2Rtf.startsWith(QStringLiteral("{\\rtf1"))); // a whole document, also when empty
    EXPECT_TRUE(r.formula1Rtf.contains(QStringLiteral("\\b")));

    // The user's database stays as it is.
    const QByteArray before = [&] { QFile f(db); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    write(text, "[Mine02]\n类别 = Z1\n名称 = other\n算式 = 1\n");
    ASSERT_TRUE(BuildFormulaDatabase(text, db, {}, errors));
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    // Faults are named with their line; nothing is built.
    write(text, "[Bad01]\n类别 = Z1\n名称 = n\n算式 = A=X>0\n式1高 = 120\n无此列 = 1\n式1文 = {q:x}\n"
                "式2图 = none.jpg\n检验 = X=1\n");
    errors.clear();
    const QString bad = dir.filePath(QStringLiteral("bad.db"));
    EXPECT_FALSE(BuildFormulaDatabase(text, bad, {dir.path()}, errors));
    EXPECT_FALSE(QFile::exists(bad));
    const QString all = errors.join(QLatin1Char('\n'));
    for (const char* fault : {"请修改", "式1高", "QyGsMine.txt:6: no column 无此列", "unknown mark", "no picture none.jpg",
                              "QyGsMine.txt:9:"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(fault))) << fault << "\n" << qPrintable(all);
}
