#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/ui/dcbutton.h"
#include "shell/calculator.h"
#include "shell/keypad.h"
#include "shell/settings.h"
#include "shell/windows.h"
#include "helptopic.h"
#include "shelltestdb.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;
using qy::test::ReadValue;

namespace {

QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString Fill(int n, char c = '_') { return QString(n, QLatin1Char(c)); }

TEST(CalculatorLayout, ResultsAlignOnColumn31AndFillTheDecimals)
{
    struct Row {
        int places, trusted;
        QString result, expected;
        bool approximate;
    };
    const Row rows[] = {
        {8, 29, QStringLiteral("2"), Blanks(29) + QStringLiteral("2.") + Fill(8), false},
        {8, 29, QStringLiteral("-123.456"), Blanks(26) + QStringLiteral("-123.456") + Fill(5), false},
        {8, 29, QStringLiteral("0.3333333333333333333333333333"), Blanks(29) + QStringLiteral("0.33333333"), false},
        {8, 15, QStringLiteral("1.23456789012346E+30"), Blanks(29) + QStringLiteral("1.23456789012346E+30"), false},
        {8, 29, QStringLiteral("1.23456789012346E+20"), Blanks(9) + QStringLiteral("123456789012346000000.") + Fill(8), false},
        {8, 29, QStringLiteral(".5"), Blanks(29) + QStringLiteral("0.5") + Fill(7), false},
        {8, 29, QStringLiteral("-.5"), Blanks(28) + QStringLiteral("-0.5") + Fill(7), false},
        {0, 29, QStringLiteral("5"), Blanks(29) + QStringLiteral("5."), false},
        {8, 29, QStringLiteral("5"), Blanks(29) + QStringLiteral("5.") + Fill(8), false},
        {8, 29, QStringLiteral("-12345678901234567890123456789"), QStringLiteral("-12345678901234567890123456789.") + Fill(8), false},
        {20, 15, QStringLiteral("0.1234567890123456789"), Blanks(29) + QStringLiteral("0.123456789012345") + Fill(5, ' '), true},
    };
    for (const Row& r : rows) {
        DecimalPlaces = r.places;
        HighPrecision = -1;
        ResultSignificantDigits = r.trusted;
        bool approximate = !r.approximate;
        EXPECT_EQ(LayoutResultText(r.result, approximate), r.expected) << qPrintable(r.result);
        EXPECT_EQ(approximate, r.approximate) << qPrintable(r.result);
    }
    DecimalPlaces = 8;
    ResultSignificantDigits = 29;
}

TEST(CalculatorLayout, PackedAnglesCarryInBothPrecisions)
{
    struct Row {
        short highPrecision;
        int places;
        QString result, expected;
    };
    const Row rows[] = {
        {-1, 4, QStringLiteral("29.5959999964"), Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {0, 4, QStringLiteral("29.5959999964"), Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {0, 8, QStringLiteral("-359.595999999964"), Blanks(26) + QStringLiteral("-360.") + Fill(8)},
        {0, 20, QStringLiteral("44.5959999999999999999999964"), Blanks(28) + QStringLiteral("45.") + Fill(20)},
        {-1, 28, QStringLiteral("44.5959999999999999999999964"),
         Blanks(28) + QStringLiteral("44.5959999999999999999999964") + Fill(3)},
    };
    for (const Row& r : rows) {
        DecimalPlaces = r.places;
        HighPrecision = r.highPrecision;
        ResultSignificantDigits = 29;
        bool approximate = false;
        EXPECT_EQ(LayoutResultText(r.result, approximate, true), r.expected) << qPrintable(r.result);
    }
    HighPrecision = -1;
    DecimalPlaces = 8;
}

TEST(CalculatorKeypad, InsertsAtTheSavedCaretReplacingTheSelection)
{
    struct Row {
        QString text;
        int start, length, key;
        QString expected;
        int caret;
    };
    const Row rows[] = {
        {QString(), 0, 0, 29, QStringLiteral("Ln()"), 3},
        {QStringLiteral("Ln()"), 3, 0, 9, QStringLiteral("Ln(9)"), 4},
        {QStringLiteral("3+12*4"), 2, 2, 31, QStringLiteral("3+Sin()*4"), 6},
        {QStringLiteral("8"), 5, 0, 27, QStringLiteral("8^(1/)"), 5},
        {QStringLiteral("1"), 1, 0, 52, QStringLiteral("1 S "), 4},
        {QStringLiteral("2"), 1, 0, 28, QStringLiteral("2( Lg()/Lg() )"), 6},
        {QStringLiteral("x"), 0, 5, 25, QStringLiteral("^(1/2)"), 6},
    };
    for (const Row& r : rows) {
        QString text = r.text;
        int start = r.start, length = r.length;
        const KeypadKey& key = KeypadKeyAt(r.key);
        KeypadInsert(text, start, length, key.inserted, key.caretAdvance);
        EXPECT_EQ(text, r.expected) << r.key;
        EXPECT_EQ(start, r.caret) << r.key;
        EXPECT_EQ(length, 0);
    }
    EXPECT_EQ(KeypadKeyAt(52).caption, QStringLiteral("变量s"));
    EXPECT_EQ(KeypadKeyAt(18).caption, QStringLiteral("\\余"));
    EXPECT_EQ(KeypadHint(2), QStringLiteral("  加减乘除等运算后==>29位有效数字；\r\n  反三角函数、对数函数等运算后==>15位有效数字。"));
    const QRegularExpression random(QStringLiteral("^0(\\.\\d+)?\\d*$"));
    for (int i = 0; i < 20; ++i) {
        const QString t = RandomFractionText();
        EXPECT_TRUE(random.match(t).hasMatch()) << qPrintable(t);
    }
}

class CalculatorTest : public qy::test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        InitCalcEngine();
        calc = std::make_unique<Form1>();
        calc->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(calc.get()));
        text1 = calc->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        text2 = calc->findChild<QLineEdit*>(QStringLiteral("Text2"));
        text3 = calc->findChild<QPlainTextEdit*>(QStringLiteral("Text3"));
        text4 = calc->findChild<QLineEdit*>(QStringLiteral("Text4"));
        ASSERT_TRUE(text1 && text2 && text3 && text4);
    }
    void TearDown() override
    {
        calc.reset();
        RegisterWindow(WindowId::DeveloperTest, {});
        RegisterWindow(WindowId::Integral, {});
        ProgramFolder::TearDown();
    }
    DcButton* Button(const QString& name) { return calc->findChild<DcButton*>(name); }
    void Key(int n) { QTest::mouseClick(Button(QStringLiteral("XqBut%1").arg(n)), Qt::LeftButton); }
    void Type(const QString& text)
    {
        text1->setFocus();
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(text1, c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(text1, &press);
                QCoreApplication::sendEvent(text1, &release);
            }
        }
    }

    qy::test::ScopedFakeHost host;
    std::unique_ptr<Form1> calc;
    QPlainTextEdit *text1 = nullptr, *text3 = nullptr;
    QLineEdit *text2 = nullptr, *text4 = nullptr;
};

