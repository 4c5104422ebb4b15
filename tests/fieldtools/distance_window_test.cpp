// The distance and bearing window driven through its controls.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "fieldtools/pointlist.h"
#include "fieldtools/ui/distancewindow.h"
#include "platform/ui/cascade.h"
#include "platform/ui/printing.h"
#include "tests/fieldtools/pdftext.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

class DistanceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<DistanceBearingWindow>();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Text1->setFocus();
    }

    void openOriginList()
    {
        w->Text1->setFocus();
        w->Combo2->setFocus();
    }
    void calculate() { QTest::mouseClick(w->Command1, Qt::LeftButton); }
    // The user selects a text in the list and types over it.
    void retype(const QString& shown, const QString& typed)
    {
        w->Text1->moveCursor(QTextCursor::Start);
        ASSERT_TRUE(w->Text1->find(shown)) << shown.toStdString();
        QTest::keyClicks(w->Text1, typed);
    }
    QStringList entries() const
    {
        QStringList out;
        for (int i = 0; i < w->Combo2->count(); ++i)
            out << w->Combo2->itemText(i);
        return out;
    }

    test::ScopedFakeHost host;
    std::unique_ptr<DistanceBearingWindow> w;
};

} // namespace

TEST_F(DistanceWindowTest, TableFromTheOriginChosenByItsId)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("距离与方位计算 --- 已经废弃"));
    EXPECT_TRUE(w->Check1->isChecked());
    EXPECT_FALSE(w->Check1->isEnabled());
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("0"));

    calculate();
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("A001 ,4395879.562 ,40400348.322 ,23.441 ,\n"
                                                      " Z02 ,4394582.954 ,40397385.291 ,19.838 ,\n"
                                                      " Z03 ,4394926.422 ,40397410.355 ,19.851 ,\n"));
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral("A001 , 40638797.985 , 83.472469 , 40638797.985 , .000012\n"
                                                      " Z02 , 40635712.098 , 83.472961 , 40635712.098 ,  .00001\n"
                                                      " Z03 , 40635774.161 , 83.472789 , 40635774.161 ,  .00001\n"));

    openOriginList();
    EXPECT_EQ(entries(), (QStringList{"0", "A001", "Z02", "Z03"}));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("0"));
    SetListIndex(w->Combo2, 2);
    calculate();
    EXPECT_EQ(w->Text2->toPlainText().section(u'\n', 1, 1),
              QStringLiteral(" Z02 ,        0 ,         0 ,       0 ,       0"));
    EXPECT_TRUE(host->messages.isEmpty());

    // The chosen ID stays chosen while listed; once gone, the origin "0" takes its place.
    openOriginList();
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("Z02"));
    w->Text1->setPlainText(QStringLiteral("A001,1,2,3\nZ03,4,5,6\n"));
    openOriginList();
    EXPECT_EQ(entries(), (QStringList{"0", "A001", "Z03"}));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("0"));
}

