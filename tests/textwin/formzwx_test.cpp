#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "geodesy/ellipsoid.h"
#include "platform/ui/dcbutton.h"
#include "shell/windows.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzwx.h"

using namespace qy;
using qy::test::ChooseText;
using qy::test::Paste;

namespace {

using FreeTextWindowTest = qy::test::WindowTest<FormZWX>;

} // namespace

TEST_F(FreeTextWindowTest, OpensOnBeijing54AndTheMeridian117)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Qorv转换 1.00"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("北京54"));
    EXPECT_EQ(w->Combo5->currentText(), QStringLiteral(","));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
    EXPECT_EQ(w->LeftMeridian, 117);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("0"));
    EXPECT_EQ(w->OptionLeft->text(), QStringLiteral("Y X H 格式"));
    EXPECT_TRUE(w->OptionLeft->isChecked() && w->OptionRight->isChecked() && w->CheckID->isChecked());
    EXPECT_EQ(w->NumberedOutput, 1);
    EXPECT_EQ(Left(), FormZWX::DefaultLeftText);
    EXPECT_FALSE(w->dcButDu->isHidden());
}

TEST_F(FreeTextWindowTest, AngleNotationsBackAndForth)
{
    w->dcButHuiFu->click(); // nothing to put back before a conversion
    EXPECT_EQ(Left(), FormZWX::DefaultLeftText);

    w->dcButAA->click();
    EXPECT_TRUE(Right().startsWith(QStringLiteral("┈┈ 北京54 经纬度60型  ┈┈ （YXH）\r\n"
                                                  "D01 , 117.45180000 , 39.39260000 , 23.441\r\n")));
    w->dcButDD->click();
    EXPECT_TRUE(Left().startsWith(QStringLiteral("┈┈ 北京54 经纬度 ┈┈ YXH ┈┈\r\n"
                                                 "D01 , 117°45′18.00000″ , 39°39′26.00000″ , 23.441\r\n")));
    w->dcButHuiFu->click();
    EXPECT_TRUE(Left().startsWith(QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈\r\n"))) << "as before the last";

    // With the output order XYH and no numbering the latitude comes first.
    w->OptionRight->click();
    w->CheckID->click();
    EXPECT_EQ(w->RightOrder, QStringLiteral("XYH"));
    EXPECT_EQ(w->CheckID->text(), QStringLiteral("无序号输出"));
    Paste(w->Text1, FormZWX::DefaultLeftText);
    w->dcButBB->click();
    EXPECT_TRUE(Right().contains(QStringLiteral("\r\n39.65722222 , 117.75500000 , 23.441\r\n")));
}

TEST_F(FreeTextWindowTest, PackedAnglesCarrySecondsThatRoundToSixty)
{
    Paste(w->Text1, QStringLiteral("P1,39°36′59.99999″,117°59′59.999996″\r\n"
                                   "P2,-39°59′59.999999″,-359°59′59.999999″\r\n"
                                   "P3,0°00′59.999999″,10°20′30.000004″\r\n"));
    w->dcButAA->click();
    EXPECT_EQ(Right(), QStringLiteral("┈┈ 北京54 经纬度60型  ┈┈ （YXH）\r\n"
                                      "P1 , 39.37000000 , 118.00000000\r\n"
                                      "P2 , -40.00000000 , -360.00000000\r\n"
                                      "P3 , 00.01000000 , 10.20300000\r\n"));
    // The same angles back as texts, and through decimal degrees.
    w->dcButDD->click();
    EXPECT_EQ(Left(), QStringLiteral("┈┈ 北京54 经纬度 ┈┈ YXH ┈┈\r\n"
                                     "P1 , 39°37′00.00000″ , 118°00′00.00000″\r\n"
                                     "P2 , -40°00′00.00000″ , -360°00′00.00000″\r\n"
                                     "P3 , 0°01′00.00000″ , 10°20′30.00000″\r\n"));
}

TEST_F(FreeTextWindowTest, ProjectionsTakeTheNorthOffsetAndStackUp)
{
    ChooseText(w->Combo4, QStringLiteral("WGS84_S"));
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("10000000"));
    ChooseText(w->Combo4, QStringLiteral("北京54"));
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("0"));

    // A north offset that is no number converts nothing and stays as typed.
    const QString left = Left(), right = Right();
    w->TextNsX->clear();
    QTest::keyClicks(w->TextNsX, QStringLiteral("1OO"));
    w->dcButJWD->click();
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("1OO"));
    EXPECT_EQ(Left(), left);
    EXPECT_EQ(Right(), right);
    EXPECT_EQ(host->lastMessage(), QStringLiteral("南北偏移量“1OO”不是一个数，本次没有转换任何数据。"));

    w->TextNsX->clear();
    QTest::keyClicks(w->TextNsX, QStringLiteral("0"));
    w->dcButJWD->click();
    EXPECT_EQ(w->TextNsX->text(), QStringLiteral("0"));
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ \r\n"
                                                  "D01 , 00564795.014 , 4391820.092 , 23.441\r\n")));
    EXPECT_TRUE(Right().endsWith(QStringLiteral("\r\n\r\n") + FormZWX::DefaultRightText));

    // An empty text converts nothing and keeps the results gathered so far.
    const QString before = Right();
    Paste(w->Text1, QString());
    w->dcButGLW->click();
    EXPECT_EQ(Left(), QStringLiteral("┈ 公里网 北京54 坐标系 ┈YXH ┈\r\n文本中没有发现格式数据！"));
    EXPECT_EQ(Right(), QStringLiteral("没发现有效数据！\r\n\r\n") + before);
}

TEST_F(FreeTextWindowTest, TypedMeridianIsMaskedAndHeld)
{
    QLineEdit* edit = w->ComboLeft->lineEdit();
    const char* const howTo = "例如：117.4515 代表 117°45′15″";
    // What was typed stays, padded to four decimals behind the caret; beyond
    // ±177 the label says what is taken.
    const struct {
        const char* typed;
        const char* text;
        double meridian;
        int caret;
        const char* hint;
    } cases[] = {
        {"200", "200.0000", 177, 3, "超出 ±177 度，按 177 度计算"},
        {"117.3", "117.3000", 117.5, 5, howTo},
        {"117", "117.0000", 117, 3, howTo},
        {"0114", "0114.0000", 114, 4, howTo},
        {".", ".", 0, 1, howTo},
    };
    for (const auto& c : cases) {
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << c.typed;
        EXPECT_EQ(w->LeftMeridian, c.meridian) << c.typed;
        EXPECT_EQ(edit->cursorPosition(), c.caret) << c.typed;
        EXPECT_EQ(w->LabComLeft->text(), QString::fromUtf8(c.hint)) << c.typed;
    }
    // Choosing an item from the list is no typing: the item stands.
    ChooseText(w->ComboLeft, QStringLiteral("70.30度"));
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("70.30度"));
    EXPECT_EQ(w->LeftMeridian, 70.5);
    EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：…　三度带：…　度半带：46"));
}

TEST_F(FreeTextWindowTest, HandsOverToTheGridWindow)
{
    RegisterWindow(WindowId::GridCoordinates, [](QWidget*) {});
    w->dcButton2->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::GridCoordinates);
    RegisterWindow(WindowId::GridCoordinates, {});
}
