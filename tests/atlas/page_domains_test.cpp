// Every shipped page on its whole domain, computed as the atlas window computes
// it: the rows typed key by key through the boxes' cleaning, the pre-run check,
// the binding and the run. A page either computes or refuses in its own words
// (a range statement, or the pre-run check naming a row); the core's messages
// for an input (a zero divisor, a root of a negative number, a tangent or an
// arc cosine without a value, a number beyond the range) never reach the user.
#include <QDir>
#include <QFile>
#include <QPair>
#include <QSet>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "core/engine.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;
using qy::test::ComputeAsTyped;

namespace {

const QString kDataDir = QStringLiteral(QY_TEST_DATA_DIR "/atlas/");

struct ShippedPage {
    QString file;
    FormulaSource source;
    PageRows rows;
    qy::test::PreparedPage prepared;
};

QList<ShippedPage> ShippedPages()
{
    QList<ShippedPage> pages;
    for (const QString& file : QDir(kDataDir).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile f(kDataDir + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList errors;
        for (const FormulaSource& s : ParseFormulaText(QString::fromUtf8(f.readAll()), file, errors))
            pages << ShippedPage{file, s, qy::test::ShippedPageRows(s, RecordFromSource(s, errors).parameters),
                                 qy::test::PreparePage(s)};
        EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    }
    return pages;
}

// Row `row` (1..22) at `value`: a list with every item at it, as many items as
// the check's list has.
void SetRow(std::array<QString, kRowCount>& rows, int row, const QString& value)
{
    QString& box = rows[size_t(row - 1)];
    if (row <= 20) {
        box = value;
        return;
    }
    const qsizetype items = box.trimmed().isEmpty() ? 1 : box.split(QLatin1Char(',')).size();
    box = QStringList(items, value).join(QStringLiteral(", "));
}

// The number a row holds in a check (a list's first item); empty when none.
QString FirstNumber(const std::array<QString, kRowCount>& rows, int row)
{
    return rows[size_t(row - 1)].section(QLatin1Char(','), 0, 0).trimmed();
}

// A refusal in the page's words (a range statement) or of the pre-run check.
bool PagesOwnWords(const QString& shown)
{
    return (shown.startsWith(QStringLiteral("输入的“")) && shown.contains(QStringLiteral("”超出本页范围：")))
           || shown.startsWith(QStringLiteral("  参数 "));
}

} // namespace

// From every check, each shown row in turn at 0, at −1 and at 1E20; a list with
// each item in turn, and all its items, at those values.
TEST(ShippedPageDomains, EveryRowAtItsEdgesIsComputedOrRefusedInThePagesWords)
{
    int runs = 0;
    for (const ShippedPage& page : ShippedPages()) {
        for (const FormulaCheck& check : page.source.checks) {
            auto run = [&](const std::array<QString, kRowCount>& rows, const QString& what) {
                ++runs;
                const FormulaOutcome out = ComputeAsTyped(page.prepared, rows, check.decimals).outcome;
                EXPECT_TRUE(!out.failed() || PagesOwnWords(out.resultText))
                    << qPrintable(page.source.id) << " " << qPrintable(page.source.value(QStringLiteral("名称")))
                    << " line " << check.line << " with " << qPrintable(what) << ": " << qPrintable(out.resultText);
            };
            for (int row = 1; row <= kRowCount; ++row) {
                if (!page.rows[size_t(row - 1)].shown)
                    continue;
                const QString letter(RowVariable(row));
                for (const QString& value : {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1E20")}) {
                    auto rows = check.rows;
                    if (row <= 20) {
                        rows[size_t(row - 1)] = value;
                        run(rows, letter + QLatin1Char('=') + value);
                        continue;
                    }
                    const QString list = rows[size_t(row - 1)];
                    const QStringList items = list.trimmed().isEmpty() ? QStringList{QString()} : list.split(QLatin1Char(','));
                    for (qsizetype i = 0; i < items.size(); ++i) {
                        QStringList one = items;
                        one[i] = value;
                        rows[size_t(row - 1)] = one.join(QLatin1Char(','));
                        run(rows, letter + QLatin1Char('=') + rows[size_t(row - 1)]);
                    }
                    rows[size_t(row - 1)] = QStringList(items.size(), value).join(QLatin1Char(','));
                    run(rows, letter + QLatin1Char('=') + rows[size_t(row - 1)]);
                }
            }
        }
    }
    EXPECT_GT(runs, 3000);
}

// From every check, each pair of shown rows at once at (0, 0), (−1, −1),
// (1E20, 1E20), (1E-20, 1E20), (1E20, 1E-20) and at the angles and the
// temperature where pages have their poles and their edges; the second row equal
// to the first, and 180 from it (two azimuths of one line). Each row alone at
// those special values too.
TEST(ShippedPageDomains, EveryPairOfRowsIsComputedOrRefusedInThePagesWords)
{
    const QString specials[] = {QStringLiteral("90"),  QStringLiteral("180"),     QStringLiteral("270"),
                                QStringLiteral("360"), QStringLiteral("-273.15"), QStringLiteral("1E-20")};
    const QPair<QString, QString> pairs[] = {
        {QStringLiteral("0"), QStringLiteral("0")},         {QStringLiteral("-1"), QStringLiteral("-1")},
        {QStringLiteral("1E20"), QStringLiteral("1E20")},   {QStringLiteral("1E-20"), QStringLiteral("1E20")},
        {QStringLiteral("1E20"), QStringLiteral("1E-20")},
    };
    int runs = 0;
    for (const ShippedPage& page : ShippedPages()) {
        QList<int> shown;
        for (int row = 1; row <= kRowCount; ++row)
            if (page.rows[size_t(row - 1)].shown)
                shown << row;
        QSet<QString> done; // checks that differ only in the rows set (or the decimals) give the same runs
        for (const FormulaCheck& check : page.source.checks) {
            auto run = [&](const std::array<QString, kRowCount>& rows, const QString& what) {
                const QString key = QStringList(rows.begin(), rows.end()).join(QLatin1Char('|'));
                if (done.contains(key))
                    return;
                done.insert(key);
                ++runs;
                const FormulaOutcome out = ComputeAsTyped(page.prepared, rows, check.decimals).outcome;
                EXPECT_TRUE(!out.failed() || PagesOwnWords(out.resultText))
                    << qPrintable(page.source.id) << " " << qPrintable(page.source.value(QStringLiteral("名称")))
                    << " line " << check.line << " with " << qPrintable(what) << ": " << qPrintable(out.resultText);
            };
            auto name = [](int row, const QString& value) { return QString(RowVariable(row)) + QLatin1Char('=') + value; };
            for (const int row : shown)
                for (const QString& value : specials) {
                    auto rows = check.rows;
                    SetRow(rows, row, value);
                    run(rows, name(row, value));
                }
            for (qsizetype i = 0; i < shown.size(); ++i)
                for (qsizetype j = i + 1; j < shown.size(); ++j) {
                    const int a = shown[i], b = shown[j];
                    auto both = [&](const QString& va, const QString& vb) {
                        auto rows = check.rows;
                        SetRow(rows, a, va);
                        SetRow(rows, b, vb);
                        run(rows, name(a, va) + QLatin1Char(' ') + name(b, vb));
                    };
                    for (const auto& [va, vb] : pairs)
                        both(va, vb);
                    for (const QString& v : specials)
                        if (v != QLatin1String("1E-20"))
                            both(v, v);
                    const QString first = FirstNumber(check.rows, a);
                    if (first.isEmpty())
                        continue;
                    if (a > 20 && b > 20) { // two lists: the second a copy of the first
                        auto rows = check.rows;
                        rows[size_t(b - 1)] = rows[size_t(a - 1)];
                        run(rows, name(b, rows[size_t(b - 1)]));
                    } else {
                        both(first, first);
                    }
                    bool ok = false;
                    const double x = first.toDouble(&ok);
                    if (ok)
                        both(first, QString::number(x + 180, 'g', 15));
                }
        }
    }
    EXPECT_GT(runs, 20000);
}
