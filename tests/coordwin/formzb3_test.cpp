#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "coordwin/ui/formzb3.h"
#include "coordwin/workareafit.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/cascade.h"
#include "tests/support/workareadb.h"

using namespace qy;

namespace {

const QString kNotSaved = QStringLiteral(
    "可能坐标数据不合适？导致程序在计算参数的过程中出现溢出错误，没有保存当前数据！请修改各点数据。");

class WorkAreaWindowTest : public test::WorkAreaDbTest {
protected:
    void Open(short pair)
    {
        w.reset();
        CurrentWorkArea.DatumPairIndex = pair;
        w = std::make_unique<FormZB3>();
        w->show();
    }
    // Types the point boxes in record order (X1A, Y1A, H1A, …, H3B); null leaves a box.
    void TypePoints(const std::array<const char*, 18>& texts)
    {
        for (size_t i = 0; i < 18; ++i)
            if (texts[i])
                SetBoxText(w->PointBoxes[i], QString::fromUtf8(texts[i]));
    }
    void Compute(const QString& name)
    {
        SetBoxText(w->TextQuYu, name);
        host->messages.clear();
        w->Command计算保存->click();
    }
    QStringList Items(const QComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
    // The user selects all of a box and types over it, key by key.
    void TypeInto(QLineEdit* box, const QString& keys)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else // typed through an input method
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // The user selects all of a box and pastes over it.
    void PasteInto(QLineEdit* box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QStringList BoxTexts()
    {
        QStringList texts;
        for (QLineEdit* box : w->PointBoxes)
            texts << box->text();
        for (QLineEdit* box : {w->TextA1, w->TextB1, w->TextZZ, w->TextA2, w->TextA3, w->TextB2, w->TextB3,
                               w->TextZxX, w->TextZxY})
            texts << box->text();
        return texts;
    }
    QStringList Messages()
    {
        QStringList texts;
        for (const auto& m : host->messages)
            texts << m.text;
        return texts;
    }

    std::unique_ptr<FormZB3> w;
};

// Three control points 西安80 -- 国家2000 near 30.5°N 114°E, side B made by an
// affine model and kept to the millimetre, as the boxes hold them.
const std::array<const char*, 18> kThreePoints = {
    "3381204.512", "528761.305", "31.204", "3386550.178", "534012.660", "45.870", "3378433.906", "537845.021", "26.515",
    "3381204.429", "528762.427", "31.357", "3386550.096", "534013.784", "46.023", "3378433.821", "537846.145", "26.668"};

} // namespace

TEST_F(WorkAreaWindowTest, OpensOnTheGridWindowsPair)
{
    AddRow(QStringLiteral("甲"), QStringLiteral("类型, ID"), QStringLiteral("9, '2026-02-01'"));
    AddRow(QStringLiteral("乙"), QStringLiteral("类型, ID"), QStringLiteral("9, '2026-03-01'"));
    const struct {
        short pair;
        const char *frameA, *frameB, *name, *code;
    } pairs[] = {
        {0, "已知北京54公里网坐标", "已知西安80公里网坐标", "某省某县某工作区北京54--西安80转换", "BJ"},
        {6, "已知西安80公里网坐标", "已知地方特色公里网坐标", "某省某县某工作区西安80--地方坐标转换", "XA"},
        {7, "已知国家2000公里网坐标", "已知中国WGS84公里网坐标", "某省某县某工作区国家2000--中国WGS84转换", "2K"},
        {9, "已知中国WGS84公里网坐标", "已知地方特色公里网坐标", "某省某县某工作区中国WGS84--地方坐标转换", "WGS"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.pair);
        Open(p.pair);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("平面坐标 -- 转换参数"));
        EXPECT_EQ(w->ComboLeiXing->currentIndex(), p.pair);
        EXPECT_FALSE(w->ComboLeiXing->isEnabled());
        EXPECT_EQ(w->FrameA->title(), QString::fromUtf8(p.frameA));
        EXPECT_EQ(w->FrameB->title(), QString::fromUtf8(p.frameB));
        EXPECT_EQ(w->TextQuYu->text(), QString::fromUtf8(p.name));
        EXPECT_EQ(w->SideATypeCode, QString::fromLatin1(p.code));
        EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("117度 <6>"));
        EXPECT_EQ(w->LabComLeft->text(), QStringLiteral("六度带：20　三度带：39　度半带：77"));
        EXPECT_TRUE(w->OptionZB[1]->isChecked());
        EXPECT_FALSE(w->PointBox(WpX2A)->isEnabled());
        EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("0.000"));
        EXPECT_TRUE(w->LabelJingDu->text().isEmpty());
        EXPECT_TRUE(w->Command计算保存->isVisible() && w->Command删除数据->isVisible());
    }
    EXPECT_EQ(Items(w->ComboQuYu).mid(0, 2), (QStringList{QStringLiteral("乙"), QStringLiteral("甲")}))
        << "newest first";
}

