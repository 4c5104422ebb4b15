// The same typed text gets the same verdict in every number box of a kind
// across the zone change, work-area and handheld-GPS windows; a box whose
// pattern takes less says what it takes, never "不是一个数" for a number.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "coordwin/gpsshift.h"
#include "coordwin/numberboxes.h"
#include "coordwin/ui/formzb2.h"
#include "coordwin/ui/formzb4.h"
#include "coordwin/workareafit.h"
#include "coordwin/zonechange.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

const char* const kBlank = "中间有空格，不是一个数";
const char* const kComma = "中间有逗号，不是一个数";
const char* const kNot = "不是一个数";
const char* const kEmpty = "没有输入数值";
const char* const kBeyond = "超出了数值范围";
const char* const kThreeDecimals = "小数部分最多 3 位";
const char* const kNegative = "不能为负数";
const char* const kExponent = "不能写成指数形式";
const char* const kSix = "整数部分最多 6 位";
const char* const kSeven = "整数部分最多 7 位";
const char* const kFour = "整数部分最多 4 位";

} // namespace

TEST(NumberBoxes, SameTextSameVerdictInEveryBoxOfAKind)
{
    struct Line {
        const char* typed;
        // grid Y without zone number; grid X of seven and of eight integer digits; height
        const char *easting, *northing7, *northing8, *height;
    };
    const Line lines[] = {
        {"656256.123", "", "", "", kFour},
        {"656 256.123", kBlank, kBlank, kBlank, kBlank},
        {"4 391 819.316", kBlank, kBlank, kBlank, kBlank},
        {"5e5", kExponent, kExponent, kExponent, kExponent},
        {"+500000", "", "", "", kFour},
        {"-500000", kNegative, "", "", kFour},
        {"−5", kNegative, "", "", ""}, // the minus sign U+2212
        {"0656256.123", "", "", "", kFour},
        {"00656256.123", "", "", "", kFour},
        {"500000.000", "", "", "", kFour},
        {"439177O.000", kNot, kNot, kNot, kNot},
        {"23.44l", kNot, kNot, kNot, kNot},
        {"43918l9.316", kNot, kNot, kNot, kNot},
        {"5620OO", kNot, kNot, kNot, kNot},
        {"1OOOOO", kNot, kNot, kNot, kNot},
        {"l17.05", kNot, kNot, kNot, kNot},
        {"1,000", kComma, kComma, kComma, kComma},
        {"", kEmpty, kEmpty, kEmpty, kEmpty},
        {"  ", kEmpty, kEmpty, kEmpty, kEmpty},
        {"-", kNot, kNot, kNot, kNot},
        {"--5", kNot, kNot, kNot, kNot},
        {"_5", kNot, kNot, kNot, kNot},
        {"1.2.3", kNot, kNot, kNot, kNot},
        {"1..5", kNot, kNot, kNot, kNot},
        {"1E309", kBeyond, kBeyond, kBeyond, kBeyond},
        {"１２３．５", "", "", "", ""},
        {" 12.5 ", "", "", "", ""},
        {"-12.5", kNegative, "", "", ""},
        {"4391819.316", kSix, "", "", kFour},
        {"43918193.16", kSix, kSeven, "", kFour},
        {"38656256.123", kSix, kSeven, "", kFour},
        {"12.3456", kThreeDecimals, kThreeDecimals, kThreeDecimals, kThreeDecimals}, // was cut to 12.345 while typed
        {"0656256.123", "", "", "", kFour},
        {".5", "", "", "", ""},
        {"5.", "", "", "", ""},
    };
    for (const Line& l : lines) {
        const QString t = QString::fromUtf8(l.typed);
        SCOPED_TRACE(l.typed);
        const QString easting = QString::fromUtf8(l.easting);
        EXPECT_EQ(ReadZoneChangeY(t).words, easting) << "单点坐标换带 Y";
        EXPECT_EQ(ReadGpsBox(GpsKnownY, t).words, easting) << "手持GPS 经向--东Y";
        EXPECT_EQ(ReadNumberBox(t, ControlPointBox(1)).words, easting) << "工作区 东Y";
        const QString northing = QString::fromUtf8(l.northing7);
        EXPECT_EQ(ReadGpsBox(GpsKnownX, t).words, northing) << "手持GPS 纬向--北X";
        EXPECT_EQ(ReadNumberBox(t, ControlPointBox(0)).words, northing) << "工作区 北X";
        EXPECT_EQ(ReadZoneChangeX(t).words, QString::fromUtf8(l.northing8)) << "单点坐标换带 X";
        const QString height = QString::fromUtf8(l.height);
        EXPECT_EQ(ReadGpsBox(GpsMeasuredHeight, t).words, height) << "手持GPS 实测高程";
        EXPECT_EQ(ReadGpsBox(GpsKnownHeight, t).words, height) << "手持GPS 已知高程";
        EXPECT_EQ(ReadNumberBox(t, ControlPointBox(2)).words, height) << "工作区 高H";
    }
    // A box that reads gives the number of the parse that decided it.
    EXPECT_EQ(ReadZoneChangeY(QStringLiteral("0656256.123")).value, 656256.123);
    EXPECT_EQ(ReadGpsBox(GpsKnownY, QStringLiteral("+500000")).value, 500000);
    EXPECT_EQ(ReadNumberBox(QStringLiteral("１２３．５"), ControlPointBox(2)).value, 123.5);
}

