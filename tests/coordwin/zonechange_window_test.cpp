/*
 * Drives the FormZB2 window through its widgets: the ellipsoid and meridian combo boxes, the input
 * boxes TextX1 and TextY1, the compute button dcButton4, the read-only outputs TextX2 and TextY2,
 * and the labels Labok and LabelXinXi. The fixture opens a fresh window before each test, and
 * loops call Open again so every case starts from the default state. ScopedFakeHost records
 * message boxes, so the tests can show that refusals appear only in the window's message line. The
 * tests cover the opening state, a round trip, clearing of results on any change, refusals with
 * their focus, input-box masking, pasted or typed text that is not one number, and window
 * registration.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <memory>

#include "coordwin/coordtables.h"
#include "coordwin/pairstep.h"
#include "coordwin/ui/formzb2.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "shell/windows.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

class ZoneChangeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }

    void Open()
    {
        // Resetting first destroys the old window before the new one is built, so two windows
        // never exist at once.
        w.reset();
        w = std::make_unique<FormZB2>();
        w->show();
        // Making the window active is what lets the key clicks reach the boxes and the hasFocus
        // checks pass.
        QApplication::setActiveWindow(w.get());
    }

    void Compute(const QString& x, const QString& y)
    {
        SetBoxText(w->TextX1, x);
        SetBoxText(w->TextY1, y);
        w->dcButton4->click();
    }

    bool ResultsEmpty() const
    {
        // Empty results means both output boxes are blank and both labels are hidden.
        return w->TextX2->text().isEmpty() && w->TextY2->text().isEmpty() && w->Labok->isHidden()
            && w->LabelXinXi->isHidden();
    }

    test::ScopedFakeHost host;
    std::unique_ptr<FormZB2> w;
};

int Item(const char* text)
{
    // The result is -1 when the text is not among MeridianItems.
    return int(MeridianItems().indexOf(QString::fromUtf8(text)));
}

} // namespace

TEST_F(ZoneChangeWindowTest, OpensOnXian80From114To117)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Qorv转换"));
    EXPECT_EQ(w->ComboZB->currentText(), QStringLiteral("西安80"));
    EXPECT_EQ(w->ComboZB->count(), 4);
    EXPECT_EQ(w->TypeCode, QStringLiteral("XA"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("114度"));
    // The "<6>" suffix marks meridians that are six-degree central meridians (6n − 3: 111, 117,
    // 177). The 114 label therefore shows an ellipsis in place of a six-degree zone.
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->SourceMeridian, 114.0);
    EXPECT_EQ(w->TargetMeridian, 117.0);
    EXPECT_EQ(w->LabCom1->text(), QStringLiteral("六度带：…　三度带：38　度半带：75"));
    EXPECT_EQ(w->LabCom2->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("4016522.345"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("656256.123"));
    EXPECT_TRUE(w->TextX2->isReadOnly() && w->TextY2->isReadOnly());
    EXPECT_TRUE(ResultsEmpty());
}

TEST_F(ZoneChangeWindowTest, SamplePointTo117AndBackWithinAMillimetre)
{
    w->dcButton4->click();
    EXPECT_EQ(w->TextX2->text(), QStringLiteral("4015857.440"));
    // The eight-digit pattern pads the easting with zeros and adds no zone number in front.
    EXPECT_EQ(w->TextY2->text(), QStringLiteral("00386668.016")) << "eight integer digits, no zone number";
    EXPECT_FALSE(w->Labok->isHidden());
    EXPECT_TRUE(w->LabelXinXi->isHidden());

    // The result goes back from 117° to 114° (typed without the leading zeros,
    // which the box's six integer characters would not take).
    SetListIndex(w->Combo1, Item("117度 <6>"));
    SetListIndex(w->Combo2, Item("114度"));
    Compute(QStringLiteral("4015857.44"), QStringLiteral("386668.016"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("4015857.440"));
    EXPECT_NEAR(w->TextX2->text().toDouble(), 4016522.345, 0.001);
    EXPECT_NEAR(w->TextY2->text().toDouble(), 656256.123, 0.001);
    EXPECT_FALSE(w->Labok->isHidden());
}

TEST_F(ZoneChangeWindowTest, EveryChangeClearsTheResults)
{
    // Each entry makes one kind of change: ellipsoid, either meridian, an edit key in X, or new
    // text in Y.
    const std::function<void()> changes[] = {
        [&] { SetListIndex(w->ComboZB, 0); },
        [&] { SetListIndex(w->Combo1, Item("111度 <6>")); },
        [&] { SetListIndex(w->Combo2, Item("120度")); },
        [&] { QTest::keyClick(w->TextX1, Qt::Key_Backspace); },
        [&] { SetBoxText(w->TextY1, QStringLiteral("556256")); },
    };
    for (const auto& change : changes) {
        Open();
        // Converting to 120 shows both Labok and the cross-zone note, so clearing either label can
        // be seen.
        SetListIndex(w->Combo2, Item("120度")); // far enough for a note
        w->dcButton4->click();
        ASSERT_FALSE(w->Labok->isHidden());
        ASSERT_FALSE(w->LabelXinXi->isHidden());
        change();
        EXPECT_TRUE(ResultsEmpty());
    }
}

TEST_F(ZoneChangeWindowTest, RefusalsShowErrorAndTheReason)
{
    struct Case {
        const char *x, *y, *target;
        const char *x2, *y2, *message;
        // A pointer to the box that must take focus. Null means focus stays on the compute button.
        QLineEdit* FormZB2::*focus;
    };
    const Case cases[] = {
        {"20000000", "656256.123", "117度 <6>", "Error", "Error", "错误?原始公里网(X)值超大!", &FormZB2::TextX1},
        {"-20000000", "656256.123", "117度 <6>", "Error", "Error", "错误?原始公里网(X)值太小!", &FormZB2::TextX1},
        {"4016522.345", "0", "117度 <6>", "Error", "Error", "错误?公里网(Y)应取值 0 至 1000000 之内!",
         &FormZB2::TextY1},
        {"4016522.345", "656256.123", "177度 <6>", "Error", "Error", "无法完成计算！ ?子午线偏差大", nullptr},
        {"10001970.421", "656256.123", "117度 <6>", "10001970.421", "500000", nullptr, nullptr},
        {"4016522.345", "656256.123", "120度", "", "", "  跨带 ", nullptr},
    };
    for (const Case& c : cases) {
        Open();
        SetListIndex(w->Combo2, Item(c.target));
        // Focus is placed on the button first, so a move into a refused box can be seen.
        w->dcButton4->setFocus();
        Compute(QString::fromLatin1(c.x), QString::fromLatin1(c.y));
        // An empty x2 marks the 120 case, whose output texts are not fixed here.
        if (*c.x2) {
            EXPECT_EQ(w->TextX2->text(), QString::fromLatin1(c.x2)) << c.x << " " << c.target;
            EXPECT_EQ(w->TextY2->text(), QString::fromLatin1(c.y2)) << c.x << " " << c.target;
        }
        // Labok is hidden exactly when the outputs read Error.
        EXPECT_EQ(w->Labok->isHidden(), QByteArray(c.x2) == "Error");
        EXPECT_EQ(w->LabelXinXi->isHidden(), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(w->LabelXinXi->text(), QString::fromUtf8(c.message));
        }
        QWidget* focused = c.focus ? static_cast<QWidget*>((*w).*c.focus) : w->dcButton4;
        EXPECT_TRUE(focused->hasFocus()) << c.x << " " << c.target;
        // The inputs are compared as numbers because the box may pad their text.
        EXPECT_EQ(w->TextX1->text().toDouble(), QByteArray(c.x).toDouble()) << "the inputs keep their values";
        EXPECT_EQ(w->TextY1->text().toDouble(), QByteArray(c.y).toDouble());
        EXPECT_TRUE(host->messages.isEmpty()) << "no message box";
    }
}

TEST_F(ZoneChangeWindowTest, InputBoxesMaskTheirText)
{
    // The masked boxes keep text they cannot show in their pattern, such as seven Y digits, a
    // minus or a fourth decimal, and do not cut it to another number. A plain "04016522" is padded
    // to three decimals.
    SetBoxText(w->TextY1, QStringLiteral("1000000"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("1000000")) << "six integer digits: kept, never cut to another number";
    SetBoxText(w->TextY1, QStringLiteral("-12"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("-12")) << "the box takes no minus: kept, not read as 12";
    SetBoxText(w->TextX1, QStringLiteral("-４０１６５２２。３４５６"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("-４０１６５２２。３４５６")) << "a fourth decimal kept, never cut";
    SetBoxText(w->TextX1, QStringLiteral("04016522"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("04016522.000")) << "padded, the zero in front kept";
    SetBoxText(w->TextX1, QStringLiteral("123456789"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("123456789"));
}

// A box that does not read as one number is refused by name and keeps its text:
// it is never cut down to another number ("656 256.123" typed once became
// 656.256, and then "?子午线偏差大").
TEST_F(ZoneChangeWindowTest, ABoxThatIsNotOneNumberIsRefusedByNameAndKept)
{
    struct Case {
        QLineEdit* FormZB2::*box;
        const char* text;    // pasted over the box's text
        const char* message; // in the message line
    };
    const Case cases[] = {
        {&FormZB2::TextY1, "656 256.123", "错误?原始公里网(Y)“656 256.123”中间有空格，不是一个数，请修改!"},
        {&FormZB2::TextX1, "40165２2,345", "错误?原始公里网(X)“40165２2,345”中间有逗号，不是一个数，请修改!"},
        {&FormZB2::TextX1, "4016522.3a5", "错误?原始公里网(X)“4016522.3a5”不是一个数，请修改!"},
        {&FormZB2::TextY1, "", "错误?原始公里网(Y)没有输入数值，请修改!"},
        // More digits than the box keeps: pasted with its zone number, not cut to 386562.123.
        {&FormZB2::TextY1, "38656256.123", "错误?原始公里网(Y)“38656256.123”整数部分最多 6 位，请修改!"},
    };
    for (const Case& c : cases) {
        Open();
        QLineEdit* box = (*w).*c.box;
        QLineEdit* other = box == w->TextX1 ? w->TextY1 : w->TextX1;
        const QString otherText = other->text();
        const QString text = QString::fromUtf8(c.text);
        // The text goes through the clipboard and select-all plus paste, as a user would enter it.
        // The empty case deletes the selection instead.
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The pasted text stays as typed before the compute runs, not just after it.
        EXPECT_EQ(box->text(), text) << "pasted, kept as typed";
        QTest::mouseClick(w->dcButton4, Qt::LeftButton);
        EXPECT_EQ(box->text(), text) << c.text;
        EXPECT_EQ(other->text(), otherText);
        EXPECT_EQ(w->TextX2->text(), QStringLiteral("Error"));
        EXPECT_EQ(w->TextY2->text(), QStringLiteral("Error"));
        EXPECT_TRUE(w->Labok->isHidden());
        EXPECT_FALSE(w->LabelXinXi->isHidden());
        EXPECT_EQ(w->LabelXinXi->text(), QString::fromUtf8(c.message));
        EXPECT_TRUE(box->hasFocus()) << "the focus goes back to the refused box";
        EXPECT_TRUE(host->messages.isEmpty());
    }

    // Typed key by key over the box's text (the box shows "65.000" after two
    // keys): the blank stays where it was typed and the rest follows it, as typed.
    Open();
    w->TextY1->setFocus();
    QTest::keyClick(w->TextY1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->TextY1, QStringLiteral("65"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("65.000"));
    QTest::keyClicks(w->TextY1, QStringLiteral("6 256.123"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("656 256.123"));
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("656 256.123"));
    EXPECT_EQ(w->TextX1->text(), QStringLiteral("4016522.345"));
    EXPECT_EQ(w->TextY2->text(), QStringLiteral("Error"));
    EXPECT_EQ(w->LabelXinXi->text(), QStringLiteral("错误?原始公里网(Y)“656 256.123”中间有空格，不是一个数，请修改!"));

    // A letter typed into a number the user wrote out in full keeps every zero of it.
    QTest::keyClick(w->TextY1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->TextY1, QStringLiteral("656256.000"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("656256.000"));
    // Home then Right places the cursor after the first digit, so the letter lands between 6 and 5
    // and every zero of the typed text is kept.
    QTest::keyClick(w->TextY1, Qt::Key_Home);
    QTest::keyClick(w->TextY1, Qt::Key_Right);
    QTest::keyClicks(w->TextY1, QStringLiteral("x"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("6x56256.000"));

    // Mended, the same point converts.
    QTest::keyClick(w->TextY1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->TextY1, QStringLiteral("656256.123"));
    EXPECT_EQ(w->TextY1->text(), QStringLiteral("656256.123"));
    // The mended point gives the same result as the sample conversion.
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    EXPECT_EQ(w->TextX2->text(), QStringLiteral("4015857.440"));
    EXPECT_EQ(w->TextY2->text(), QStringLiteral("00386668.016"));
    EXPECT_FALSE(w->Labok->isHidden());
}

TEST_F(ZoneChangeWindowTest, RegisteredWindowsCountAsShownWhileOpen)
{
    // Registering installs window makers and the grid window's pair step. The guard below removes
    // them all so later tests do not see them.
    RegisterCoordWindows();
    // What registering installed goes with the test: the windows and the
    // grid window's pair step over the stored work areas.
    const auto unregister = qScopeGuard([] {
        for (const WindowId id : {WindowId::GridCoordinates, WindowId::FreeMeridian, WindowId::ZoneChange,
                                  WindowId::HandheldGps, WindowId::WorkAreaParams})
            RegisterWindow(id, {});
        SetDatumPairStepMaker({});
    });
    for (const WindowId id : {WindowId::FreeMeridian, WindowId::ZoneChange, WindowId::HandheldGps})
        EXPECT_TRUE(WindowAvailable(id));
    // The fixture's open window counts as shown, and hiding it clears that.
    EXPECT_TRUE(WindowShown(WindowId::ZoneChange));
    EXPECT_FALSE(WindowShown(WindowId::FreeMeridian));
    EXPECT_FALSE(WindowShown(WindowId::HandheldGps));
    w->hide();
    EXPECT_FALSE(WindowShown(WindowId::ZoneChange));
}

// A look at the window after a refused box, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_coordwin --gtest_also_run_disabled_tests --gtest_filter=ZoneChangeWindowTest.DISABLED_Look
TEST_F(ZoneChangeWindowTest, DISABLED_Look)
{
    w->TextY1->setFocus();
    QTest::keyClick(w->TextY1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->TextY1, QStringLiteral("656 256.123"));
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    // exec blocks until the window is closed by hand. The DISABLED_ prefix keeps gtest from
    // running this unless asked.
    w->exec();
}