// A user fits an area from three points and saves it; the window shows the
// stored row.
TEST_F(WorkAreaWindowTest, FitsThreePointsSavesAndShowsTheRow)
{
    Open(5);
    SetListIndex(w->ComboLeft, int(w->ComboLeft->findText(QStringLiteral("114度"))));
    SetOption(w->OptionZB[3], true);
    TypePoints(kThreePoints);
    SetBoxText(w->TextShuoMing, QStringLiteral("  三点测区  "));
    const int listed = w->ComboQuYu->count();
    Compute(QStringLiteral("  测区-三点  "));

    EXPECT_EQ(Messages(), QStringList{QStringLiteral("已经顺利完成数据保存工作！")});
    EXPECT_EQ(w->TextQuYu->text(), QStringLiteral("测区-三点"));
    ASSERT_EQ(w->ComboQuYu->count(), listed + 1);
    EXPECT_EQ(w->ComboQuYu->itemText(0), QStringLiteral("测区-三点"));

    // What was stored is the fit of the points as the boxes hold them.
    const auto number = [](size_t i) { return LeadingNumber(QString::fromLatin1(kThreePoints[i])); };
    ControlPoints typed;
    for (size_t i = 0; i < 3; ++i) {
        typed.a[i] = ControlPoint{number(3 * i), number(3 * i + 1), number(3 * i + 2)};
        typed.b[i] = ControlPoint{number(9 + 3 * i), number(9 + 3 * i + 1), number(9 + 3 * i + 2)};
    }
    const WorkAreaFit fit = FitWorkArea(3, typed);
    ASSERT_TRUE(fit.ok);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("类型")).toInt(), 5);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("点数")).toInt(), 3);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("精度")).toDouble(), fit.confidence);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("A3")).toDouble(), fit.coefficients.A3);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("B1")).toDouble(), fit.coefficients.B1);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("ZZ")).toDouble(), 0.153);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("子午线")).toDouble(), 114);
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("说明")).toString(), QStringLiteral("三点测区"));
    // The centre: the mean side-A point on 西安80, meridian 114°, in packed degrees.
    const PackedCentre centre = WorkAreaCentre(QStringLiteral("XA"), 114, (3381204.512 + 3386550.178 + 3378433.906) / 3,
                                               (528761.305 + 534012.660 + 537845.021) / 3);
    EXPECT_EQ(w->TextZxX->text(), PackedCentreText(centre.latitude));
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("中心X")).toDouble(), LeadingNumber(w->TextZxX->text()));
    EXPECT_EQ(Stored(QStringLiteral("测区-三点"), QStringLiteral("中心Y")).toDouble(), LeadingNumber(w->TextZxY->text()));
    EXPECT_TRUE(w->TextZxX->text().startsWith(QStringLiteral("30.3"))) << qPrintable(w->TextZxX->text());
    EXPECT_TRUE(w->TextZxY->text().startsWith(QStringLiteral("114.20"))) << qPrintable(w->TextZxY->text());

    // Shown as stored: confidence, date, general texts of the coefficients.
    EXPECT_EQ(w->LabelJingDu->text(), QStringLiteral("信度：") + FormatNumber(fit.confidence, u"0.000"));
    EXPECT_EQ(w->LabelID->text(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(w->TextA2->text(), DoubleToText(fit.coefficients.A2));
    EXPECT_EQ(w->TextB3->text(), DoubleToText(fit.coefficients.B3));
    EXPECT_EQ(w->TextZZ->text(), QStringLiteral("0.153"));
    EXPECT_EQ(w->PointBox(WpY2A)->text(), QStringLiteral("534012.660"));
    EXPECT_TRUE(w->OptionZB[3]->isChecked());

    // Saving again asks; No leaves the row and shows it again.
    host->answers = {MessageAnswer::No};
    Compute(QStringLiteral("测区-三点"));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("当前区域的记录已存在！是否重新保存--覆盖该区域数据？")});
    EXPECT_EQ(w->ComboQuYu->count(), listed + 1) << "an overwrite adds nothing to the list";
}