TEST_F(CalculatorTest, OpeningSetsVariablesHistoryAndCountsTheOpening)
{
    EXPECT_EQ(ReadValue(menuDb, QStringLiteral("SELECT 使用数 FROM 常规表 WHERE 类别ID = 'dcButJiSuan'")).toInt(), 1);
    EXPECT_EQ(ValueText(VarR), QStringLiteral("1"));
    EXPECT_EQ(ValueText(VarZ), QStringLiteral("9"));
    EXPECT_EQ(AngleUnit, 60);
    EXPECT_EQ(DecimalPlaces, 8);
    EXPECT_EQ(text4->text(), QStringLiteral("018"));
    EXPECT_EQ(calc->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("1.00"));
    EXPECT_EQ(calc->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("8 位小数"));
    EXPECT_EQ(calc->historySlot(14), QStringLiteral("示例  计算圆的面积  π* r^2 "));
    EXPECT_TRUE(text1->hasFocus());
}

TEST_F(CalculatorTest, TypedExpressionsEvaluateThroughTheCore)
{
    struct Row {
        QString typed, shown;
    };
    const Row rows[] = {
        {QStringLiteral("1+2*3"), Blanks(29) + QStringLiteral("7.") + Fill(8)},
        {QStringLiteral("三点五乘以二"), Blanks(29) + QStringLiteral("7.") + Fill(8)},
        {QStringLiteral("10/4"), Blanks(29) + QStringLiteral("2.5") + Fill(7)},
        {QStringLiteral("1/3"), Blanks(29) + QStringLiteral("0.33333333")},
        {QStringLiteral("r*s*t*u*v*w*x*y*z"), Blanks(24) + QStringLiteral("362880.") + Fill(8)},
    };
    for (const Row& r : rows) {
        text1->clear();
        Type(r.typed);
        QTest::keyClick(text1, Qt::Key_Return);
        EXPECT_EQ(text2->text(), r.shown) << qPrintable(r.typed);
        EXPECT_FALSE(text1->toPlainText().contains(QLatin1Char('\n'))) << "Enter calculates, no line break";
        EXPECT_EQ(calc->savedSelStart(), text1->toPlainText().size());
        EXPECT_EQ(CalcErrorCount, 0);
    }
    // Expression text as the core tidies it.
    text1->setPlainText(QStringLiteral("２×（３＋４）"));
    Button(QStringLiteral("dcButton10"))->click();
    EXPECT_EQ(text1->toPlainText(), TidyExpression(NormaliseExpressionText(QStringLiteral("２×（３＋４）"))));
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("2 * (3 + 4)"));
    EXPECT_EQ(text2->text(), Blanks(28) + QStringLiteral("14.") + Fill(8));
}

