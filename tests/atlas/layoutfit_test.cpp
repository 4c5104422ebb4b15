// Texts fit their controls and controls their frames on the atlas page and in
// the editor's side panel, with the program's faces.
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QTextCursor>
#include <QTextDocument>

#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formgs.h"
#include "atlas/ui/formsr.h"
#include "platform/ui/richtextbox.h"
#include "tests/atlas/atlaswindow_fixture.h"
#include "tests/support/textfit.h"

using namespace qy;

namespace {

class AtlasLayoutFit : public test::AtlasFolder {
protected:
    void SetUp() override
    {
        AtlasFolder::SetUp();
        test::UseProgramLook();
        Select(QStringLiteral("E220P100"));
        BuildShipped(ModuleDbFile);
    }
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

} // namespace