TEST_F(WorkAreaWindowTest, ComputeAndSaveChecksNameSideAYAndGeometry)
{
    Open(0);
    // A blank name.
    Compute(QStringLiteral("   "));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("工区名称文本框中必须输入工作区域的标记名称！请修改后再保存！")});
    EXPECT_EQ(w->TextQuYu->text(), QStringLiteral("某省某县某工作区北京54--西安80转换"));

    const QString under100km = QStringLiteral(
        "系统要求：左侧经向公里网(Y)值不能小于100Km，\r\n\r\n也就是不小于 100 000 米，请检查并修改！");
    const QString lowConfidence =
        QStringLiteral("当前基准点数据的可信度为 5 ,可信度偏低、误差可能偏大，应引起注意！");
    const auto refusal = [](const char* which) {
        return QStringLiteral("由于原始数据太特殊了，程序计算中，可能导致中间变量趋近 0 值，\r\n\r\n除法计算将产生被零除的错误！"
                              "或误差太大！程序已自动跳出！\r\n\r\n")
            + QString::fromUtf8(which) + QStringLiteral("\r\n\r\n建议选择其他已知点的坐标，进行参数计算！");
    };
    // A pair 40° from north: a centimetre at a control point moves a point
    // 5 km from their centre by 0.23 m (a spread of 22.947), and 信度 says so.
    const QString spread = QStringLiteral(
        "左侧坐标点01 与坐标点02 的连线接近东北—西南或西北—东南方向，转换参数的方程条件很差：已知点的坐标每差 1 厘米，"
        "距已知点中心 5000 米（已知点之间的最大距离）处的点就可能偏差约 0.23 米。\r\n\r\n"
        "参数照样保存，信度按此降为 87.156，请谨慎使用这些参数！\r\n\r\n建议选择其他已知点的坐标，进行参数计算！");
    const struct {
        const char* what;
        int count;
        std::array<const char*, 18> points;
        QStringList messages;
        bool stored;
        const char* confidence;
    } cases[] = {
        {"side-A Y under 100 km", 1, {"3380512.345", "99999.999", "1", nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, "3380459.471", "99918.763", "1"},
         {under100km}, false, ""},
        {"side-A Y of 100 km exactly", 1, {"3380512.345", "100000", "28.45", nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, "3380459.471", "99918.764", "27.938"},
         {QStringLiteral("已经顺利完成数据保存工作！")}, true, "信度：80.000"},
        {"unused point Y not looked at", 2, {"3380512.345", "525318.762", "1", "3380517.345", "525318.762",
                                                     "1", "1", "5", "1", "3380459.471", "525237.526", "1",
                                                     "3380464.471", "525237.526", "1"},
         {lowConfidence, QStringLiteral("已经顺利完成数据保存工作！")}, true, "信度：5.000"},
        {"two points on a 45° line", 2, {"4400000.123", "500000.456", "0", "4401234.568", "501234.901", "0",
                                         nullptr, nullptr, nullptr, "4400000.123", "500000.456", "0", "4401234.568",
                                         "501234.901", "0"},
         {refusal("左侧坐标点01 与坐标点02 的 X 差与 Y 差一样大（两点的连线正好是东北—西南或西北—东南方向），"
                  "五参数的方程无解。"),
          kNotSaved},
         false, ""},
        // Side B of point 1 typed again for point 2: saved before with 信度
        // 100.000 and A2 = −1, every point of the area mapped onto one point.
        {"side B typed twice", 2, {"3381204.512", "528761.305", "31.204", "3386550.178", "534012.660", "45.870",
                                   nullptr, nullptr, nullptr, "3381204.429", "528762.427", "31.357", "3381204.429",
                                   "528762.427", "46.023"},
         {refusal("右侧坐标点01 与坐标点02 是同一点（坐标相同）。"), kNotSaved}, false, ""},
        {"a pair 40 degrees from north", 2, {"3381204.512", "528761.305", "0", "3385034.734", "531975.243", "0",
                                             nullptr, nullptr, nullptr, "3381204.429", "528762.427", "0",
                                             "3385034.651", "531976.365", "0"},
         {spread, QStringLiteral("已经顺利完成数据保存工作！")}, true, "信度：87.156"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromUtf8(c.what).left(20).trimmed();
        SetOption(w->OptionZB[size_t(c.count)], true);
        TypePoints(c.points);
        Compute(name);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Stored(name, QStringLiteral("点数")).isValid(), c.stored);
        EXPECT_EQ(w->LabelJingDu->text(), QString::fromUtf8(c.confidence));
        if (c.messages.last() == kNotSaved) {
            EXPECT_EQ(w->TextA2->text(), QStringLiteral("0.00")) << "a refused fit leaves 0.00 in the coefficient boxes";
        }
    }
}