TEST_F(CalculatorTest, PackedAngleResultsCarrySixtySeconds)
{
    struct Row {
        int places;
        QString typed, shown;
    };
    const Row rows[] = {
        {8, QStringLiteral("BTD(44.99999999)"), Blanks(28) + QStringLiteral("45.") + Fill(8)},
        {8, QStringLiteral("btd(-44.99999999)"), Blanks(27) + QStringLiteral("-45.") + Fill(8)},
        {4, QStringLiteral("BTD(29.999999)"), Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {4, QStringLiteral("HTD(0.52359877)"), Blanks(28) + QStringLiteral("30.") + Fill(4)},
        {4, QStringLiteral("BTD(359.99999999)"), Blanks(27) + QStringLiteral("360.") + Fill(4)},
        {4, QStringLiteral("BTD(0.99999999)"), Blanks(29) + QStringLiteral("1.") + Fill(4)},
        // Not a packed angle as a whole: the number is rounded as it is.
        {4, QStringLiteral("BTD(29.999999)+0"), Blanks(28) + QStringLiteral("29.596") + Fill(1)},
        {4, QStringLiteral("29.59599999"), Blanks(28) + QStringLiteral("29.596") + Fill(1)},
        {8, QStringLiteral("BTD(29.5)"), Blanks(28) + QStringLiteral("29.3") + Fill(7)},
        // Brackets around the call and a sign before it leave it an angle.
        {8, QStringLiteral("(BTD(44.99999999))"), Blanks(28) + QStringLiteral("45.") + Fill(8)},
        {8, QStringLiteral("-BTD(44.99999999)"), Blanks(27) + QStringLiteral("-45.") + Fill(8)},
        {8, QStringLiteral("-(+BTD(44.99999999))"), Blanks(27) + QStringLiteral("-45.") + Fill(8)},
        {8, QStringLiteral("(BTD(44.99999999))*1"), Blanks(28) + QStringLiteral("44.596") + Fill(5)},
        // The nearest degree at 0 places and the nearest minute at 2: 29°45′
        // is 30°, 29°29′35″ is 29°30′.
        {0, QStringLiteral("BTD(29.75)"), Blanks(28) + QStringLiteral("30.")},
        {0, QStringLiteral("BTD(29.49)"), Blanks(28) + QStringLiteral("29.")},
        {2, QStringLiteral("BTD(29.4930555555555556)"), Blanks(28) + QStringLiteral("29.3") + Fill(1)},
        {2, QStringLiteral("-BTD(29.9916666666666667)"), Blanks(27) + QStringLiteral("-30.") + Fill(2)},
    };
    auto* combo = calc->findChild<QComboBox*>(QStringLiteral("Combo1"));
    for (const Row& r : rows) {
        combo->setCurrentText(QStringLiteral("%1 位小数").arg(r.places));
        ASSERT_EQ(DecimalPlaces, r.places);
        text1->clear();
        Type(r.typed);
        QTest::keyClick(text1, Qt::Key_Return);
        EXPECT_EQ(text2->text(), r.shown) << qPrintable(r.typed);
        EXPECT_EQ(CalcErrorCount, 0);
    }
}

TEST_F(CalculatorTest, KeypadBuildsAnExpression)
{
    text1->setFocus();
    for (int k : {2, 16, 3, 14, 1, 11, 5})
        Key(k);
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("2*3+1.5"));
    EXPECT_EQ(text3->toPlainText(), KeypadHint(1));
    Button(QStringLiteral("dcButton10"))->click();
    EXPECT_EQ(text2->text(), Blanks(29) + QStringLiteral("7.5") + Fill(7));

    // F-E rewrites the shown result and leaves the expression alone.
    const QString expression = text1->toPlainText();
    Key(50);
    EXPECT_EQ(text2->text(), ToScientificText(CalcValue(QStringLiteral("7.5"))));
    EXPECT_EQ(text2->text(), QStringLiteral("7.5E0"));
    EXPECT_EQ(text1->toPlainText(), expression);
    EXPECT_EQ(text3->toPlainText(), KeypadHint(41));

    // A selection made in the box is replaced by the next key.
    text1->setPlainText(QStringLiteral("3+12*4"));
    text1->setFocus();
    QTextCursor c = text1->textCursor();
    c.setPosition(2);
    c.setPosition(4, QTextCursor::KeepAnchor);
    text1->setTextCursor(c);
    Key(31);
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("3+Sin()*4"));
    EXPECT_EQ(text1->textCursor().position(), 6);
    Key(9);
    Key(10);
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("3+Sin(90)*4"));
    Button(QStringLiteral("dcButton10"))->click();
    EXPECT_EQ(text2->text(), Blanks(29) + QStringLiteral("7.") + Fill(8));

    // F-E with an empty result box only returns the focus.
    text2->clear();
    Key(50);
    EXPECT_TRUE(text2->text().isEmpty());
    EXPECT_TRUE(text1->hasFocus());
}

