#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "coordwin/coordtables.h"
#include "coordwin/ui/formzb4.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/gauss.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "shell/helpwindow.h"
#include "shell/settings.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

class GpsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<FormZB4>();
        w->show();
    }

    // The user types into an empty box.
    void Type(QLineEdit* box, const QString& keys)
    {
        box->clear();
        QTest::keyClicks(box, keys);
    }

    // The boxes filled in order: latitude d m s, longitude d m s, height, X, Y, height.
    void Enter(const QStringList& texts)
    {
        for (int box = 0; box < GpsBoxCount; ++box)
            SetBoxText(w->InputBox(box), texts.value(box));
    }

    QStringList Results() const { return {w->TextC1->text(), w->TextC2->text(), w->TextC3->text()}; }

    test::ScopedFakeHost host;
    std::unique_ptr<FormZB4> w;
};

} // namespace

TEST_F(GpsWindowTest, OpensOnBeijing54And117WithEmptyBoxes)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Qorv转换 --- 手持GPS参数设置"));
    EXPECT_EQ(w->ComboWGS->currentText(), QStringLiteral("国际WGS84"));
    EXPECT_EQ(w->ComboZB->currentText(), QStringLiteral("北京54"));
    EXPECT_EQ(w->TypeCode, QStringLiteral("BJ"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->CentralMeridian, 117.0);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    for (int box = 0; box < GpsBoxCount; ++box)
        EXPECT_TRUE(w->InputBox(box)->text().isEmpty()) << box;
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));
    EXPECT_TRUE(w->TextC1->isReadOnly());
    EXPECT_EQ(w->LabelE[0]->text(), QStringLiteral("中央经线Lo：E117度（按上改变）"));
    EXPECT_EQ(w->LabelE[3]->text(), QStringLiteral("南北偏差:0"));
}

TEST_F(GpsWindowTest, SystemChoiceShowsItsDaAndDf)
{
    struct Case {
        const char *code, *da, *df;
    };
    const Case cases[] = {{"BJ", "DA：-108.0", "DF：0.00000048"},
                          {"XA", "DA：-3.0", "DF：0.00000000"},
                          {"2K", "DA：0.0", "DF：0.00000000"},
                          {"WGS", "DA：0.0", "DF：0.00000000"}};
    for (int i = 3; i >= 0; --i) {
        SetListIndex(w->ComboZB, i);
        EXPECT_EQ(w->TypeCode, QString::fromLatin1(cases[i].code));
        EXPECT_EQ(w->LabelE[4]->text(), QString::fromUtf8(cases[i].da));
        EXPECT_EQ(w->LabelE[5]->text(), QString::fromUtf8(cases[i].df));
    }
    EXPECT_EQ(CurrentEllipsoid.a, ellipsoids::KrassovskyA);
}

// What the user types stays in the box, padded to its decimals; a number
// beyond a box's limits is named by the computation, never held to them
// ("95" was made "89" and computed).
TEST_F(GpsWindowTest, TypingKeepsTheTextAndTheComputationNamesANumberBeyondTheLimits)
{
    struct Case {
        QLineEdit* FormZB4::*box;
        const char *typed, *kept;
    };
    const Case cases[] = {
        {&FormZB4::TextA1, "95", "95"},         {&FormZB4::TextA1, "-95", "-95"},
        {&FormZB4::TextA2, "75", "75"},         {&FormZB4::TextA3, "60", "60.000"},
        {&FormZB4::TextA4, "-180", "-180"},     {&FormZB4::TextA6, "7.5", "7.500"},
        {&FormZB4::TextA3, "07.5", "07.500"},   {&FormZB4::TextB1, "04016522.3456", "04016522.3456"},
        {&FormZB4::TextB2, "3965625", "3965625"}, // no room for a zone number: kept for the computation to name
        {&FormZB4::TextB2, "0656256", "0656256.000"}, // zeros in front are no digits: the box pads it
        {&FormZB4::TextB1, "-12", "-12.000"},
    };
    for (const Case& c : cases) {
        QLineEdit* box = (*w).*c.box;
        Type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    Enter({"95", "75", "60", "117", "45", "15.857", "23.4", "4391819.315", "564702.598", "23.4"});
    w->dcButton4->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("这些输入框中的数据不能计算：\r\n纬度--北B：(度)“95”应在 -89 到 89 之间\r\n"
                             "纬度--北B：(分)“75”应在 0 到 59 之间\r\n纬度--北B：(秒)“60.000”应在 0 到 59.999 之间"
                             "\r\n\r\n请输入或修改后再计算。"));
    EXPECT_EQ(w->TextA1->text(), QStringLiteral("95"));
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));

    // A typed meridian beyond ±177 stays as typed; the label says 177 is taken.
    w->ComboLeft->lineEdit()->selectAll();
    QTest::keyClicks(w->ComboLeft->lineEdit(), QStringLiteral("178"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("178.0000"));
    EXPECT_EQ(w->CentralMeridian, 177.0);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("超出 ±177 度，按 177 度计算"));
    w->ComboLeft->lineEdit()->selectAll();
    QTest::keyClicks(w->ComboLeft->lineEdit(), QStringLiteral("0114"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("0114.0000"));
    EXPECT_EQ(w->CentralMeridian, 114.0);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("例如：117.4515 代表 117°45′15″"));
}