TEST_F(WorkAreaWindowTest, PointCountAndMasksOfTheBoxes)
{
    Open(0);
    SetOption(w->OptionZB[3], true);
    TypePoints(kThreePoints);
    EXPECT_TRUE(w->TextB3->isEnabled());
    SetOption(w->OptionZB[1], true);
    for (WorkAreaParameter at : {WpX2A, WpH2B, WpY3A, WpH3B}) {
        EXPECT_EQ(w->PointBox(at)->text(), QStringLiteral("0.000"));
        EXPECT_FALSE(w->PointBox(at)->isEnabled());
        EXPECT_EQ(CurrentWorkArea.WorkAreaParameters[at], 0);
    }
    EXPECT_EQ(w->TextA2->text(), QStringLiteral("0.000"));
    EXPECT_EQ(w->TextB3->text(), QStringLiteral("0.000"));
    EXPECT_FALSE(w->TextA2->isEnabled());
    EXPECT_EQ(CurrentWorkArea.WorkAreaPointCount, 1);

    // X and H take a minus, Y does not; integer digits 7, 6 and 4. The mask
    // only pads a number to three decimals; anything else stays as typed, for
    // the button to name.
    const struct {
        WorkAreaParameter box;
        const char *typed, *shown;
    } masks[] = {{WpX1A, "-12", "-12.000"},         {WpY1A, "-12", "-12"},
                 {WpX1B, "123456789", "123456789"}, {WpY1B, "1234567.5", "1234567.5"},
                 {WpH1A, "-1234.5678", "-1234.5678"}, {WpH1A, "-12345.6789", "-12345.6789"},
                 {WpY1B, "0656256.123", "0656256.123"}, {WpX1A, "４３９１８１９。３１６", "４３９１８１９。３１６"},
                 {WpX1A, "４３９１８１９", "４３９１８１９．０００"}, {WpX1A, "439177O.000", "439177O.000"},
                 {WpX1A, "439..000", "439..000"}};
    for (const auto& m : masks) {
        SetBoxText(w->PointBox(m.box), QString::fromUtf8(m.typed));
        EXPECT_EQ(w->PointBox(m.box)->text(), QString::fromUtf8(m.shown)) << m.typed;
    }
}

TEST_F(WorkAreaWindowTest, FixedLevelsShowAndHide)
{
    AddRow(QStringLiteral("级1"), QStringLiteral("固化, 类型, 点数, A1, X1A, 中心X"), QStringLiteral("1, 2, 1, 3.5, 3380512.345, 30.3321"));
    AddRow(QStringLiteral("级2"), QStringLiteral("固化, 类型, 点数, A1"), QStringLiteral("2, 2, 1, 3.5"));
    AddRow(QStringLiteral("级3"), QStringLiteral("固化, 类型, 点数, A1, A2, X1A, 中心X, 精度, 说明"),
           QStringLiteral("3, 2, 2, 3.5, 1e-7, 3380512.345, 30.3321, 88, '隐藏值'"));
    Open(2);
    const struct {
        const char* name;
        bool save, remove, options;
        const char *a1, *x1a;
    } levels[] = {
        {"级1", true, false, true, "3.500", "3380512.345"},
        {"级2", false, false, false, "3.500", "0.000"},
        {"级3", false, false, false, "已固化隐藏", ""},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(SetListText(w->ComboQuYu, QString::fromUtf8(l.name)));
        EXPECT_EQ(w->Command计算保存->isVisible(), l.save);
        EXPECT_EQ(w->Command删除数据->isVisible(), l.remove);
        EXPECT_EQ(w->OptionZB[1]->isEnabled(), l.options);
        EXPECT_EQ(w->TextA1->text(), QString::fromUtf8(l.a1));
        EXPECT_EQ(w->PointBox(WpX1A)->text(), QString::fromUtf8(l.x1a));
    }
    // Level 3 still shows the centre, name, description and confidence.
    EXPECT_EQ(w->TextZxX->text(), QStringLiteral("30.3321"));
    EXPECT_EQ(w->TextQuYu->text(), QStringLiteral("级3"));
    EXPECT_EQ(w->TextShuoMing->text(), QStringLiteral("隐藏值"));
    EXPECT_EQ(w->LabelJingDu->text(), QStringLiteral("信度：88.000"));
    EXPECT_EQ(w->TextA3->text(), QStringLiteral("已固化隐藏"));
    // Typing a name brings both buttons back and leaves the masked texts.
    SetBoxText(w->TextQuYu, QStringLiteral("级3x"));
    EXPECT_TRUE(w->Command计算保存->isVisible() && w->Command删除数据->isVisible());
    EXPECT_TRUE(w->OptionZB[1]->isEnabled());
    EXPECT_EQ(w->TextA3->text(), QStringLiteral("已固化隐藏"));
    EXPECT_TRUE(w->LabelJingDu->text().isEmpty());
}