// IDs lost their Chinese characters, blanks and look-alike letters ("测站1"
// became "1", "K1+200 左" and "K1+200 右" one ID) with a message per character
// removed that named nothing. An ID is kept as typed; full-width separators
// still separate and full-width numbers still read.
TEST_F(DistanceWindowTest, IdsAreKeptAsTyped)
{
    w->Text1->clear();
    // Key by key, as an input method sends the characters outside ASCII.
    for (const QChar c : QStringLiteral("测站1，100．5，－20，3\n甲27；0；100；0\nK1+200 左,50,50,0\nK1+200 右,50,-50,0")) {
        if (c == u'\n')
            QTest::keyClick(w->Text1, Qt::Key_Return);
        else if (c.unicode() < 0x80)
            QTest::keyClick(w->Text1, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w->Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    calculate();
    EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("    测站1 ,100.5 ,-20 ,3 ,\n"
                                                      "     甲27 ,0     ,100 ,0 ,\n"
                                                      "K1+200 左 ,50    ,50  ,0 ,\n"
                                                      "K1+200 右 ,50    ,-50 ,0 ,\n"));
    openOriginList();
    EXPECT_EQ(entries(), (QStringList{"0", "测站1", "甲27", "K1+200 左", "K1+200 右"}));
    SetListIndex(w->Combo2, 4);
    calculate();
    EXPECT_EQ(w->Text2->toPlainText().section(u'\n', 2, 2).remove(u' '), QStringLiteral("K1+200左,100,90,100,0"));
    EXPECT_EQ(w->Text2->toPlainText().section(u'\n', 3, 3).remove(u' '), QStringLiteral("K1+200右,0,0,0,0"));
    EXPECT_TRUE(host->messages.isEmpty());
}

// Letters in a number field were computed as 0 ("A,100,abc,5" gave a table).
// The calculation is refused with the row named; the list keeps the letters.
TEST_F(DistanceWindowTest, ANumberFieldThatIsNoNumberIsRefusedByRow)
{
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text1, QStringLiteral("B,0,0,0"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClicks(w->Text1, QStringLiteral("A,100,abc,5"));
    w->Text2->setPlainText(QStringLiteral("earlier table"));
    calculate();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 2 行（A）的 Y 值“abc”不是一个数。"));
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral(" "));
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("B ,0   ,0   ,0 ,\nA ,100 ,abc ,5 ,\n")) << "the letters kept";

    // A number with letters after it is no number either; mended, the table is computed.
    host->messages.clear();
    w->Text1->setPlainText(QStringLiteral("B,0,0,0\nA,100,100x,5\n"));
    calculate();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 2 行（A）的 Y 值“100x”不是一个数。"));
    host->messages.clear();
    w->Text1->setPlainText(QStringLiteral("B,0,0,0\nA,100,100,5\n"));
    calculate();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->Text2->toPlainText().section(u'\n', 1, 1).remove(u' '), QStringLiteral("A,141.421,45,141.51,2.012952"));
}

// A blank inside a number, a full-width digit and a row without an ID, typed:
// the full-width digit was removed (4391９19.316 became 439119.316) and the
// blank one read as the row's number; a row without an ID was named
// "第 3 行（）". Each is read whole or named by its row.
TEST_F(DistanceWindowTest, ListFieldsAreReadWholeOrNamedByTheirRow)
{
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text1, QStringLiteral("B,4391819.316,500000,0"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("C,4391９19.316,500100,0\n")); // typed in a Chinese input method
    QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(w->Text1, QStringLiteral(" ,4391819.316,500 100,0"));
    calculate();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n"
                                                  "第 3 行的 Y 值“500 100”中间有空格，不是一个数。"));
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral(" "));
    EXPECT_EQ(w->Text1->toPlainText(), QStringLiteral("B ,4391819.316 ,500000  ,0 ,\n"
                                                      "C ,4391919.316 ,500100  ,0 ,\n"
                                                      "  ,4391819.316 ,500 100 ,0 ,\n"))
        << "the full-width digit read, the blank kept";

    // Mended, and a number beyond the double's range in another row.
    host->messages.clear();
    retype(QStringLiteral("500 100"), QStringLiteral("500100"));
    retype(QStringLiteral("500000"), QStringLiteral("1E309"));
    calculate();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n"
                                                  "第 1 行（B）的 Y 值“1E309”超出了数值范围。"));
    host->messages.clear();
    retype(QStringLiteral("1E309"), QStringLiteral("500000"));
    calculate();
    EXPECT_TRUE(host->messages.isEmpty());
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral("B , 4420189.691 , 6.294217 , 4420189.691 , 0\n"
                                                      "C , 4420300.362 , 6.294628 , 4420300.362 , 0\n"
                                                      "  , 4420201.004 , 6.294681 , 4420201.004 , 0\n"));
}