TEST_F(CalculatorTest, WorkedExamplesCalculateToTheirCheckValues)
{
    calc->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("28位小数"));
    const std::map<int, QString> expected = {
        {1, QStringLiteral("2.4059120570021821219456683533")},
        {2, QStringLiteral("-1.458550153546744806316377515")},
        {3, QStringLiteral("-12.667296497264118870946634755")},
        {8, QStringLiteral("-0.796714777859288")},
        {9, QStringLiteral("-0.174953980558103538960814578")},
        {10, QStringLiteral("2.8233333333333333333333333333")},
        {11, QStringLiteral("-1156149999999985185280000000.1")},
        {12, QStringLiteral("2.10590514306334E+125")},
        {17, QStringLiteral("479001558.464642617773159716")},
        {18, QStringLiteral("362880.")},
    };
    auto* forward = Button(QStringLiteral("dcButton12"));
    auto* angle = calc->findChild<QPushButton*>(QStringLiteral("Command5"));
    // "-->" shows slot 18 first, then 1, 2, ...
    for (int slot : {18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        forward->click();
        ASSERT_EQ(text4->text(), QString::number(slot));
        ASSERT_EQ(text1->toPlainText(), Form1::WorkedExample(slot));
        if (slot == 17)
            angle->click(); // the example is in radians
        Button(QStringLiteral("dcButton10"))->click();
        const auto it = expected.find(slot);
        if (it != expected.end()) {
            EXPECT_EQ(text2->text().trimmed().remove(QLatin1Char('_')), it->second) << slot;
        }
        EXPECT_EQ(CalcErrorCount, 0);
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(CalculatorTest, KeysAnywhereGoToTheExpressionBox)
{
    text2->setText(QStringLiteral("old result"));
    auto* help = Button(QStringLiteral("dcButton14"));
    help->setFocus();
    ASSERT_TRUE(help->hasFocus());
    QTest::keyClick(help, Qt::Key_7);
    EXPECT_TRUE(text1->hasFocus());
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("7"));
    EXPECT_TRUE(text2->text().isEmpty());
    text3->setFocus();
    EXPECT_TRUE(text1->hasFocus()) << "the status box never keeps the focus";
}

TEST_F(CalculatorTest, F1ShowsTheCalculatorsTopicInTheHelpWindow)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/帮助文档ZovQy.html"), HelpFilePath));
    QTest::keyClick(text1, Qt::Key_F1);
    ASSERT_NE(HelpDocumentWindow::current(), nullptr);
    EXPECT_EQ(HelpDocumentWindow::current()->parentWidget(), calc.get()) << "help belongs to the calculator";
    EXPECT_EQ(qy::test::HelpTopLine(), QStringLiteral("科学计算"));
    EXPECT_TRUE(host->shellOpened.isEmpty()) << "help needs no web browser";
    // The help button shows the same topic in the same window.
    HelpDocumentWindow* shown = HelpDocumentWindow::current();
    shown->browser()->verticalScrollBar()->setValue(0);
    Button(QStringLiteral("dcButton14"))->click();
    EXPECT_EQ(HelpDocumentWindow::current(), shown);
    EXPECT_EQ(qy::test::HelpTopLine(), QStringLiteral("科学计算"));
    EXPECT_TRUE(calc->isVisible());
    qy::test::CloseHelpWindow();
}