TEST_F(WorkAreaWindowTest, ShowingANameWithoutARow)
{
    Open(3);
    SetListIndex(w->ComboLeft, 40);
    host->messages.clear();
    EXPECT_FALSE(w->ShowWorkArea(QStringLiteral("无此区")));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("你要读取的工作区转换参数不存在，数据库出错了！！！")});
    EXPECT_EQ(w->TextQuYu->text(), QStringLiteral("没有此条目！出错了！"));
    EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("0.000"));
    EXPECT_EQ(w->TextZxY->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(w->LabelJingDu->text(), QStringLiteral("信度：0.000"));
    EXPECT_TRUE(w->LabelID->text().isEmpty());
    EXPECT_EQ(w->ComboLeft->currentText(), QStringLiteral("00 度"));
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 3);
}

TEST_F(WorkAreaWindowTest, DeleteAsksAndLeavesTheDefaultName)
{
    AddRow(QStringLiteral("Area-D"), QStringLiteral("类型, ID"), QStringLiteral("4, '2026-05-01'"));
    AddRow(QStringLiteral("保留"), QStringLiteral("类型, 固化, ID"), QStringLiteral("4, 1, '2026-04-01'"));
    Open(4);
    const QString defaultName = QStringLiteral("某省某县某工作区西安80--中国WGS84转换");
    w->ComboQuYu->addItem(QStringLiteral("AREA-D")); // an entry that differs in letter case

    // An empty name.
    SetBoxText(w->TextQuYu, QStringLiteral("  "));
    host->messages.clear();
    w->Command删除数据->click();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("工区名称不能为空！！！")});
    EXPECT_EQ(w->TextQuYu->text(), defaultName);

    // No: the row stays, the name box takes the default name.
    ASSERT_TRUE(SetListText(w->ComboQuYu, QStringLiteral("Area-D")));
    host->answers = {MessageAnswer::No};
    w->Command删除数据->click();
    EXPECT_EQ(w->TextQuYu->text(), defaultName);
    EXPECT_TRUE(Stored(QStringLiteral("Area-D"), QStringLiteral("类型")).isValid());

    // Yes: the row goes, and only the list entry equal in every character.
    SetBoxText(w->TextQuYu, QStringLiteral("area-d"));
    host->answers = {MessageAnswer::Yes};
    w->Command删除数据->click();
    EXPECT_FALSE(Stored(QStringLiteral("Area-D"), QStringLiteral("类型")).isValid());
    EXPECT_TRUE(Items(w->ComboQuYu).contains(QStringLiteral("Area-D"))) << "differs in letter case from area-d";
    EXPECT_TRUE(Items(w->ComboQuYu).contains(QStringLiteral("AREA-D")));
    EXPECT_EQ(w->TextQuYu->text(), defaultName);
    EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("0.000"));

    SetBoxText(w->TextQuYu, QStringLiteral("Area-D"));
    host->answers = {MessageAnswer::Yes};
    w->Command删除数据->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据库中还没有当前记录！因此也无法删除此记录！"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("没有记录："));
    EXPECT_EQ(w->TextQuYu->text(), defaultName);

    // A protected row: the message, and the name stays.
    ASSERT_TRUE(SetListText(w->ComboQuYu, QStringLiteral("保留")));
    w->Command删除数据->setVisible(true); // the window hides it; the check holds without the button too
    w->Command删除数据->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("当前区域的记录已被软件管理员固化！普通用户无法删除此记录！"));
    EXPECT_EQ(w->TextQuYu->text(), QStringLiteral("保留"));
}