TEST_F(GpsWindowTest, ComputesTheShiftsFromTheBoxesAsRead)
{
    // A point of 中国WGS84 measured in its own system: no shift at all.
    double x = 39 + 5 / 60.0 + 7.5 / 3600, y = 117 + 45 / 60.0 + 15.857 / 3600;
    SetEllipsoid(QStringLiteral("WGS"));
    GeodeticToGauss(x, y, 117, 0);
    SetListIndex(w->ComboZB, TypeWGS);
    Enter({"39", "5", "7.5", "117", "45", "15.857", "23.4", QString::number(x, 'f', 3), QString::number(y, 'f', 3),
           "23.4"});
    w->dcButton4->click();
    EXPECT_EQ(w->MeasuredLat, 39.05075);
    EXPECT_EQ(w->MeasuredLon, 117.4515857);
    EXPECT_EQ(w->TextA2->text(), QStringLiteral("5"));
    EXPECT_EQ(w->TextA3->text(), QStringLiteral("7.500"));
    EXPECT_EQ(w->TextA7->text(), QStringLiteral("23.400"));
    for (const QString& d : Results())
        EXPECT_LT(std::abs(d.toDouble()), 0.005) << d.toStdString();
    EXPECT_EQ(w->TextC1->text().section(QLatin1Char('.'), 1).size(), 4) << "four decimals";

    // The same measured point against 北京54: WGS84 minus the local system,
    // the size the example lines show for a point known on 北京54 grid.
    SetListIndex(w->ComboZB, TypeBJ);
    EXPECT_FALSE(w->TextC1->text().isEmpty()) << "a system change leaves the results";
    w->dcButton4->click();
    const QStringList bj = Results();
    EXPECT_GT(std::hypot(bj[0].toDouble(), bj[1].toDouble(), bj[2].toDouble()), 50);
    EXPECT_LT(std::hypot(bj[0].toDouble(), bj[1].toDouble(), bj[2].toDouble()), 500);

    SetListIndex(w->ComboLeft, DefaultMeridianItem + 1);
    EXPECT_FALSE(w->TextC1->text().isEmpty()) << "a meridian change leaves the results";
    for (int box = 0; box < GpsBoxCount; ++box) {
        w->dcButton4->click();
        ASSERT_FALSE(w->TextC1->text().isEmpty());
        const QString before = w->InputBox(box)->text();
        QTest::keyClicks(w->InputBox(box), QStringLiteral("1"));
        EXPECT_EQ(Results(), (QStringList{"", "", ""})) << "an input change empties them: box " << box;
        SetBoxText(w->InputBox(box), before);
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(GpsWindowTest, SouthernLatitudeBelowOneDegreeKeepsItsSign)
{
    Enter({"-", "30", "0", "117", "0", "0", "0", "0", "500000", "0"});
    w->dcButton4->click();
    EXPECT_EQ(w->TextA1->text(), QStringLiteral("-0"));
    EXPECT_EQ(w->MeasuredLat, -0.3);
    EXPECT_EQ(w->TextA3->text(), QStringLiteral("0.000"));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(GpsWindowTest, AKnownPointTheProjectionCannotTakeIsReportedNotComputed)
{
    // A known Y of 0, which the inverse projection refuses.
    Enter({"39", "39", "26", "117", "45", "15", "50", "4391819.315", "0", "50"});
    w->dcButton4->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("?Y<=0异常了"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("手持GPS参数设置"));
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));
    EXPECT_EQ(w->TextB2->text(), QStringLiteral("0.000"));
}

// Empty boxes once read as 0 and gave "?Y<=0异常了" under a title of "…"; a
// typo was cut down to another number. Each is now named, and every box keeps
// what the user typed.
TEST_F(GpsWindowTest, EmptyBoxesAndTyposAreNamedAndKept)
{
    // The window as it opens, with only the degrees typed.
    Type(w->TextA1, QStringLiteral("39"));
    Type(w->TextA4, QStringLiteral("117"));
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("手持GPS参数设置"));
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("这些输入框中没有输入数值：\r\n纬度--北B：(分)\r\n纬度--北B：(秒)\r\n经度--东L：(分)\r\n"
                             "经度--东L：(秒)\r\n实测经纬度坐标 高程-- H：\r\n已知公里网坐标 纬向--北X：\r\n"
                             "已知公里网坐标 经向--东Y：\r\n已知公里网坐标 高程-- H：\r\n\r\n请输入或修改后再计算。"));
    QStringList shown;
    for (int box = 0; box < GpsBoxCount; ++box)
        shown << w->InputBox(box)->text();
    EXPECT_EQ(shown, (QStringList{"39", "", "", "117", "", "", "", "", "", ""})) << "no box rewritten";
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));

    // Every box filled; a letter O typed for a zero stays where it was typed.
    Enter({"39", "39", "26", "117", "45", "15", "50", "4391819.315", "", "50"});
    QLineEdit* y = w->TextB2;
    y->setFocus();
    QTest::keyClicks(y, QStringLiteral("5647O2"));
    EXPECT_EQ(y->text(), QStringLiteral("5647O2"));
    host->messages.clear();
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("这些输入框中的数据不能计算：\r\n已知公里网坐标 经向--东Y：“5647O2”不是一个数\r\n\r\n"
                             "请输入或修改后再计算。"));
    shown.clear();
    for (int box = 0; box < GpsBoxCount; ++box)
        shown << w->InputBox(box)->text();
    EXPECT_EQ(shown, (QStringList{"39", "39", "26.000", "117", "45", "15.000", "50.000", "4391819.315",
                                  "5647O2", "50.000"}));
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));

    // Mended, the shifts are computed.
    QTest::keyClick(y, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(y, QStringLiteral("564702.598"));
    EXPECT_EQ(y->text(), QStringLiteral("564702.598"));
    host->messages.clear();
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    EXPECT_TRUE(host->messages.isEmpty());
    for (const QString& d : Results())
        EXPECT_FALSE(d.isEmpty());
}

TEST_F(GpsWindowTest, HelpButtonOpensTheHelpDocument)
{
    SetAppFolder(QStringLiteral(QY_APP_DIR));
    w->dcButton帮助->click();
    EXPECT_TRUE(host->shellOpened.isEmpty()) << "help opens in the program's own help window";
    ASSERT_NE(HelpDocumentWindow::current(), nullptr);
    EXPECT_TRUE(HelpDocumentWindow::current()->isVisible());
    HelpDocumentWindow::current()->close();
}

// A look at the window after a computation with empty boxes, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_coordwin --gtest_also_run_disabled_tests --gtest_filter=GpsWindowTest.DISABLED_Look
TEST_F(GpsWindowTest, DISABLED_Look)
{
    Type(w->TextA1, QStringLiteral("39"));
    Type(w->TextA4, QStringLiteral("117"));
    Type(w->TextB2, QStringLiteral("5647O2"));
    QTest::mouseClick(w->dcButton4, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, host->messages[0].title, host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
