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
    w.Text[1]->setText(QStringLiteral("－１２，３４５．５")); // s, full width with a thousands separator
    w.Text[6]->setText(QString());                        // x: empty stores 0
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