// Typed with a letter O for a zero, the right X once became 439177.000 as it
// was typed, and the button saved △X = −3952642.316 with "已经顺利完成数据保存工作！".
// Now every typo stays as typed, is named, and nothing is fitted or saved.
TEST_F(WorkAreaWindowTest, ATypoIsNamedKeptAsTypedAndNothingIsSaved)
{
    Open(0);
    const int rows = RowCount();
    // One point, the left side typed in full.
    TypeInto(w->PointBox(WpX1A), QStringLiteral("4391819.316"));
    TypeInto(w->PointBox(WpY1A), QStringLiteral("439177.000"));
    TypeInto(w->PointBox(WpH1A), QStringLiteral("23.441"));
    TypeInto(w->PointBox(WpY1B), QStringLiteral("439180.000"));
    TypeInto(w->PointBox(WpH1B), QStringLiteral("23.5"));
    EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("4391819.316"));
    EXPECT_EQ(w->PointBox(WpH1B)->text(), QStringLiteral("23.500"));

    const struct {
        WorkAreaParameter box;
        const char *typed, *line;
    } typos[] = {
        {WpX1B, "439177O.000", "右侧坐标点01 北X“439177O.000”不是一个数"},
        {WpH1B, "23.44l", "右侧坐标点01 高H“23.44l”不是一个数"},
        {WpX1B, "43918l9.316", "右侧坐标点01 北X“43918l9.316”不是一个数"},
        {WpX1B, "4 391 819.316", "右侧坐标点01 北X“4 391 819.316”中间有空格，不是一个数"},
        {WpY1B, "5620OO", "右侧坐标点01 东Y“5620OO”不是一个数"},
        {WpY1B, "-439180", "右侧坐标点01 东Y“-439180”不能为负数"},
        {WpX1B, "4391819.316e0", "右侧坐标点01 北X“4391819.316e0”不能写成指数形式"},
        {WpX1B, "43918193.16", "右侧坐标点01 北X“43918193.16”整数部分最多 7 位"},
        {WpX1B, "", "右侧坐标点01 北X没有输入数值"},
    };
    for (const auto& t : typos) {
        SCOPED_TRACE(t.typed);
        TypeInto(w->PointBox(WpX1B), QStringLiteral("4391770.000"));
        TypeInto(w->PointBox(WpY1B), QStringLiteral("439180.000"));
        TypeInto(w->PointBox(WpH1B), QStringLiteral("23.500"));
        TypeInto(w->PointBox(t.box), QString::fromUtf8(t.typed));
        EXPECT_EQ(w->PointBox(t.box)->text(), QString::fromUtf8(t.typed)) << "kept exactly as typed";
        const QStringList before = BoxTexts();
        const QString name = QStringLiteral("测区-") + QString::fromUtf8(t.typed);
        SetBoxText(w->TextQuYu, name);
        host->messages.clear();
        QTest::mouseClick(w->Command计算保存, Qt::LeftButton);
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n")
                                          + QString::fromUtf8(t.line)
                                          + QStringLiteral("\r\n\r\n请修改后再计算并保存。")});
        EXPECT_EQ(BoxTexts(), before) << "every box as the user left it";
        EXPECT_TRUE(w->LabelJingDu->text().isEmpty());
        EXPECT_EQ(RowCount(), rows) << "nothing saved";
        EXPECT_FALSE(Stored(name, QStringLiteral("A1")).isValid());
        EXPECT_EQ(w->TextQuYu->text(), name);
    }

    // The centre labels read the side-A boxes the same way.
    TypeInto(w->PointBox(WpY1A), QStringLiteral("43917７O"));
    EXPECT_EQ(w->PointBox(WpY1A)->text(), QStringLiteral("43917７O"));
    host->messages.clear();
    w->LabComLeft->onClick();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n"
                                                     "左侧坐标点01 东Y“43917７O”不是一个数\r\n\r\n请修改后再计算并保存。")});
    EXPECT_EQ(w->TextZxX->text(), QStringLiteral("0"));

    // Mended, the area is fitted and saved from the numbers as typed.
    TypeInto(w->PointBox(WpY1A), QStringLiteral("439177.000"));
    TypeInto(w->PointBox(WpX1B), QStringLiteral("4391770.000"));
    TypeInto(w->PointBox(WpY1B), QStringLiteral("439180.000"));
    TypeInto(w->PointBox(WpH1B), QStringLiteral("23.500"));
    SetBoxText(w->TextQuYu, QStringLiteral("测区-改正"));
    host->messages.clear();
    QTest::mouseClick(w->Command计算保存, Qt::LeftButton);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("已经顺利完成数据保存工作！")});
    EXPECT_EQ(RowCount(), rows + 1);
    EXPECT_DOUBLE_EQ(Stored(QStringLiteral("测区-改正"), QStringLiteral("A1")).toDouble(), 4391770 - 4391819.316);
    EXPECT_EQ(w->TextA1->text(), QStringLiteral("-49.316"));
    EXPECT_EQ(w->TextB1->text(), QStringLiteral("3.000"));
}