// A line without its ID among lines with IDs was computed as a point whose ID
// was its X ("4391780.085"), X its Y and Y its H. It is named, nothing is
// computed, and the list stays as typed, its IDs untidied and unsaid.
TEST_F(DistanceWindowTest, ALineWithoutItsIdIsNamedAndTheListKeptAsTyped)
{
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text1, QStringLiteral("B,4391780.085,500000,0"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClicks(w->Text1, QStringLiteral("4391780.085,500000.12,12"));
    QTest::keyClick(w->Text1, Qt::Key_Return);
    QTest::keyClicks(w->Text1, QStringLiteral("C,4391790.085,500010,0"));
    const QString typed = w->Text1->toPlainText();
    w->Text2->setPlainText(QStringLiteral("earlier table"));
    calculate();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n"
                                                  "第 2 行“4391780.085,500000.12,12”的第一项“4391780.085”像是一个数，"
                                                  "其他行这里是点号：像是少了点号。"));
    EXPECT_EQ(w->Text1->toPlainText(), typed);
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral(" "));
    openOriginList();
    EXPECT_TRUE(entries().contains(QStringLiteral("C")));
    EXPECT_FALSE(entries().contains(QStringLiteral("4391780.085"))) << "no point with that ID";
}

// The list written back after 进行计算 is read as it was written on the next
// click: an ID "K1/2" pasted from a spreadsheet was written bare between
// " ," and read back as the ID "K1" and X 2 (a distance of 2236.56 became
// 1000.502 without a word).
TEST_F(DistanceWindowTest, TheListWrittenBackReadsAsItWasWrittenOnTheNextClick)
{
    QApplication::clipboard()->setText(QStringLiteral("A\t4391780.085\t500000\t0\nK1/2\t4392780.085\t502000\t12\n"));
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->Text1, Qt::Key_V, Qt::ControlModifier);
    SetListIndex(w->Combo2, 0);
    calculate();
    EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
    const QString list = w->Text1->toPlainText(), table = w->Text2->toPlainText();
    EXPECT_TRUE(list.contains(QStringLiteral("\"K1/2\""))) << list.toStdString();
    // From the origin 0: √(4392780.085² + 502000²) = 4421370.927.
    EXPECT_EQ(table.section(u'\n', 1, 1).remove(u' ').section(u',', 0, 1), QStringLiteral("K1/2,4421370.927"));
    calculate();
    EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
    EXPECT_EQ(w->Text1->toPlainText(), list);
    EXPECT_EQ(w->Text2->toPlainText(), table);
}

// A doubled comma was named by the field after it ("H 值“500000.12”超出了高程
// 的范围"): the field left empty is named.
TEST_F(DistanceWindowTest, ADoubledCommaNamesTheFieldLeftEmpty)
{
    QTest::keyClick(w->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->Text1, QStringLiteral("A,,4391780.085,500000.12"));
    calculate();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 1 行（A）的 X 值没有输入数值。"));
}

TEST_F(DistanceWindowTest, NoListShowsTheErrorAndOriginGoesBackToZero)
{
    PointListRowCount = 0; // no earlier split
    w->Text1->setPlainText(QString());
    calculate();
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral(" "));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。"));
}

TEST_F(DistanceWindowTest, PrintsTheWindowImage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    SetPrintToPdf(pdf);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    SetPrintToPdf(QString());
    EXPECT_EQ(test::ReadPdf(pdf).pages, 1);
}

TEST_F(DistanceWindowTest, PrintingWithoutAPrinterSaysSo)
{
    SetPrinterMissing(true);
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    SetPrinterMissing(false);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(), NoPrinterMessage);
}

// A look at the window after a refused row, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_fieldtools --gtest_also_run_disabled_tests --gtest_filter=DistanceWindowTest.DISABLED_Look
// (QY_FIELD_LOOK=lines: a line that cannot be cut into its fields; ids: IDs
// with ideographs and blanks, and no message).
TEST_F(DistanceWindowTest, DISABLED_Look)
{
    const QString look = qEnvironmentVariable("QY_FIELD_LOOK");
    if (look == QStringLiteral("ids")) {
        w->Text1->setPlainText(QStringLiteral("测站1,100.5,-20,3\n甲27,0,100,0\nK1+200 左,50,50,0\nK1+200 右,50,-50,0"));
        calculate();
        w->exec();
        return;
    }
    // QY_FIELD_LOOK=lines: a line with a decimal comma, more fields than a row takes.
    w->Text1->setPlainText(look == QStringLiteral("lines")
                               ? QStringLiteral("B,4391780.085,500000,0\nA,4391780.085,500000,23,441\n")
                               : QStringLiteral("B,0,0,0\nA,100,abc,5\n"));
    calculate();
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("ZovQy"), host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
