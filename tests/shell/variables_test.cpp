#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "shell/settings.h"
#include "shell/variableswin.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

class VariablesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitCalcEngine();
        SetOutputFormats(); // as start-up leaves it: high precision on
        // What the calculator does when it opens.
        for (int i = 0; i < 9; ++i)
            Var(VariablesWindow::kLetters[i]) = CalcValue(i + 1);
    }
    void TearDown() override { InitCalcEngine(); }
};

QStringList Boxes(const VariablesWindow& w)
{
    QStringList out;
    for (auto* box : w.Text)
        out << box->text();
    return out;
}

} // namespace

TEST_F(VariablesWindowTest, OpensWithTheCalculatorsValuesAfterABlank)
{
    VariablesWindow w;
    EXPECT_EQ(Boxes(w), QStringList({" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"}));
    EXPECT_EQ(w.Label11->text(), QString(42, QLatin1Char('*')));
}

TEST_F(VariablesWindowTest, SavedValuesAreSeenByTheCalculatorsEngine)
{
    VariablesWindow w;
    w.show();
    w.Text[0]->setText(QStringLiteral("2.5"));           // r
    w.Text[1]->setText(QStringLiteral("－１２３４５．５"));  // s, full width
    w.Text[6]->setText(QStringLiteral(" 0 "));            // x
    w.Text[8]->setText(QStringLiteral("0.1234567890123456789012345678")); // z: 28 decimals kept
    QTest::mouseClick(w.Command3, Qt::LeftButton);

    // The platform's conversion writes no "0" before the point below 1.
    EXPECT_EQ(Boxes(w), QStringList({" 2.5", "-12345.5", " 3", " 4", " 5", " 6", " 0", " 8",
                                     " .1234567890123456789012345678"}));
    ResetCalcState();
    EXPECT_EQ(EvaluateExpression(QStringLiteral("R*2")), QStringLiteral("5"));
    EXPECT_EQ(EvaluateExpression(QStringLiteral("S+X")), QStringLiteral("-12345.5"));
    EXPECT_EQ(ValueText(Var('Z')), QStringLiteral("0.1234567890123456789012345678"));
    EXPECT_TRUE(Var('Z').isDecimal());
}

TEST_F(VariablesWindowTest, DefaultButtonsWriteWithoutBlankAndSaveExitCloses)
{
    VariablesWindow w;
    w.show();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    EXPECT_EQ(Boxes(w), QStringList(9, QStringLiteral("1")));
    EXPECT_EQ(ValueText(Var('Y')), QStringLiteral("1"));
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    EXPECT_EQ(Boxes(w), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));

    w.Text[4]->setText(QStringLiteral("-7"));
    QTest::mouseClick(w.Command4, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ValueText(Var('V')), QStringLiteral("-7"));
    // Reopening shows what was saved.
    VariablesWindow again;
    EXPECT_EQ(again.Text[0]->text(), QStringLiteral(" 1"));
    EXPECT_EQ(again.Text[4]->text(), QStringLiteral("-7"));
}

TEST_F(VariablesWindowTest, ClosingByTheFrameKeepsWhatWasLastSaved)
{
    VariablesWindow w;
    w.show();
    w.Text[0]->setText(QStringLiteral("42"));
    w.close();
    EXPECT_EQ(ValueText(Var('R')), QStringLiteral("1"));
}

// A box that is no number (a comma inside, or nothing at all) stores nothing:
// one message names each such box, every box stays as typed, every variable
// keeps its value, and 保存退出 leaves the window open.
TEST_F(VariablesWindowTest, BoxesThatDoNotReadStoreNothing)
{
    test::ScopedFakeHost host;
    VariablesWindow w;
    w.show();
    auto type = [](QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    };
    type(w.Text[0], QStringLiteral("1,5"));
    type(w.Text[1], QStringLiteral("2.5"));
    type(w.Text[6], QString());
    type(w.Text[8], QStringLiteral("1O"));
    const QStringList typed = Boxes(w);
    for (QPushButton* button : {w.Command3, w.Command4}) {
        host->messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QStringLiteral("变量 r“1,5”中间有逗号，不是一个数\r\n"
                                                      "变量 x没有输入数值\r\n"
                                                      "变量 z“1O”不是一个数\r\n\r\n"
                                                      "没有保存，请修改后再保存。"));
        EXPECT_EQ(Boxes(w), typed);
        EXPECT_TRUE(w.isVisible());
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(ValueText(Var(VariablesWindow::kLetters[i])), QString::number(i + 1)) << i;
    }
}
