// Texts fit their controls and controls their frames on the atlas page and in
// the editor's side panel, with the program's faces.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "atlas/formulatext.h"
#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formgs.h"
#include "atlas/ui/formsr.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "shell/menudb.h"
#include "tests/atlas/atlaswindow_fixture.h"
#include "tests/support/textfit.h"

using namespace qy;

namespace {

class AtlasLayoutFit : public test::AtlasFolder {
protected:
    void SetUp() override
    {
        AtlasFolder::SetUp();
        Select(QStringLiteral("E220P100"));
        BuildShipped(ModuleDbFile);
    }
    test::ScopedProgramLook look;
};

TEST_F(AtlasLayoutFit, ButtonRowAndEditorPanel)
{
    {
        FormGS w;
        w.show();
        EXPECT_EQ(test::FitFaults(&w, {QStringLiteral("dcBut工具"), QStringLiteral("dcBut升级"),
                                       QStringLiteral("dcBut帮助"), QStringLiteral("dcBut编辑"),
                                       QStringLiteral("dcBut关联"), QStringLiteral("dcBut上一个"),
                                       QStringLiteral("dcBut下一个"), QStringLiteral("dcBut关闭")}),
                  QStringList());
    }
    FormSR editor;
    editor.show();
    EXPECT_EQ(test::FitFaults(&editor, {QStringLiteral("Frame7"), QStringLiteral("LabelY02"),
                                        QStringLiteral("LabelY06"), QStringLiteral("LabelY01"),
                                        QStringLiteral("LabelY03"), QStringLiteral("LabelY04"),
                                        QStringLiteral("LabelY05"), QStringLiteral("ComboU币"),
                                        QStringLiteral("Combo信誉度"), QStringLiteral("Command保存"),
                                        QStringLiteral("Command删除"), QStringLiteral("Command使用"),
                                        QStringLiteral("Command式1添加"), QStringLiteral("Command式2清除")}),
              QStringList());
    // "信度" keeps a gap to the list beside it.
    const auto* label = editor.findChild<const QWidget*>(QStringLiteral("LabelY04"));
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->geometry().right(), editor.Combo信誉度->x() - 1);
    EXPECT_LT(editor.ComboU币->geometry().right(), label->x());
}

TEST_F(AtlasLayoutFit, FormulaTextsUseThePicturesFace)
{
    FormGS w;
    w.show();
    QTextCursor at(w.Page->RichText1->document());
    at.movePosition(QTextCursor::NextCharacter);
    ASSERT_FALSE(w.Page->RichText1->toPlainText().trimmed().isEmpty());
    EXPECT_EQ(at.charFormat().font().families().value(0), QStringLiteral("Times New Roman"));
    EXPECT_EQ(QFontInfo(at.charFormat().font()).family(), QStringLiteral("DejaVu Serif"));
}