TEST_F(CalculatorTest, FailureShowsTheFirstLoggedMessageAndTheLog)
{
    // The message the core logs for the same text.
    ResetCalcState();
    const QString tidied = TidyExpression(NormaliseExpressionText(QStringLiteral("1/0")));
    ASSERT_EQ(CalcErrorCount, 0);
    ResetCalcState();
    EvaluateExpression(tidied);
    ASSERT_GT(CalcErrorCount, 0);
    const QString first = CalcFirstError, log = TrimBlanks(CalcErrorLog);
    EXPECT_EQ(first, QStringLiteral(" 1/0   除数为0错误！请修改算式后计算。"));
    EXPECT_EQ(log, QStringLiteral("1/0   除数为0错误！请修改算式后计算。\r\n"));
    ResetCalcState();

    Type(QStringLiteral("1/0"));
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(text2->text(), first);
    // The status box shows the log's CR LF line ends as line breaks.
    EXPECT_EQ(text3->toPlainText(), QString(log).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(CalcErrorCount, 0) << "every calculation starts with an empty log";

    // A fault found while tidying: the expression keeps the marked text.
    text1->setPlainText(QStringLiteral("(1+2"));
    Button(QStringLiteral("dcButton10"))->click();
    EXPECT_TRUE(text1->toPlainText().startsWith(QStringLiteral("请修改"))) << qPrintable(text1->toPlainText());
    EXPECT_FALSE(text2->text().trimmed().isEmpty());
    EXPECT_NE(text2->text(), Blanks(29) + QStringLiteral("3.") + Fill(8));
}

// Typed key by key and calculated with Enter: a character the language does not
// read is never dropped into a number, and an operator is never dropped. What
// reads as written is computed; anything else is named in the result box, the
// status box and a message box, and the expression box keeps what was typed.
TEST_F(CalculatorTest, TypedCharactersAreReadOrNamedNeverDropped)
{
    const QString after = QStringLiteral("不能计算！请修改算式后再计算。");
    struct Row {
        QString typed, shown, message;
    };
    const Row rows[] = {
        {QStringLiteral("1,000*4"), Blanks(26) + QStringLiteral("4000.") + Fill(8), {}},
        {QStringLiteral("5²"), Blanks(28) + QStringLiteral("25.") + Fill(8), {}},
        {QStringLiteral("2--3"), Blanks(29) + QStringLiteral("5.") + Fill(8), {}},
        {QStringLiteral("116°52′30.5″+1°07′29.5″"), {},
         QStringLiteral("算式“116°52′30.5″+1°07′29.5″”中的角度“116°52′30.5″”不能计算！算式不识读角度符号，"
                        "当前角度单位为度分秒.5959，请写成 116.52305（度分秒.5959 格式的角度相加减时，请先用 DTB "
                        "化为百分度）。")},
        {QStringLiteral("2,5*4"), {},
         QStringLiteral("算式“2,5*4”中的“2,5”：逗号不是千位分隔符（其后须为三位数字），小数点请用“.”，") + after},
        {QStringLiteral("1,5+1"), {},
         QStringLiteral("算式“1,5+1”中的“1,5”：逗号不是千位分隔符（其后须为三位数字），小数点请用“.”，") + after},
        {QStringLiteral("2**3"), {}, QStringLiteral("算式“2**3”中的“**”是相连的运算符，") + after},
        {QStringLiteral("3+"), {}, QStringLiteral("算式“3+”末尾的运算符“+”后面缺少数，") + after},
        {QStringLiteral("2^"), {}, QStringLiteral("算式“2^”末尾的运算符“^”后面缺少数，") + after},
    };
    for (const Row& r : rows) {
        text1->clear();
        host->messages.clear();
        Type(r.typed);
        QTest::keyClick(text1, Qt::Key_Return);
        if (r.message.isEmpty()) {
            EXPECT_EQ(text2->text(), r.shown) << qPrintable(r.typed);
            EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(r.typed);
            continue;
        }
        EXPECT_EQ(text1->toPlainText(), QStringLiteral("请修改") + r.typed);
        // The result box shows the message, cut at its edge with the whole in its tooltip.
        EXPECT_TRUE(text2->text() == r.message || text2->toolTip() == r.message) << qPrintable(r.typed);
        EXPECT_EQ(text3->toPlainText(), r.message + u'\n'); // the log, each message ending its line
        ASSERT_EQ(host->messages.size(), 1) << qPrintable(r.typed);
        EXPECT_EQ(host->messages.front().text, r.message);
        EXPECT_EQ(CalcErrorCount, 0) << "every calculation starts with an empty log";
    }
}

// A division by zero with a long dividend: the message is wider than the
// result box, so the box shows it cut at its right edge and the tooltip holds
// the whole message; the next result brings the box's own tooltip back.
TEST_F(CalculatorTest, LongMessagesAreCutInsideTheResultBox)
{
    const QString ownTip = text2->toolTip();
    const QString expression = QStringLiteral("1234567890123456789012345678/(5-5)");
    ResetCalcState();
    EvaluateExpression(TidyExpression(NormaliseExpressionText(expression)));
    const QString first = CalcFirstError;
    ASSERT_FALSE(first.trimmed().isEmpty());
    ResetCalcState();

    Type(expression);
    QTest::keyClick(text1, Qt::Key_Return);
    const QString shown = text2->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << qPrintable(shown);
    EXPECT_TRUE(first.startsWith(shown.chopped(1)));
    EXPECT_LE(text2->fontMetrics().horizontalAdvance(shown), text2->contentsRect().width());
    EXPECT_EQ(text2->toolTip(), first.trimmed());

    text1->clear();
    Type(QStringLiteral("1+2"));
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(text2->toolTip(), ownTip);
}

// For a look at a cut message on a real display (not part of the run):
//   QT_QPA_PLATFORM=xcb tests_shell --gtest_also_run_disabled_tests
//       --gtest_filter=CalculatorTest.DISABLED_LongMessageOnScreen
// The window stays until it is closed.
TEST_F(CalculatorTest, DISABLED_LongMessageOnScreen)
{
    Type(QStringLiteral("1234567890123456789012345678/(5-5)"));
    QTest::keyClick(text1, Qt::Key_Return);
    while (calc->isVisible())
        QTest::qWait(100);
}

// 最新版本 on a desktop without a browser: the window says that no browser
// could be started and names the address, so that it can be copied.
TEST_F(CalculatorTest, LatestVersionWithoutABrowserNamesTheAddress)
{
    host->shellOpens = false;
    QTest::mouseClick(Button(QStringLiteral("dcButton8")), Qt::LeftButton);
    EXPECT_EQ(host->shellOpened, QStringList{HomePageUrl});
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), ShellFailureMessage(HomePageUrl));
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("浏览器")));
    EXPECT_TRUE(host->lastMessage().endsWith(HomePageUrl));

    host->shellOpens = true;
    QTest::mouseClick(Button(QStringLiteral("dcButton8")), Qt::LeftButton);
    EXPECT_EQ(host->messages.size(), 1) << "an address that opens says nothing";
}

