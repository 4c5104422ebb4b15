// Faults of the shipped surveying, geology and hydraulics pages, one row each:
// the page's program run as the compute button runs it on the inputs of the
// row, or the page's own text.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "core/engine.h"
#include "tests/atlas/shippedsource.h"

using namespace qy;

namespace {

const QString kDataDir = QStringLiteral(QY_TEST_DATA_DIR);

std::optional<FormulaSource> ShippedFormula(const QString& file, const QString& id)
{
    QFile f(kDataDir + QStringLiteral("/atlas/") + file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList errors;
    for (const FormulaSource& s : ParseFormulaText(QString::fromUtf8(f.readAll()), file, errors))
        if (s.id == id)
            return s;
    return std::nullopt;
}

// The parameter rows of "X=45; Y=90", read as a check line is read.
std::array<QString, kRowCount> Rows(const QString& inputs)
{
    QStringList errors;
    const auto parsed = ParseFormulaText(QStringLiteral("[Probe]\n检验 = ") + inputs + QStringLiteral(" => 0\n"),
                                         QStringLiteral("probe"), errors);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    return parsed.isEmpty() || parsed[0].checks.isEmpty() ? std::array<QString, kRowCount>{} : parsed[0].checks[0].rows;
}

} // namespace

TEST(FieldPages, FaultsAreMended)
{
    struct Row {
        const char* file;
        const char* id;
        const char* inputs;
        // The output text (8 decimals) or its first parts, or with `fails` the first error
        // logged instead of a result, or with `column` a text the column holds.
        const char* expected;
        bool fails = false;
        const char* column = nullptr;
    };
    const Row rows[] = {
        // Packed angles a hair below a whole second carry: never 60 seconds.
        {"QyGsDiZhi.txt", "DiZhi0100001", "X=45; Y=90", "BETA = 45"},
        {"QyGsShuXue.txt", "ShuXue0200002", "X=48.1536; Y=63.4224; Z=215.48", "C = 68.02"},
        {"QyGsCeLiang.txt", "CeLiang0100002", "X=0; Y=0; Z=100; M=57.73502691896258",
         "D = 115.47005384; A = 30; DMS = 30"},
        // Two identical points: D = 0, and no bearing (named, never 90).
        {"QyGsCeLiang.txt", "CeLiang0100002", "X=12; Y=34; Z=12; M=34",
         "D = 0; A = 无值：两点重合，没有方位角; DMS = 无值：两点重合，没有方位角"},
        // The closed traverse offers both angular limits, 40″√n and 60″√n.
        {"QyGsCeLiang.txt", "CeLiang0100003", "X=539.593; Y=5; Z=0.08; M=-0.06; N=1200",
         "FB = -30; FBR = 89.4427191; FBR2 = 134.16407865; FD = 0.1; K = 12000"},
        {"QyGsCeLiang.txt", "CeLiang0100003", "", "60″√n（一般图根）", false, "式1文"},
        // A horizontal projection takes the vertical thickness m / cos α.
        {"QyGsDiZhi.txt", "DiZhi0300001", "X=12500; Y=3.2; Z=2.8; M=1.25; N=40",
         "V = 52216.29157329; Q = 146205.61640522; P = 1827.57020507"},
        {"QyGsDiZhi.txt", "DiZhi0300001", "", "水平投影面积须配铅直厚度", false, "式2文"},
        // One naming of the true and the vertical thickness: H and HV.
        {"QyGsDiZhi.txt", "DiZhi0700001", "", "真厚度 H = L·sin ω·sin α，  铅直厚度 HV", false, "式1文"},
        {"QyGsDiZhi.txt", "DiZhi0700001", "X=30; Y=60; Z=10", "ALPHA = 33.41242431; H = 4.80384461; HV = 5.77350269"},
        // The friction factor names its approximation and where it holds.
        {"QyGsShuiLi.txt", "ShuiLi0100003", "", "斯瓦米－贾因（Swamee–Jain）显式公式", false, "式2文"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.id) + " " + r.inputs);
        const auto source = ShippedFormula(QString::fromUtf8(r.file), QString::fromUtf8(r.id));
        ASSERT_TRUE(source.has_value());
        QStringList errors;
        RecordFromSource(*source, errors);
        ASSERT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
        const QString expected = QString::fromUtf8(r.expected);
        if (r.column) {
            // The marked-up text without its marks ({i:H}{sub:V} reads HV).
            QString plain = source->value(QString::fromUtf8(r.column));
            plain.remove(QRegularExpression(QStringLiteral("\\{[a-z0-9#=,]+:"))).remove(QLatin1Char('}'));
            EXPECT_TRUE(plain.contains(expected)) << qPrintable(plain);
            continue;
        }
        const FormulaOutcome out = qy::test::ComputeAsTyped(*source, Rows(QString::fromUtf8(r.inputs)), 8).outcome;
        if (r.fails) {
            EXPECT_TRUE(out.failed()) << qPrintable(out.resultText);
            EXPECT_TRUE(out.resultText.contains(expected)) << qPrintable(out.resultText);
        } else {
            EXPECT_FALSE(out.failed()) << qPrintable(out.errorMessage);
            EXPECT_TRUE(out.resultText == expected || out.resultText.startsWith(expected + QStringLiteral("; ")))
                << qPrintable(out.resultText);
        }
    }
}