// Typing in the middle of a box keeps the caret where the user types; a number
// pasted whole keeps its digits (zeros in front are no digits of it), and a
// typo pasted whole keeps its zeros.
TEST_F(WorkAreaWindowTest, TypingAndPastingKeepTheCaretAndTheDigits)
{
    Open(0);
    QLineEdit* x = w->PointBox(WpX1A);
    TypeInto(x, QStringLiteral("439181.316"));
    EXPECT_EQ(x->text(), QStringLiteral("439181.316"));
    QTest::keyClick(x, Qt::Key_Home);
    QTest::keyClick(x, Qt::Key_Right);
    QTest::keyClick(x, Qt::Key_Right);
    QTest::keyClicks(x, QStringLiteral("9"));
    EXPECT_EQ(x->text(), QStringLiteral("4399181.316"));
    EXPECT_EQ(x->cursorPosition(), 3) << "the caret stays behind the typed digit";

    QLineEdit* y = w->PointBox(WpY1A);
    TypeInto(y, QStringLiteral("56"));
    EXPECT_EQ(y->text(), QStringLiteral("56.000"));
    EXPECT_EQ(y->cursorPosition(), 2);
    const struct {
        const char *pasted, *shown;
    } pastes[] = {
        {"500000.000", "500000.000"}, {"0656256.123", "0656256.123"}, {"5OOOOO.000", "5OOOOO.000"},
        {"00656256.123", "00656256.123"}, {"38656256.123", "38656256.123"}, {"0656256", "0656256.000"},
    };
    for (const auto& p : pastes) {
        TypeInto(y, QStringLiteral("56")); // "56.000", its zeros the mask's own
        PasteInto(y, QString::fromLatin1(p.pasted));
        EXPECT_EQ(y->text(), QString::fromLatin1(p.shown)) << p.pasted;
    }
}

// The mask's padding stands only until the text is replaced: after a paste
// over a padded number, a typo typed in front of the pasted text keeps all of
// it. With the padding of the typed "56" left standing, the paste's own
// ".000" was taken for it and dropped ("x500000").
TEST_F(WorkAreaWindowTest, APasteOverAPaddedNumberLeavesNoPaddingStanding)
{
    Open(0);
    QLineEdit* y = w->PointBox(WpY1A);
    TypeInto(y, QStringLiteral("56")); // "56.000", its ".000" the mask's own
    ASSERT_EQ(y->text(), QStringLiteral("56.000"));
    PasteInto(y, QStringLiteral("500000.000"));
    EXPECT_EQ(y->text(), QStringLiteral("500000.000"));
    QTest::keyClick(y, Qt::Key_Home);
    QTest::keyClick(y, 'x');
    EXPECT_EQ(y->text(), QStringLiteral("x500000.000")) << "the pasted text kept whole";

    // Padding the mask put behind a pasted number is its own, and goes with a typo.
    PasteInto(y, QStringLiteral("500000"));
    EXPECT_EQ(y->text(), QStringLiteral("500000.000"));
    QTest::keyClick(y, Qt::Key_Home);
    QTest::keyClick(y, 'x');
    EXPECT_EQ(y->text(), QStringLiteral("x500000"));
}

