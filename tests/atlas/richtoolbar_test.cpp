// The editor's rich-text toolbar driven with the mouse: it acts on the rich-text
// box that lost the focus last, and shows while one has it.
#include <QComboBox>
#include <QTest>

#include "atlas/ui/richtoolbar.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::Choose;

class ToolbarTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("甲")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("文图"), [](FormulaRecord& r) {
            r.format = 3;
            r.parameters = 31;
            r.formula1Rtf = QStringLiteral("{b:ab}cd"); // 18-point Times New Roman, partly bold
            r.parameterNames[2] = QStringLiteral("{font=宋体:z}");
            r.parameterNames[4] = QStringLiteral(" N");
            r.parameterNames[5] = QStringLiteral("abc");
            r.parameterNames[20] = QStringLiteral("   ");
        });
        AddFormula(QStringLiteral("Tst02"), QStringLiteral("T01"), QStringLiteral("文文"));
    }
    void OpenActive(const QString& id)
    {
        ModuleFormulaId = id;
        Open();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // The user clicks a toolbar button (which takes the focus).
    void Press(const char* name)
    {
        DcButton* b = w->Frame8->button(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void SelectAll(RichTextBox* box)
    {
        box->setSelStart(0);
        box->setSelLength(box->text().size());
    }
};

TEST_F(ToolbarTest, ActsOnFormulaOneBeforeAnyBoxHadTheFocus)
{
    OpenActive(QStringLiteral("Tst01"));
    EXPECT_TRUE(w->Frame8->isVisible()); // format "3文图" shows it at once
    EXPECT_EQ(w->RichTarget, w->RichText1);
    SelectAll(w->RichText1);
    w->Frame8->button(QStringLiteral("Comman04"))->click(); // "特"
    EXPECT_EQ(w->RichText1->selFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(w->RichText1->selFontSize(), 25.0);

    // "B" on a partly bold selection makes all of it bold, then all of it plain.
    SelectAll(w->RichText1);
    EXPECT_EQ(w->RichText1->selBold(), std::nullopt);
    w->Frame8->button(QStringLiteral("Comman08"))->click();
    EXPECT_EQ(w->RichText1->selBold(), true);
    w->Frame8->button(QStringLiteral("Comman08"))->click();
    EXPECT_EQ(w->RichText1->selBold(), false);
    w->Frame8->button(QStringLiteral("Comman10"))->click(); // "红"
    EXPECT_EQ(w->RichText1->selColor(), QColor(255, 0, 0));

    // "0文文" keeps the toolbar hidden until a rich-text box has the focus.
    Choose(w->Combo名称, 1);
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst02"));
    EXPECT_FALSE(w->Frame8->isVisible());
    w->RichText2->setFocus();
    EXPECT_TRUE(w->Frame8->isVisible());
}

TEST_F(ToolbarTest, RaisingAndLoweringStepFromTheSize)
{
    OpenActive(QStringLiteral("Tst01"));
    RichTextBox* box = w->RichText1;
    box->setFocus();
    SelectAll(box);
    ASSERT_EQ(box->selFontSize(), 18.0);
    const std::pair<double, int> up[] = {{11, 88}, {8, 128}, {8, 168}};
    for (const auto& [size, offset] : up) {
        Press("Comman01");
        EXPECT_EQ(box->selFontSize(), size);
        EXPECT_EQ(box->selCharOffset(), offset);
    }
    Press("Comman02"); // "⊕": back to the base line
    EXPECT_EQ(box->selFontSize(), 18.0);
    EXPECT_EQ(box->selCharOffset(), 0);
    const std::pair<double, int> down[] = {{11, -33}, {8, -63}, {8, -90}, {8, -90}};
    for (const auto& [size, offset] : down) {
        Press("Comman03");
        EXPECT_EQ(box->selFontSize(), size);
        EXPECT_EQ(box->selCharOffset(), offset);
    }
}

TEST_F(ToolbarTest, SmallBoxesTakeTheirSizesAndOnlyTheirSymbols)
{
    OpenActive(QStringLiteral("Tst01"));
    RichTextBox* name3 = w->RtxtBL[3];
    name3->setFocus();
    EXPECT_TRUE(w->Frame8->isVisible());
    SelectAll(name3);
    w->Txt名称->setFocus(); // a plain input: the toolbar goes, the target stays
    EXPECT_FALSE(w->Frame8->isVisible());
    EXPECT_EQ(w->RichTarget, name3);
    EXPECT_FALSE(w->RichTargetIsLarge);
    w->Frame8->button(QStringLiteral("Comman04"))->click();
    SelectAll(name3);
    EXPECT_EQ(name3->selFontSize(), 16.0);
    EXPECT_EQ(name3->selFontName(), QStringLiteral("宋体")); // the font stays on a small box

    // Mathematical symbols and the lists are for the large boxes only.
    w->Frame8->button(QStringLiteral("Comman11"))->click(); // "∞"
    Choose(w->Frame8->Combo符号, 0);
    EXPECT_EQ(name3->text(), QStringLiteral("z"));
    EXPECT_TRUE(host->messages.isEmpty());

    // Row 5 holds " N" (2 of 3): "α" fits, a second does not; "Ξ" never asks.
    RichTextBox* name5 = w->RtxtBL[5];
    name5->setFocus();
    name5->setSelStart(2);
    Press("Comman41");
    EXPECT_EQ(name5->text(), QStringLiteral(" Nα"));
    EXPECT_EQ(name5->selStart(), 3); // the caret at the end
    SelectAll(name5);
    EXPECT_EQ(name5->selFontName(), QStringLiteral("Times New Roman"));
    name5->setSelStart(3);
    Press("Comman41");
    EXPECT_EQ(host->lastMessage(), QStringLiteral("插入的字符，将超出输入控件的最大长度限制！"));
    EXPECT_EQ(name5->text(), QStringLiteral(" Nα"));
    Press("Comman57");
    EXPECT_EQ(name5->text(), QStringLiteral(" NαΞ"));
    EXPECT_EQ(host->messages.size(), 1);

    // Back on formula 1, a list inserts its item.
    w->RichText1->setFocus();
    w->RichText1->setSelStart(0);
    w->Txt名称->setFocus();
    Choose(w->Frame8->Combo拼音, 0);
    EXPECT_EQ(w->RichText1->text(), QStringLiteral("āabcd"));
}

TEST_F(ToolbarTest, AClickIntoAnEmptyNameGivesItsLetter)
{
    OpenActive(QStringLiteral("Tst01"));
    struct Row {
        int row;
        QString text;
    };
    const Row rows[] = {{7, QStringLiteral(" B")},  {21, QStringLiteral(" U")}, // three blanks replaced
                        {6, QStringLiteral("abc")}, {1, QStringLiteral("x")}};
    for (const Row& r : rows) {
        RichTextBox* box = w->RtxtBL[size_t(r.row)];
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        EXPECT_EQ(box->text(), r.text) << r.row;
    }
}
