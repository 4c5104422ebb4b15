#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <array>
#include <memory>

#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/desktophost.h"
#include "platform/ui/printing.h"
#include "shell/windows.h"
#include "tools/angleconvert.h"
#include "tools/ui/angleconverterwin.h"
#include "tools/ui/basecalcwin.h"
#include "tools/ui/oldangleconverterwin.h"
#include "tools/ui/statisticswin.h"
#include "toolwindowtest.h"
#include "toolstest.h"

using namespace qy;
using namespace qy::test;

namespace {

class ToolWindows : public test::ToolsTest {};

TEST_F(ToolWindows, ToolWindowsOpenOnlyWhenNotShown)
{
    RegisterToolWindows();
    for (WindowId id : {WindowId::Statistics, WindowId::AngleConverter, WindowId::OldAngleConverter,
                        WindowId::BaseCalculator}) {
        SCOPED_TRACE(int(id));
        bool shownWhileOpen = false, secondOpened = true;
        QTimer::singleShot(0, [&] {
            shownWhileOpen = WindowShown(id);
            secondOpened = ShowWindow(id);
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        EXPECT_TRUE(ShowWindow(id));
        EXPECT_TRUE(shownWhileOpen);
        EXPECT_FALSE(secondOpened);
        EXPECT_FALSE(WindowShown(id));
    }
}

// Types the text into the box in place of what it holds, key by key (a
// character off the keyboard as a key event with its text, as an input method
// sends it).
void TypeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A typo stays exactly as typed (a letter O is not dropped to leave another
// number), nothing converts from it, and the note under the boxes names the
// box, the text and why; once mended, the box converts and the note goes.
TEST_F(ToolWindows, AngleConverterKeepsATypoAndNamesIt)
{
    AngleConverterWindow w;
    Activate(&w);
    TypeInto(w.TextDu, QStringLiteral("10"));
    TypeInto(w.TextMiao, QStringLiteral("0"));
    TypeInto(w.TextFen, QStringLiteral("1O"));
    EXPECT_EQ(w.TextFen->text(), QStringLiteral("1O"));
    EXPECT_EQ(w.TextDu->text(), QStringLiteral("10"));
    EXPECT_EQ(w.TextMiao->text(), QStringLiteral("0"));
    for (QLineEdit* b : {w.Text2, w.Text3, w.Text4, w.Text5})
        EXPECT_EQ(b->text(), QString());
    EXPECT_EQ(w.LabelNote->text(), QStringLiteral("度分秒①的分“1O”不是一个数"));
    QTest::keyClick(w.TextFen, Qt::Key_Backspace);
    QTest::keyClicks(w.TextFen, QStringLiteral("0"));
    EXPECT_EQ(w.TextFen->text(), QStringLiteral("10"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10.1"));
    EXPECT_EQ(w.Text3->text(), QStringLiteral("10°10′00.00000″"));
    EXPECT_EQ(w.LabelNote->text(), QString());

    // Packed minutes of 70, typed digit by digit: the note comes at the 7.
    TypeInto(w.Text2, QStringLiteral("45."));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("45"));
    QTest::keyClicks(w.Text2, QStringLiteral("7"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("45.7"));
    for (QLineEdit* b : {w.TextDu, w.TextFen, w.TextMiao, w.Text3, w.Text4, w.Text5})
        EXPECT_EQ(b->text(), QString());
    EXPECT_EQ(w.LabelNote->text(), QStringLiteral("度分秒②“45.7”的分或秒不小于 60"));

    // A symbol text with a minute mark left out.
    TypeInto(w.Text3, QStringLiteral("117"));
    QTest::keyClick(w.Text3, Qt::Key_F5);
    QTest::keyClicks(w.Text3, QStringLiteral("4514"));
    QTest::keyClick(w.Text3, Qt::Key_F7);
    EXPECT_EQ(w.Text3->text(), QStringLiteral("117°4514″"));
    EXPECT_EQ(w.Text2->text(), QString());
    EXPECT_EQ(w.LabelNote->text(), QStringLiteral("度分秒③“117°4514″”的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"));

    // Decimal degrees with a comma inside.
    TypeInto(w.Text4, QStringLiteral("1,5"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w.TextDu->text(), QString());
    EXPECT_EQ(w.LabelNote->text(), QStringLiteral("百分度型“1,5”中间有逗号，不是一个数"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// The boxes of degrees, minutes and seconds keep every key typed: a point
// was dropped ("5.5" read 55, "45.5" 455) and minutes and seconds of 60 or
// more were held to 59 and 59.999999, each converted without a word.
TEST_F(ToolWindows, AngleConverterKeepsEveryKeyAndNamesANumberBeyondItsBox)
{
    AngleConverterWindow w;
    Activate(&w);
    struct Row {
        QLineEdit* AngleConverterWindow::*box;
        const char *typed, *note;
    };
    const Row rows[] = {
        {&AngleConverterWindow::TextFen, "72", "度分秒①的分“72”应小于 60"},
        {&AngleConverterWindow::TextFen, "5.5", "度分秒①的分“5.5”不能有小数"},
        {&AngleConverterWindow::TextDu, "45.5", "度分秒①的度“45.5”不能有小数"},
        {&AngleConverterWindow::TextMiao, "60", "度分秒①的秒“60”应小于 60"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        TypeInto(w.TextDu, QStringLiteral("10"));
        TypeInto(w.TextFen, QStringLiteral("5"));
        TypeInto(w.TextMiao, QStringLiteral("30"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("10.053"));
        QLineEdit* box = w.*r.box;
        TypeInto(box, QString::fromUtf8(r.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(r.typed));
        for (QLineEdit* other : {w.TextDu, w.TextFen, w.TextMiao}) {
            if (other == box)
                continue;
            EXPECT_EQ(other->text(), other == w.TextDu    ? QStringLiteral("10")
                                     : other == w.TextFen ? QStringLiteral("5")
                                                          : QStringLiteral("30"));
        }
        for (QLineEdit* other : {w.Text2, w.Text3, w.Text4, w.Text5})
            EXPECT_EQ(other->text(), QString()) << "nothing converted";
        EXPECT_EQ(w.LabelNote->text(), QString::fromUtf8(r.note));
    }
    // A point typed at the end stays while the number still reads.
    TypeInto(w.TextMiao, QStringLiteral("30"));
    TypeInto(w.TextDu, QStringLiteral("45."));
    EXPECT_EQ(w.TextDu->text(), QStringLiteral("45."));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("45.053"));
    EXPECT_EQ(w.LabelNote->text(), QString());
}

// While a number is being typed the boxes take every key as it comes: the
// seconds box emptied, or holding a point alone, was refilled with "0" at
// once; the point of ".5" drew a refusal before the 5; 0°0′0″ showed no
// result. Written marks read as the marks.
TEST_F(ToolWindows, AngleConverterTakesNumbersBeingTypedAndZero)
{
    AngleConverterWindow w;
    Activate(&w);
    TypeInto(w.TextDu, QStringLiteral("10"));
    TypeInto(w.TextFen, QStringLiteral("5"));
    TypeInto(w.TextMiao, QStringLiteral("30"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10.053"));

    // Backspace empties the seconds box: it stays empty and stands for 0.
    w.TextMiao->setFocus();
    w.TextMiao->end(false);
    QTest::keyClick(w.TextMiao, Qt::Key_Backspace);
    QTest::keyClick(w.TextMiao, Qt::Key_Backspace);
    EXPECT_EQ(w.TextMiao->text(), QString());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10.05"));
    // ".5" typed key by key: the point alone stays and says nothing.
    QTest::keyClick(w.TextMiao, '.');
    EXPECT_EQ(w.TextMiao->text(), QStringLiteral("."));
    EXPECT_EQ(w.LabelNote->text(), QString());
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10.05"));
    QTest::keyClick(w.TextMiao, '5');
    EXPECT_EQ(w.TextMiao->text(), QStringLiteral(".5"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("10.05005"));
    EXPECT_EQ(w.LabelNote->text(), QString());

    // Zero degrees, minutes and seconds is an angle like any other, the
    // degrees typed last or the seconds.
    for (QLineEdit* last : {w.TextDu, w.TextMiao}) {
        for (QLineEdit* box : {w.TextDu, w.TextFen, w.TextMiao}) {
            if (box != last)
                TypeInto(box, QStringLiteral("0"));
        }
        TypeInto(last, QStringLiteral("0"));
        for (QLineEdit* b : {w.Text2, w.Text4, w.Text5})
            EXPECT_EQ(b->text(), QStringLiteral("0"));
        EXPECT_EQ(w.Text3->text(), QStringLiteral("0°00′00.00000″"));
        TypeInto(w.TextFen, QStringLiteral("1"));
    }
    TypeInto(w.Text3, QStringLiteral("0°0′0″"));
    EXPECT_EQ(w.TextDu->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0"));
    EXPECT_EQ(w.Text4->text(), QStringLiteral("0"));

    // 度分秒 and d m s are the marks, written or typed.
    for (const char* typed : {"117度45分14.1234秒", "117d45m14.1234s"}) {
        SCOPED_TRACE(typed);
        TypeInto(w.Text3, QString::fromUtf8(typed));
        EXPECT_EQ(w.Text3->text(), QString::fromUtf8(typed));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("117.45141234"));
        EXPECT_EQ(w.LabelNote->text(), QString());
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(ToolWindows, AngleConverterConvertsFromTheActiveBoxOnly)
{
    HighPrecision = 0;
    {
        AngleConverterWindow w;
        EXPECT_EQ(HighPrecision, -1);
        // The design example stays on show.
        EXPECT_EQ(w.TextDu->text(), QStringLiteral("-0"));
        EXPECT_EQ(w.Text3->text(), QStringLiteral("-0°03′00″"));
        EXPECT_EQ(w.Text4->text(), QStringLiteral("-.05"));
        Activate(&w);

        // Degrees, F5, minutes, F6, seconds, F7 in the symbol box.
        w.Text3->setFocus();
        EXPECT_EQ(w.ActiveBox, AngleSymbolBox);
        w.Text3->selectAll();
        QTest::keyClicks(w.Text3, QStringLiteral("45"));
        EXPECT_TRUE(w.TextDu->text().isEmpty());
        QTest::keyClick(w.Text3, Qt::Key_F5);
        EXPECT_EQ(w.Text3->text(), QStringLiteral("45°"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("45"));
        QTest::keyClicks(w.Text3, QStringLiteral("52"));
        EXPECT_TRUE(w.Text4->text().isEmpty());
        QTest::keyClick(w.Text3, Qt::Key_F6);
        QTest::keyClicks(w.Text3, QStringLiteral("56.6879"));
        QTest::keyClick(w.Text3, Qt::Key_F7);
        EXPECT_EQ(w.Text3->text(), QStringLiteral("45°52′56.6879″"));
        EXPECT_EQ(w.TextFen->text(), QStringLiteral("52"));
        EXPECT_EQ(w.Text4->text(), QStringLiteral("45.882413305555555555555555556"));
        EXPECT_EQ(w.Text3->cursorPosition(), w.Text3->text().size());

        // Typing into the minutes box: the text stays as typed and the others
        // follow; minutes of 75 are named, never held to 59.
        w.TextFen->setFocus();
        EXPECT_EQ(w.ActiveBox, AngleMinutesBox);
        w.TextFen->selectAll();
        QTest::keyClicks(w.TextFen, QStringLiteral("59"));
        EXPECT_EQ(w.TextFen->text(), QStringLiteral("59"));
        EXPECT_EQ(w.Text3->text(), QStringLiteral("45°59′56.68790″"));
        EXPECT_EQ(w.Text2->text(), QStringLiteral("45.59566879"));
        w.TextFen->selectAll();
        QTest::keyClicks(w.TextFen, QStringLiteral("75"));
        EXPECT_EQ(w.TextFen->text(), QStringLiteral("75"));
        EXPECT_EQ(w.TextDu->text(), QStringLiteral("45"));
        EXPECT_EQ(w.TextMiao->text(), QStringLiteral("56.6879"));
        EXPECT_EQ(w.Text2->text(), QString());
        EXPECT_EQ(w.Text3->text(), QString());
        EXPECT_EQ(w.LabelNote->text(), QStringLiteral("度分秒①的分“75”应小于 60"));

        // Decimal degrees typed with a full-width point are cleaned.
        w.Text4->setFocus();
        w.Text4->selectAll();
        QTest::keyClicks(w.Text4, QStringLiteral("-"));
        EXPECT_EQ(w.Text4->text(), QStringLiteral("-"));
        EXPECT_TRUE(w.Text2->text().isEmpty());
        QTest::keyClicks(w.Text4, QStringLiteral("0.5"));
        EXPECT_EQ(w.TextDu->text(), QStringLiteral("-0"));
        EXPECT_EQ(w.TextFen->text(), QStringLiteral("30"));
        EXPECT_EQ(w.Text3->text(), QStringLiteral("-0°30′00.00000″"));

        // Text written by code is taken whole.
        const QString long31 = QStringLiteral("0.123456789012345678901234567891");
        SetBoxText(w.Text5, long31);
        EXPECT_EQ(w.Text5->text(), long31);
        EXPECT_EQ(w.ActiveBox, AngleDecimalBox);
        // The minutes box takes the keys of a number beyond it: "123" is
        // named, never cut to 12.
        w.TextFen->setFocus();
        w.TextFen->selectAll();
        QTest::keyClicks(w.TextFen, QStringLiteral("123"));
        EXPECT_EQ(w.TextFen->text(), QStringLiteral("123"));
        EXPECT_EQ(w.LabelNote->text(), QStringLiteral("度分秒①的分“123”应小于 60"));
    }
    EXPECT_EQ(HighPrecision, 0);
}


TEST_F(ToolWindows, OlderConverterButtonsAndClickableNotes)
{
    OldAngleConverterWindow w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("角度变换 "));
    Activate(&w);
    TypeInto(w.Text1, QStringLiteral("45.3"));
    QTest::mouseClick(w.Command[6], Qt::LeftButton);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("度分秒==>百分度"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("45.3"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("45.5"));
    QTest::keyClick(w.Text1, Qt::Key_End);
    EXPECT_EQ(w.Label1->text(), QStringLiteral("原始角度数"));

    TypeInto(w.Text1, QStringLiteral("45°30′15″"));
    QTest::mouseClick(w.Label4, Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("45°30′15″"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("45.3015"));
    TypeInto(w.Text1, QStringLiteral("45.30"));
    QTest::mouseClick(w.Label5, Qt::LeftButton);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("45.3"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("45°30′00.00000″"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// An empty input is no 0, "1,5" no 1 and "45.3x" no 45.3: each is refused by
// name and kept as typed, and no result is shown.
TEST_F(ToolWindows, OlderConverterRefusesAnInputThatIsNoNumber)
{
    OldAngleConverterWindow w;
    Activate(&w);
    TypeInto(w.Text1, QStringLiteral("45.3"));
    QTest::mouseClick(w.Command[6], Qt::LeftButton);
    ASSERT_EQ(w.Text2->text(), QStringLiteral("45.5"));

    struct Step {
        const char* typed;
        int button; // 7 and 8: the two notes
        const char* message;
    };
    const Step steps[] = {
        {"", 6, "原始角度数没有输入数值，请修改后再转换。"},
        {"1,5", 2, "原始角度数“1,5”中间有逗号，不是一个数，请修改后再转换。"},
        {"1O.5", 4, "原始角度数“1O.5”不是一个数，请修改后再转换。"},
        {"45.7", 5, "原始角度数“45.7”的分或秒不小于 60，请修改后再转换。"},
        {"45°3O′", 7, "原始角度数“45°3O′”的度、分或秒不是一个数，请修改后再转换。"},
        {"45.3x", 8, "原始角度数“45.3x”不是一个数，请修改后再转换。"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        const QString typed = QString::fromUtf8(s.typed);
        TypeInto(w.Text1, typed);
        host->messages.clear();
        if (s.button == 7)
            QTest::mouseClick(w.Label4, Qt::LeftButton);
        else if (s.button == 8)
            QTest::mouseClick(w.Label5, Qt::LeftButton);
        else
            QTest::mouseClick(w.Command[static_cast<std::size_t>(s.button)], Qt::LeftButton);
        ASSERT_EQ(host->messages.size(), 1);
        EXPECT_EQ(host->lastMessage(), QString::fromUtf8(s.message));
        EXPECT_EQ(w.Text1->text(), typed);
        EXPECT_EQ(w.Text2->text(), QString());
        EXPECT_EQ(w.Label1->text(), QStringLiteral("原始角度数"));
    }
}

TEST_F(ToolWindows, BaseCalculatorKeypadFollowsTheFocusAndCaret)
{
    BaseCalculatorWindow w;
    Activate(&w);
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    EXPECT_FALSE(w.DigitKey[2]->isEnabled());
    EXPECT_FALSE(w.Label6->isVisible());

    auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    click(w.DigitKey[1]);
    click(w.DigitKey[0]);
    click(w.DigitKey[1]);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("101"));
    EXPECT_EQ(QApplication::focusWidget(), w.Text1);
    EXPECT_EQ(w.Text1->cursorPosition(), 3);

    // Typing on the keyboard changes nothing; the caret moves.
    QTest::keyClicks(w.Text1, QStringLiteral("1"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("101"));
    QTest::keyClick(w.Text1, Qt::Key_Left);
    click(w.Command20); // delete before the caret
    EXPECT_EQ(w.Text1->text(), QStringLiteral("11"));
    EXPECT_EQ(w.Text1->cursorPosition(), 1);

    // The second operand becomes active by taking the focus.
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    click(w.DigitKey[1]);
    click(w.DigitKey[1]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("11"));
    EXPECT_EQ(w.Text1->text(), QStringLiteral("11"));

    QTest::mouseClick(w.BaseOption[2], Qt::LeftButton); // 十进制
    EXPECT_EQ(w.Text1->text(), QStringLiteral("3"));
    EXPECT_TRUE(w.DigitKey[9]->isEnabled());
    EXPECT_FALSE(w.DigitKey[10]->isEnabled());
    EXPECT_TRUE(w.Text4->toPlainText().endsWith(QStringLiteral("\n   以前为 2进制，当前为 10进制。")));

    QTest::mouseClick(w.OperationOption[static_cast<int>(BaseOperation::Power)], Qt::LeftButton);
    EXPECT_EQ(w.Label4->text(), QStringLiteral("乘方 ^"));
    click(w.Command23);
    EXPECT_EQ(w.Text3->text(), QStringLiteral("27"));

    QTest::mouseClick(w.OperationOption[static_cast<int>(BaseOperation::Not)], Qt::LeftButton);
    EXPECT_FALSE(w.Text1->isVisible());
    EXPECT_TRUE(w.Text4->toPlainText().startsWith(QStringLiteral("逻辑运算--[非 Not]")));
    QTest::mouseClick(w.Label7, Qt::LeftButton);
    EXPECT_EQ(w.Text3->text(), QStringLiteral("-0"));
    QTest::mouseClick(w.OperationOption[0], Qt::LeftButton);
    EXPECT_TRUE(w.Text1->isVisible());

    // A long base-2 result shows the length note.
    QTest::mouseClick(w.BaseOption[0], Qt::LeftButton);
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    click(w.Command21);
    for (int i = 0; i < 40; ++i)
        click(w.DigitKey[1]);
    click(w.Command23);
    EXPECT_TRUE(w.Label6->isVisible());
    EXPECT_EQ(w.Label6->text(), QStringLiteral("计算结果为 41 位，显示框不能完全显示，敬请注意！"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// Base 10, a click into 数据 1 (which holds the "0" of the change of base) and
// the keys 2, 5, 5 give 255, not 2550: the click puts the caret at the end and
// the starting "0" gives way to the first digit.
TEST_F(ToolWindows, BaseCalculatorTypes255AfterAChangeOfBase)
{
    BaseCalculatorWindow w;
    Activate(&w);
    auto click = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    QTest::mouseClick(w.BaseOption[2], Qt::LeftButton); // 十进制
    ASSERT_EQ(w.Text1->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.Text1->toolTip().contains(QStringLiteral("按键")));
    EXPECT_EQ(w.Text1->toolTip(), w.Text2->toolTip());

    QTest::mouseClick(w.Text1, Qt::LeftButton, {}, QPoint(4, w.Text1->height() / 2)); // far left of the "0"
    EXPECT_EQ(w.Text1->cursorPosition(), 1);
    for (int d : {2, 5, 5})
        click(w.DigitKey[static_cast<std::size_t>(d)]);
    EXPECT_EQ(w.Text1->text(), QStringLiteral("255"));
    QTest::mouseClick(w.BaseOption[0], Qt::LeftButton); // 二进制
    EXPECT_EQ(w.Text1->text(), QStringLiteral("11111111"));

    // With the caret put before the "0" by the keyboard, the digit still takes its place.
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    click(w.Command21);
    QTest::mouseClick(w.BaseOption[2], Qt::LeftButton); // 十进制: the empty box becomes "0"
    ASSERT_EQ(w.Text2->text(), QStringLiteral("0"));
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_Home);
    click(w.DigitKey[7]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("7"));
    // After the minus key as well; a point goes after the zero.
    click(w.Command21);
    QTest::mouseClick(w.BaseOption[0], Qt::LeftButton); // 二进制
    ASSERT_EQ(w.Text2->text(), QStringLiteral("0"));
    click(w.Command18); // "-0"
    click(w.DigitKey[1]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("-1"));
    click(w.Command21);
    QTest::mouseClick(w.BaseOption[2], Qt::LeftButton);
    w.Text2->setFocus();
    QTest::keyClick(w.Text2, Qt::Key_Home);
    click(w.Command19);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0."));
    click(w.DigitKey[0]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("0.0"));
    // A "0" the user typed is a digit like any other.
    click(w.Command21);
    click(w.DigitKey[0]);
    click(w.DigitKey[1]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("01"));

    // After a compute: the box it found empty holds its "0", which 7 replaces;
    // a "0" typed before the compute stays a digit.
    click(w.Command21);
    click(w.Command23);
    ASSERT_EQ(w.Text2->text(), QStringLiteral("0"));
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    click(w.DigitKey[7]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("7"));
    click(w.Command21);
    click(w.DigitKey[0]);
    click(w.Command23);
    ASSERT_EQ(w.Text2->text(), QStringLiteral("0"));
    QTest::mouseClick(w.Text2, Qt::LeftButton);
    click(w.DigitKey[7]);
    EXPECT_EQ(w.Text2->text(), QStringLiteral("07"));
    EXPECT_TRUE(host->messages.isEmpty());
}

} // namespace

namespace {

// Opens one tool window for a look at it (not part of the run):
//   QY_TOOL_WINDOW=Form201 tests_tools --gtest_also_run_disabled_tests
//       --gtest_filter=ToolWindowLook.DISABLED_Show   (one command line)
// with Form201, FormDC2, Form202 or Form203; the window stays open until closed.
// Form201-column shows the statistics of one pasted column (its refusal),
// Form201-tab those of a spreadsheet's copy of two columns, Form201-under
// those of six numbers pasted under the example rows (the message),
// Form201-typed a spreadsheet's copy with a decimal comma, a full-width
// thousands comma and a Chinese numeral (the cells left out), Form201-zero
// two columns whose mean is 0 (no coefficient of variation), Form201-csv a
// CSV export with quoted cells,
// Form203-255 the base calculator after 十进制 and the keys 2, 5, 5.
TEST(ToolWindowLook, DISABLED_Show)
{
    const QString name = qEnvironmentVariable("QY_TOOL_WINDOW");
    std::unique_ptr<QDialog> w;
    if (name == QStringLiteral("Form201")) {
        auto* s = new StatisticsWindow;
        QTest::mouseClick(s->Command1, Qt::LeftButton);
        w.reset(s);
    } else if (name == QStringLiteral("FormDC2")) {
        w = std::make_unique<AngleConverterWindow>();
    } else if (name == QStringLiteral("FormDC2-typo")) {
        // "1O" typed into the minutes box.
        auto* a = new AngleConverterWindow;
        w.reset(a);
        QTimer::singleShot(300, a, [a] {
            a->TextFen->setFocus();
            a->TextFen->selectAll();
            QTest::keyClicks(a->TextFen, QStringLiteral("1O"));
        });
    } else if (name == QStringLiteral("FormDC2-marks")) {
        // An angle written with 度分秒 in the symbol box.
        auto* a = new AngleConverterWindow;
        w.reset(a);
        QTimer::singleShot(300, a, [a] {
            a->Text3->setFocus();
            a->Text3->selectAll();
            SetBoxText(a->Text3, QStringLiteral("117度45分14.1234秒"));
        });
    } else if (name == QStringLiteral("Form202")) {
        w = std::make_unique<OldAngleConverterWindow>();
    } else if (name == QStringLiteral("Form202-comma")) {
        // "1,5" typed, then 弧度 ==> 百分度: the refusal's message box.
        auto* o = new OldAngleConverterWindow;
        w.reset(o);
        QTimer::singleShot(300, o, [o] {
            o->Text1->setFocus();
            QTest::keyClicks(o->Text1, QStringLiteral("1,5"));
            QTest::mouseClick(o->Command[2], Qt::LeftButton);
        });
    } else if (name.startsWith(QStringLiteral("Form201-"))) {
        // The variants named below; "tab" and "thousands" with "前 0 列为序号".
        const QString variant = name.mid(8);
        auto* s = new StatisticsWindow;
        w.reset(s);
        QTimer::singleShot(300, s, [s, variant] {
            if (variant == QStringLiteral("tab") || variant == QStringLiteral("thousands")
                || variant == QStringLiteral("typed") || variant == QStringLiteral("comma")
                || variant == QStringLiteral("zero"))
                SetListText(s->Combo1, QStringLiteral("0"));
            if (variant == QStringLiteral("comma"))
                s->Text1->setPlainText(QStringLiteral("12.5 , 4\n13,5 , 4\n14 , 6\n"));
            else if (variant == QStringLiteral("under"))
                s->Text1->appendPlainText(QStringLiteral("11\n12\n13\n14\n15\n16"));
            else if (variant == QStringLiteral("thousands"))
                s->Text1->setPlainText(QStringLiteral("1,000\t2\n2,500\t3\n"));
            else if (variant == QStringLiteral("typed"))
                s->Text1->setPlainText(QStringLiteral("0,500\t2\n1，000\t3\n五\t4\n"));
            else if (variant == QStringLiteral("zero"))
                s->Text1->setPlainText(QStringLiteral("-2.5\t-3.5\n0\t0\n2.5\t3.5\n"));
            else if (variant == QStringLiteral("csv"))
                s->Text1->setPlainText(QStringLiteral("\"P1\",\"2.35\",\"1.20\"\n\"P2\",\"3.5\",\"4\"\n"
                                                      "\"P3\",\"1,234.5\",\"0.5\"\n"));
            else if (variant == QStringLiteral("leftout"))
                s->Text1->setPlainText(QStringLiteral("A,656 256.123,2\nB,-,3\nC,1.2.3,4\nD,5,x\n"));
            else
                s->Text1->setPlainText(variant == QStringLiteral("tab") ? QStringLiteral("1\t2.5\n2\t3.5\n3\t4.5\n")
                                                                        : QStringLiteral("12.51\n13.20\n11.8\n"));
            QTest::mouseClick(s->Command1, Qt::LeftButton);
        });
    } else if (name == QStringLiteral("Form203-255")) {
        // 十进制, a click into 数据 1 at its left edge, then 2, 5, 5.
        auto* b = new BaseCalculatorWindow;
        w.reset(b);
        QTimer::singleShot(300, b, [b] {
            QTest::mouseClick(b->BaseOption[2], Qt::LeftButton);
            QTest::mouseClick(b->Text1, Qt::LeftButton, {}, QPoint(4, b->Text1->height() / 2));
            for (int d : {2, 5, 5})
                QTest::mouseClick(b->DigitKey[static_cast<std::size_t>(d)], Qt::LeftButton);
            QTest::mouseClick(b->Text1, Qt::LeftButton, {}, QPoint(4, b->Text1->height() / 2));
        });
    } else if (name == QStringLiteral("Form203")) {
        auto* b = new BaseCalculatorWindow;
        w.reset(b);
        QTimer::singleShot(300, b, [b] {
            QTest::mouseClick(b->BaseOption[3], Qt::LeftButton);
            QTest::mouseClick(b->Text1, Qt::LeftButton);
            for (int d : {15, 15, 1, 10})
                QTest::mouseClick(b->DigitKey[static_cast<std::size_t>(d)], Qt::LeftButton);
            QTest::mouseClick(b->Text2, Qt::LeftButton);
            for (int d : {1, 10})
                QTest::mouseClick(b->DigitKey[static_cast<std::size_t>(d)], Qt::LeftButton);
            QTest::mouseClick(b->OperationOption[static_cast<std::size_t>(BaseOperation::Xor)], Qt::LeftButton);
            QTest::mouseClick(b->Command23, Qt::LeftButton);
        });
    }
    if (!w)
        GTEST_SKIP() << "QY_TOOL_WINDOW names no tool window";
    DesktopHost desktop(QStringLiteral("Velmora计算")); // messages as the program shows them
    SetHost(&desktop);
    w->exec();
    SetHost(nullptr);
}

} // namespace