// Typed key by key, a number with a zero in front was scrambled: right Y
// "0439180" showed 4.391 and H "-00.5" showed -0.050, and the button saved
// △Y = −439172.609 and △H = −23.491 with "已经顺利完成数据保存工作！". Now the
// boxes keep the typed digits, padded to three decimals, and the area is
// fitted from the numbers typed.
TEST_F(WorkAreaWindowTest, NumbersTypedWithAZeroInFrontAreSavedAsTyped)
{
    Open(0);
    const int rows = RowCount();
    TypeInto(w->PointBox(WpX1A), QStringLiteral("4391819.316"));
    TypeInto(w->PointBox(WpY1A), QStringLiteral("439177.000"));
    TypeInto(w->PointBox(WpH1A), QStringLiteral("23.441"));
    TypeInto(w->PointBox(WpX1B), QStringLiteral("4391770.000"));
    TypeInto(w->PointBox(WpY1B), QStringLiteral("0439180"));
    TypeInto(w->PointBox(WpH1B), QStringLiteral("-00.5"));
    EXPECT_EQ(w->PointBox(WpY1B)->text(), QStringLiteral("0439180.000"));
    EXPECT_EQ(w->PointBox(WpY1B)->cursorPosition(), 7) << "the caret behind the last typed digit";
    EXPECT_EQ(w->PointBox(WpH1B)->text(), QStringLiteral("-00.500"));

    // A fourth decimal was cut without a word (saved as 4391819.316): it is
    // kept as typed and named, and nothing is saved.
    TypeInto(w->PointBox(WpX1A), QStringLiteral("4391819.3165"));
    EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("4391819.3165"));
    SetBoxText(w->TextQuYu, QStringLiteral("测区-前置零"));
    host->messages.clear();
    QTest::mouseClick(w->Command计算保存, Qt::LeftButton);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("下列坐标输入框中的数据有误，没有计算，也没有保存：\r\n"
                                                     "左侧坐标点01 北X“4391819.3165”小数部分最多 3 位"
                                                     "\r\n\r\n请修改后再计算并保存。")});
    EXPECT_EQ(RowCount(), rows);
    EXPECT_EQ(w->PointBox(WpX1A)->text(), QStringLiteral("4391819.3165"));

    TypeInto(w->PointBox(WpX1A), QStringLiteral("4391819.316"));
    host->messages.clear();
    QTest::mouseClick(w->Command计算保存, Qt::LeftButton);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("已经顺利完成数据保存工作！")});
    ASSERT_EQ(RowCount(), rows + 1);
    const QString name = QStringLiteral("测区-前置零");
    EXPECT_EQ(Stored(name, QStringLiteral("Y1B")).toDouble(), 439180.0);
    EXPECT_EQ(Stored(name, QStringLiteral("H1B")).toDouble(), -0.5);
    EXPECT_DOUBLE_EQ(Stored(name, QStringLiteral("B1")).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(Stored(name, QStringLiteral("ZZ")).toDouble(), -0.5 - 23.441);
    EXPECT_EQ(w->TextB1->text(), QStringLiteral("3.000"));
    EXPECT_EQ(w->PointBox(WpY1B)->text(), QStringLiteral("439180.000")) << "the stored row shown";
    EXPECT_EQ(w->PointBox(WpH1B)->text(), QStringLiteral("-0.500"));
}

// A look at the window refusing a letter O typed for a zero, on a real display:
//   QT_QPA_PLATFORM=xcb build/bin/tests_coordwin --gtest_also_run_disabled_tests
//       --gtest_filter=WorkAreaWindowTest.DISABLED_LookAtALetterO
TEST_F(WorkAreaWindowTest, DISABLED_LookAtALetterO)
{
    Open(0);
    TypeInto(w->PointBox(WpX1A), QStringLiteral("4391819.316"));
    TypeInto(w->PointBox(WpY1A), QStringLiteral("439177.000"));
    TypeInto(w->PointBox(WpH1A), QStringLiteral("23.441"));
    TypeInto(w->PointBox(WpX1B), QStringLiteral("439177O.000"));
    TypeInto(w->PointBox(WpY1B), QStringLiteral("439180.000"));
    TypeInto(w->PointBox(WpH1B), QStringLiteral("23.5"));
    SetBoxText(w->TextQuYu, QStringLiteral("测区-字母O"));
    host->messages.clear();
    QTest::mouseClick(w->Command计算保存, Qt::LeftButton);
    ASSERT_EQ(host->messages.size(), 1);
    auto* box = new QMessageBox(QMessageBox::NoIcon, host->messages[0].title, host->messages[0].text,
                                QMessageBox::Ok, w.get());
    QTimer::singleShot(300, box, [box] { box->open(); });
    w->exec();
}
