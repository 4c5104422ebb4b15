// A user's own formula in the shipped book 自编公式, as a new user makes it:
// the shipped examples deleted, a formula typed into the blank editor, saved,
// computed in the book, opened in the editor again, changed and saved again.
// The editor shows every field of the stored record, or says which one it
// could not show and leaves that one as it is stored.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "atlas/ui/formgs.h"
#include "atlas/ui/resultbox.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::ReadValue;
using qy::test::RunSql;

namespace {

class OwnFormulaTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        BuildShipped(QStringLiteral("QyGsZiBian.db"));
        Select(QStringLiteral("Z990P100"));
        db = dir.filePath(QStringLiteral("QyGsZiBian.db"));
    }

    // The book opens on ModuleFormulaId (none: the first category).
    void OpenBook()
    {
        w.reset();
        book = std::make_unique<FormGS>();
        book->show();
    }
    // 编辑 in the book: the book hands its formula to the editor.
    void EditFromBook()
    {
        book->dcBut编辑->click();
        ASSERT_EQ(TakeReplacement(), WindowId::AtlasEditor);
        book.reset();
        Open();
    }
    // 使用新公式 in the editor: the book opens on the editor's formula.
    void UseInBook()
    {
        w->Command使用->click();
        ASSERT_EQ(TakeReplacement(), WindowId::Atlas);
        OpenBook();
    }
    QString Compute(const QString& x, const QString& y)
    {
        book->TxtBL[1]->setText(x);
        book->TxtBL[2]->setText(y);
        book->dcBut计算->click();
        return book->TxtSc->text();
    }
    // The user replaces a box's whole text by typing, key by key.
    static void Retype(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    }
    QVariant Stored(const QString& column, const QString& id = QStringLiteral("ZiBian0100071")) const
    {
        return ReadValue(db, QStringLiteral("SELECT \"%1\" FROM \"公式库\" WHERE \"ID号\" = '%2'").arg(column, id));
    }
    // The empty book, and the user's first formula typed into the blank editor and saved.
    void MakeFirstFormula()
    {
        ModuleFormulaId = QStringLiteral("ZiBian0100001");
        OpenBook();
        EditFromBook();
        for (int i = 0; i < 3; ++i) {
            host->answers = {MessageAnswer::Yes};
            w->Command删除->click();
            ASSERT_EQ(host->lastMessage(), QStringLiteral("已经顺利完成删除任务！"));
        }
        w->Command关闭->click();
        ModuleFormulaId.clear();
        OpenBook();
        EditFromBook(); // the empty book hands over no formula
        EXPECT_EQ(w->Combo式1高->currentIndex(), -1) << "the blank editor chooses no height";
        host->messages.clear();
        Retype(w->TxtID, QStringLiteral("0100071"));
        Retype(w->Txt名称, QStringLiteral("第一个"));
        Retype(w->Txt算式, QStringLiteral("→积=X*Y"));
        for (int row : {1, 2})
            QTest::mouseClick(w->RtxtBL[size_t(row)]->viewport(), Qt::LeftButton); // " X", " Y"
        Save();
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
    }

    QString db;
    std::unique_ptr<FormGS> book;
};

} // namespace

TEST_F(OwnFormulaTest, TheFirstFormulaOfAnEmptyBookSurvivesEditingAgain)
{
    MakeFirstFormula();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("ZiBian0100071"));
    UseInBook();
    EXPECT_EQ(Compute(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("积 = 6"));

    host->messages.clear();
    EditFromBook();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("第一个"));
    EXPECT_EQ(w->Txt算式->text(), Stored(QStringLiteral("算式")).toString());
    EXPECT_EQ(w->Txt算式->text(), QStringLiteral("→积 = X * Y;"));
    EXPECT_EQ(w->RtxtBL[1]->text(), QStringLiteral(" X"));
    EXPECT_EQ(w->RtxtBL[2]->text(), QStringLiteral(" Y"));
    EXPECT_GE(w->Combo式1高->currentIndex(), 0) << "the stored height is one the editor offers";
    EXPECT_TRUE(w->Command删除->isEnabled());
    EXPECT_TRUE(w->Command使用->isEnabled());

    const QVariant program = Stored(QStringLiteral("算式"));
    const QVariant text1 = Stored(QStringLiteral("式1文"));
    Retype(w->Txt名称, QStringLiteral("第一个公式"));
    Save();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否修改当前公式记录---保存到数据库中？"));
    EXPECT_EQ(Stored(QStringLiteral("名称")).toString(), QStringLiteral("第一个公式"));
    EXPECT_EQ(Stored(QStringLiteral("算式")), program);
    EXPECT_EQ(Stored(QStringLiteral("式1文")), text1);
    UseInBook();
    EXPECT_EQ(Compute(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("积 = 6"));
}

// A formula stored with a height the editor does not offer (the 0 that an
// unset height used to be saved as): the editor shows everything else, says
// which field it could not show, and a save of another change keeps it.
TEST_F(OwnFormulaTest, AFieldTheEditorCannotShowIsNamedAndKeptThroughTheNoFormulaRoad)
{
    MakeFirstFormula();
    RunSql(db, QStringLiteral("UPDATE \"公式库\" SET \"式1高\" = 0"));
    w->Command关闭->click();
    ModuleFormulaId.clear();
    Open(); // no formula chosen: the first category, listed
    EXPECT_EQ(w->TxtID->text(), QString());
    host->messages.clear();
    qy::test::Choose(w->Combo名称, 0);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("公式高度"))) << qPrintable(host->lastMessage());
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("ZiBian0100071")));
    EXPECT_EQ(w->Combo式1高->currentIndex(), -1);
    EXPECT_EQ(w->Txt算式->text(), QStringLiteral("→积 = X * Y;")) << "the fields after it are shown";
    EXPECT_EQ(w->RtxtBL[2]->text(), QStringLiteral(" Y"));
    EXPECT_TRUE(w->Command删除->isEnabled());

    const QVariant program = Stored(QStringLiteral("算式"));
    Retype(w->Txt简介, QStringLiteral("两数之积"));
    Save();
    EXPECT_EQ(Stored(QStringLiteral("简介")).toString(), QStringLiteral("两数之积"));
    EXPECT_EQ(Stored(QStringLiteral("算式")), program);
    EXPECT_EQ(Stored(QStringLiteral("式1高")).toDouble(), 0.0) << "not chosen, not written";
    UseInBook();
    EXPECT_EQ(Compute(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("积 = 6"));
}