// Every shipped page shows its labels and results whole. Each shown row's
// name and unit fit their boxes, and a name ends before its "=". Every check
// result shows in the result box without scrolling sideways: in the box's face
// when it fits, else on lines of a smaller face that each fit the box and
// together its height. A traverse's seven outputs with 26 decimals still fit.
TEST_F(AtlasLayoutFit, EveryPageShowsItsLabelsAndResultsWhole)
{
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("表总表"), {QStringLiteral("类别ID"), QStringLiteral("Acs库名")}}));
    int shown = 0;
    const auto expectWhole = [&](FormGS& w, const QString& id) {
        const ResultBox* box = w.TxtSc;
        const QString text = box->text();
        const ResultBox::Shown s = box->shown();
        const QFontMetricsF m(s.font);
        EXPECT_TRUE(s.whole) << qPrintable(id) << " " << qPrintable(text);
        EXPECT_EQ(s.lines.join(QLatin1Char(' ')), text) << qPrintable(id);
        for (const QString& line : s.lines)
            EXPECT_LE(m.horizontalAdvance(line), box->textArea().width()) << qPrintable(id) << " " << qPrintable(line);
        EXPECT_LE(s.lines.size() * m.lineSpacing(), box->textArea().height()) << qPrintable(id);
        ++shown;
    };
    for (int row = 0; row < op.rowCount(); ++row) {
        const QString key = op.value(row, 0).toString(), dbFile = op.value(row, 1).toString();
        BuildShipped(dbFile);
        Select(key);
        FormGS w;
        w.show();
        QStringList errors;
        QFile f(test::AtlasDataDir() + QLatin1Char('/') + QFileInfo(dbFile).completeBaseName() + QStringLiteral(".txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const FormulaSource& source : ParseFormulaText(QString::fromUtf8(f.readAll()), f.fileName(), errors)) {
            ASSERT_TRUE(w.ShowFormula(source.id)) << qPrintable(source.id);
            for (int i = 1; i <= kRowCount; ++i) {
                const RichTextBox* name = w.RtxtBL[size_t(i)];
                const RichTextBox* unit = w.RtxtDW[size_t(i)];
                if (!name->isVisibleTo(&w))
                    continue;
                const QString where = source.id + QStringLiteral(" row %1").arg(i);
                EXPECT_LE(name->document()->idealWidth(), name->width()) << qPrintable(where);
                EXPECT_LE(unit->document()->idealWidth(), unit->width()) << qPrintable(where);
                const QLabel* equals = w.Page->LabBL[size_t(i)];
                const int equalsLeft = equals->geometry().right() - equals->fontMetrics().horizontalAdvance(QLatin1Char('='));
                EXPECT_LT(name->x() + name->document()->idealWidth(), equalsLeft) << qPrintable(where);
            }
            EXPECT_LE(w.RtxtDW[0]->document()->idealWidth(), w.RtxtDW[0]->width()) << qPrintable(source.id);
            for (const FormulaCheck& check : source.checks) {
                for (int r = 1; r <= kRowCount; ++r)
                    w.TxtBL[size_t(r)]->setText(check.rows[size_t(r - 1)]);
                test::Choose(w.Combo小数, check.decimals);
                w.dcBut计算->click();
                expectWhole(w, source.id);
            }
            if (source.id == QStringLiteral("CeLiang0100006")) {
                // The first check's traverse has a misclosure in both axes: the longest result.
                for (int r = 1; r <= kRowCount; ++r)
                    w.TxtBL[size_t(r)]->setText(source.checks.front().rows[size_t(r - 1)]);
                test::Choose(w.Combo小数, 26);
                w.dcBut计算->click();
                EXPECT_GT(w.TxtSc->text().size(), 170);
                expectWhole(w, source.id);
            }
        }
    }
    EXPECT_GT(shown, 200);
}

// The faces of a label's text, each fragment's point size.
QList<qreal> LabelFaces(const RichTextBox* box)
{
    QList<qreal> faces;
    const QTextDocument* doc = box->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const qreal points = it.fragment().charFormat().fontPointSize();
            faces << (points > 0 ? points : doc->defaultFont().pointSizeF());
        }
    return faces;
}

// A name or unit wider than its room shows in a smaller face, but never below
// the smallest label face: a text too long even for that stays at it (and is
// cut by its box), one that fits at a larger face takes that face.
TEST(AtlasLabels, ALabelShrinksToFitButNotBelowTheSmallestFace)
{
    const test::ScopedProgramLook look;
    AtlasPage page(AtlasPage::Kind::Book, nullptr);
    page.LayoutParameterRows(0, 1000);
    page.RtxtBL[1]->setPlainText(QString(200, QChar(0x957F))); // 长…: far too long for any face
    QString unitText = QStringLiteral("m"); // one letter more than its box takes
    do {
        unitText += u'm';
        page.RtxtDW[1]->setPlainText(unitText);
    } while (page.RtxtDW[1]->document()->idealWidth() <= page.RtxtDW[1]->width());
    page.RtxtDW[2]->setPlainText(QStringLiteral("m")); // fits as it is
    const qreal unitFace = LabelFaces(page.RtxtDW[2]).value(0);
    ASSERT_GT(page.RtxtDW[1]->document()->idealWidth(), page.RtxtDW[1]->width());
    page.FitRowLabels();

    const QList<qreal> longName = LabelFaces(page.RtxtBL[1]);
    ASSERT_FALSE(longName.isEmpty());
    for (const qreal points : longName)
        EXPECT_EQ(points, AtlasPage::kSmallestLabelPoints);
    const QList<qreal> unit = LabelFaces(page.RtxtDW[1]);
    ASSERT_FALSE(unit.isEmpty());
    for (const qreal points : unit) {
        EXPECT_GT(points, AtlasPage::kSmallestLabelPoints);
        EXPECT_LT(points, unitFace);
    }
    EXPECT_LE(page.RtxtDW[1]->document()->idealWidth(), page.RtxtDW[1]->width());
    EXPECT_EQ(LabelFaces(page.RtxtDW[2]), QList<qreal>{unitFace});
}

} // namespace