TEST_F(CalculatorTest, HistoryKeepsAndBrowsesExpressions)
{
    auto* back = Button(QStringLiteral("dcButton11"));
    auto* forward = Button(QStringLiteral("dcButton12"));
    back->click();
    EXPECT_EQ(text1->toPlainText(), Form1::WorkedExample(18));
    EXPECT_EQ(text2->text(), QStringLiteral(" 362880 "));
    EXPECT_EQ(text4->text(), QStringLiteral("18"));
    back->click();
    EXPECT_EQ(text2->text(), QStringLiteral("约数  479001558.464642617773159716"));
    EXPECT_EQ(text4->text(), QStringLiteral("17"));
    forward->click();
    EXPECT_EQ(text4->text(), QStringLiteral("18"));
    forward->click();
    EXPECT_EQ(text4->text(), QStringLiteral("1"));
    EXPECT_EQ(text2->text(), QStringLiteral("2.4059120570021821219456683533"));
    back->click();
    back->click();
    back->click();
    EXPECT_EQ(text4->text(), QStringLiteral("16"));
    EXPECT_EQ(text2->text(), QStringLiteral(" ")) << "slots without a check value show one blank";

    // Esc stores the expression (12 blanks or more count) and clears.
    text1->setPlainText(Blanks(11));
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return text1->toPlainText().isEmpty(); }, 1000));
    EXPECT_EQ(calc->historyLastSlot(), 18);
    text1->setPlainText(QStringLiteral("1+1"));
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calc->historyLastSlot() == 19; }, 1000));
    EXPECT_EQ(calc->historySlot(19), QStringLiteral("1+1"));
    EXPECT_EQ(text4->text(), QStringLiteral("19"));
    EXPECT_TRUE(text1->toPlainText().isEmpty());
    back->click(); // the first browse after storing shows the stored slot
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("1+1"));

    auto* clear = Button(QStringLiteral("dcButton9"));
    text1->setPlainText(Blanks(12));
    clear->click();
    EXPECT_EQ(calc->historyLastSlot(), 20);

    // Slot 999 is the last; the next expression goes to slot 1.
    for (int slot = 21; slot <= 999; ++slot) {
        text1->setPlainText(QStringLiteral("%1").arg(slot));
        clear->click();
    }
    EXPECT_EQ(calc->historyLastSlot(), 999);
    text1->setPlainText(QStringLiteral("7*7"));
    clear->click();
    EXPECT_EQ(calc->historyLastSlot(), 1);
    EXPECT_EQ(text4->text(), QStringLiteral("1"));
    back->click();
    back->click();
    forward->click();
    EXPECT_EQ(text4->text(), QStringLiteral("1"));
    EXPECT_EQ(text1->toPlainText(), QStringLiteral("7*7"));
}