namespace {

class SameTextInTwoWindowsTest : public ::testing::Test {
protected:
    // Selects all of a box and types over it, key by key.
    static void TypeInto(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, keys);
    }
    static void PasteInto(QLineEdit* box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    test::ScopedFakeHost host;
};

} // namespace

// "5e5" and "+500000" once computed in the zone change window and were "不是一个数"
// in the handheld-GPS window. Typed into the Y box of each, a text now gets the
// same words in both, or computes in both.
TEST_F(SameTextInTwoWindowsTest, ZoneChangeAndHandheldGpsYBoxes)
{
    const struct {
        const char* typed;
        const char* words; // nullptr: it computes
        bool paste;
    } cases[] = {
        {"5e5", kExponent, false},        {"+500000", nullptr, false},   {"656 256.123", kBlank, false},
        {"-500000", kNegative, false},    {"5620OO", kNot, false},       {"1,000", kComma, false},
        {"", kEmpty, false},              {"0656256.123", nullptr, true}, {"500000.000", nullptr, true},
        {"3965625.123", kSix, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString text = QString::fromUtf8(c.typed);

        FormZB2 zoneChange;
        zoneChange.show();
        if (c.paste)
            PasteInto(zoneChange.TextY1, text);
        else
            TypeInto(zoneChange.TextY1, text);
        QTest::mouseClick(zoneChange.dcButton4, Qt::LeftButton);

        FormZB4 gps;
        gps.show();
        const QStringList others{"39", "39", "26", "117", "45", "15", "50", "4391819.315", "", "50"};
        for (int box = 0; box < GpsBoxCount; ++box)
            if (box != GpsKnownY)
                TypeInto(gps.InputBox(box), others[box]);
        if (c.paste)
            PasteInto(gps.TextB2, text);
        else
            TypeInto(gps.TextB2, text);
        host->messages.clear();
        QTest::mouseClick(gps.dcButton4, Qt::LeftButton);

        if (!c.words) {
            EXPECT_FALSE(zoneChange.Labok->isHidden()) << "computed in 单点坐标换带";
            EXPECT_NE(zoneChange.TextY2->text(), QStringLiteral("Error"));
            EXPECT_TRUE(host->messages.isEmpty()) << "computed in 手持GPS设置";
            EXPECT_FALSE(gps.TextC1->text().isEmpty());
            EXPECT_EQ(zoneChange.TextY1->text(), gps.TextB2->text()) << "both boxes show the number as read";
            continue;
        }
        const QString words = QString::fromUtf8(c.words);
        const QString quoted = text.isEmpty() ? QString() : QStringLiteral("“") + text + QStringLiteral("”");
        EXPECT_EQ(zoneChange.LabelXinXi->text(),
                  QStringLiteral("错误?原始公里网(Y)") + quoted + words + QStringLiteral("，请修改!"));
        EXPECT_EQ(zoneChange.TextY1->text(), text) << "kept as typed";
        EXPECT_EQ(zoneChange.TextY2->text(), QStringLiteral("Error"));
        ASSERT_EQ(host->messages.size(), 1);
        const QString name = QStringLiteral("已知公里网坐标 经向--东Y：");
        if (text.isEmpty())
            EXPECT_EQ(host->messages[0].text, QStringLiteral("这些输入框中没有输入数值：\r\n") + name
                                                  + QStringLiteral("\r\n\r\n请输入或修改后再计算。"));
        else
            EXPECT_EQ(host->messages[0].text, QStringLiteral("这些输入框中的数据不能计算：\r\n") + name + quoted + words
                                                  + QStringLiteral("\r\n\r\n请输入或修改后再计算。"));
        EXPECT_EQ(gps.TextB2->text(), text) << "kept as typed";
        EXPECT_TRUE(gps.TextC1->text().isEmpty());
    }
}