TEST_F(CalculatorTest, EscClearsAndKeepsTheWindowWhenItIsNotTheActiveOne)
{
    // Without a window manager nothing gives the calculator back its activation
    // after a box or another window closed: Esc then reaches the window itself.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_NE(QApplication::activeWindow(), calc.get());
    text1->setPlainText(QStringLiteral("6*7"));
    QTest::keyClick(text1, Qt::Key_Escape);
    EXPECT_TRUE(calc->isVisible()) << "Esc closed the calculator and lost its history";
    EXPECT_TRUE(QTest::qWaitFor([&] { return calc->historyLastSlot() == 19; }, 1000));
    EXPECT_EQ(calc->historySlot(19), QStringLiteral("6*7"));
    EXPECT_TRUE(text1->toPlainText().isEmpty());
}

TEST_F(CalculatorTest, DecimalsAngleUnitAndTheVersionLabel)
{
    auto* combo = calc->findChild<QComboBox*>(QStringLiteral("Combo1"));
    combo->setCurrentText(QStringLiteral("10位小数"));
    EXPECT_EQ(DecimalPlaces, 10);
    Type(QStringLiteral("2"));
    QTest::keyClick(text1, Qt::Key_Return);
    EXPECT_EQ(text2->text(), Blanks(29) + QStringLiteral("2.") + Fill(10));

    // Another window's load sets 8 decimals again; the choice is not read back.
    RegisterWindow(WindowId::Integral, [](QWidget*) { SetOutputFormats(); });
    Button(QStringLiteral("dcButton5"))->click();
    EXPECT_EQ(DecimalPlaces, 8);
    EXPECT_EQ(combo->currentText(), QStringLiteral("10位小数"));

    auto* angle = calc->findChild<QPushButton*>(QStringLiteral("Command5"));
    const std::pair<QString, int> cycle[] = {
        {QStringLiteral("弧度角"), 3}, {QStringLiteral("百分度.9999"), 100}, {QStringLiteral("度分秒.5959"), 60}};
    for (const auto& [caption, unit] : cycle) {
        angle->click();
        EXPECT_EQ(angle->text(), caption);
        EXPECT_EQ(AngleUnit, unit);
    }

    int developer = 0;
    RegisterWindow(WindowId::DeveloperTest, [&](QWidget*) { ++developer; });
    auto* label1 = calc->findChild<QLabel*>(QStringLiteral("Label1"));
    text1->setPlainText(QStringLiteral("Kqe "));
    QTest::mouseClick(label1, Qt::LeftButton);
    text1->setPlainText(QStringLiteral("kqe"));
    QTest::mouseClick(label1, Qt::LeftButton);
    EXPECT_EQ(developer, 0);
    EXPECT_EQ(host->shellOpened, (QStringList{HomePageUrl, HomePageUrl}));
    text1->setPlainText(QStringLiteral("Kqe"));
    QTest::mouseClick(label1, Qt::LeftButton);
    EXPECT_EQ(developer, 1);
}

} // namespace
