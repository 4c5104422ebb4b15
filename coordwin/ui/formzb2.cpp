#include "coordwin/ui/formzb2.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "coordwin/coordtables.h"
#include "coordwin/ui/coordform.h"
#include "coordwin/ui/coordgrids.h"
#include "coordwin/zonechange.h"
#include "geodesy/ellipsoid.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"

namespace qy {
namespace {

// The Chinese types 北京54, 西安80, 国家2000, 中国WGS84.
QStringList ChineseTypeNames()
{
    return ListedTypeNames().mid(0, TypeWGS + 1);
}

} // namespace

FormZB2::FormZB2(QWidget* parent) : QDialog(parent)
{
    BeginCoordWindow(this, "FormZB2", QStringLiteral("Qorv转换"), 9600, 7620);
    SetHelpContext(this, 32);
    build();
    wireHandlers();
    load();
}

QGroupBox* FormZB2::buildPointFrame(const char* name, const QString& title, int top, int n, QComboBox*& meridian,
                                    QLabel*& zoneLabel, QLabel*& yLabel, QLineEdit*& y, QLabel*& xLabel,
                                    QLineEdit*& x, QLabel*& meridianLabel)
{
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(QString::fromLatin1(name));
    PlaceTwips(frame, 120, top, 9360, 1620);
    const QByteArray suffix = QByteArray::number(n);
    const auto nameOf = [&suffix](const char* stem) { return QByteArray(stem) + suffix; };

    meridianLabel = AddLabel(frame, nameOf("Label").constData(), QStringLiteral("中央子午线经度："), 240, 360, 1740);
    meridianLabel->setToolTip(QStringLiteral("-１８０到 +１８０ ， 默认为１１７度"));
    meridian = AddMeridianList(frame, nameOf("Combo").constData(), 1980, 300, 1980);
    zoneLabel = AddLabel(frame, nameOf("LabCom").constData(), QString(), 4140, 360, 5100);
    zoneLabel->setToolTip(QStringLiteral("公里网{六度带、三度带、一点五度带}的<带号前缀>顺次排列"));
    yLabel = AddLabel(frame, nameOf("LabelY").constData(), QStringLiteral("公里网--东Y："), 240, 780, 1740);
    y = AddBox(frame, nameOf("TextY").constData(), 1980, 720, 2400, true, n == 2);
    xLabel = AddLabel(frame, nameOf("LabelX").constData(), QStringLiteral("公里网--北X："), 240, 1200, 1740);
    x = AddBox(frame, nameOf("TextX").constData(), 1980, 1140, 2400, true, n == 2);
    return frame;
}

void FormZB2::build()
{
    LabelName = AddLabel(this, "LabelName", QStringLiteral("单 点 坐 标 换 带"), 120, 120, 9360, 600);
    LabelName->setAlignment(Qt::AlignCenter);
    LabelName->setFont(SongTiFont(20, true));
    SetForeColour(LabelName, BgrColour(0x00C00000));

    Label04 = AddLabel(this, "Label04", QStringLiteral("默 认 坐 标 类 型 ："), 240, 900, 2280);
    ComboZB = AddList(this, "ComboZB", ChineseTypeNames(), 2520, 840, 1980);
    ComboZB->setToolTip(QStringLiteral("根据你选择的类型（参数），决定公里网坐标的输出，北京坐标系统和西安坐标系统等有参数差别。"));
    Label8 = AddLabel(this, "Label8", QStringLiteral("此页中横向公里网Ｙ值需省略带号"), 4800, 840, 4680, 270);
    Label9 = AddLabel(this, "Label9", QStringLiteral("换带后可将不同分带的点画于一张图"), 4800, 1110, 4680, 270);

    Frame1 = buildPointFrame("Frame1", QStringLiteral("原始公里网坐标"), 1500, 1, Combo1, LabCom1, LabelY1, TextY1,
                             LabelX1, TextX1, Label1);
    Frame2 = buildPointFrame("Frame2", QStringLiteral("输出公里网坐标"), 3240, 2, Combo2, LabCom2, LabelY2, TextY2,
                             LabelX2, TextX2, Label2);
    TextX1->setToolTip(QStringLiteral("有些特殊符号可自动转换为数字"));
    TextY1->setToolTip(QStringLiteral("不要输入坐标分带号！"));
    LabelY1->setToolTip(TextY1->toolTip());
    TextX1->setText(QStringLiteral("4016522.345"));
    TextY1->setText(QStringLiteral("656256.123"));

    Labok = AddLabel(this, "Labok", QStringLiteral("OK!"), 5400, 3960, 2400, 600);
    Labok->setFont(SongTiFont(20, true));
    SetForeColour(Labok, BgrColour(0x00008000));
    Labok->hide();
    LabelXinXi = AddLabel(this, "LabelXinXi", QStringLiteral("显示转换信息"), 120, 4980, 9360);
    SetForeColour(LabelXinXi, BgrColour(0x000000C0));
    LabelXinXi->hide();

    dcButton4 = new DcButton(QStringLiteral("执行 坐标换带计算"), this);
    dcButton4->setObjectName(QStringLiteral("dcButton4"));
    dcButton4->setToolTip(QStringLiteral("功能强大的坐标转换软件"));
    dcButton4->setFont(SongTiFont(10.5, true));
    dcButton4->setFaceColor(BgrColour(0x00C0FFC0));
    dcButton4->setTwipGeometry(120, 5340, 9360, 450);

    static const char* const lines[] = {
        "进行多点坐标换带的方法：  （请注意：相邻坐标带才可进行换带计算，远距离点无法完成换带）",
        "1、打开坐标转换主界面，点击公里网间转换；",
        "2、正确设置坐标类型及左右两侧中央子午线；",
        "3、左侧栏中逐行输入原始公里网坐标；",
        "4、点击底部左侧转换按钮，右侧显示转换成果。",
    };
    QLabel** labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7};
    for (int i = 0; i < 5; ++i)
        *labels[i] = AddLabel(this, QByteArray("Label").append(QByteArray::number(i + 3)).constData(),
                              QString::fromUtf8(lines[i]), 120, 5940 + 300 * i, 9360);
}

void FormZB2::wireHandlers()
{
    OnListClick(ComboZB, [this] { ComboZB_Click(); });
    OnListClick(Combo1, [this] {
        SourceMeridian = ShowChosenMeridian(Combo1, LabCom1, true);
        ClearResults();
    });
    OnListClick(Combo2, [this] {
        TargetMeridian = ShowChosenMeridian(Combo2, LabCom2, true);
        ClearResults();
    });
    AttachNumberBoxMask(TextX1, QString::fromLatin1(ZoneChangeXBox.pattern), ZoneChangeXBox.integerDigits,
                        [this] { ClearResults(); });
    AttachNumberBoxMask(TextY1, QString::fromLatin1(ZoneChangeYBox.pattern), ZoneChangeYBox.integerDigits,
                        [this] { ClearResults(); });
    connect(dcButton4, &QPushButton::clicked, this, [this] { ChangeZoneSinglePoint(); });
}

void FormZB2::load()
{
    SetListIndex(ComboZB, TypeXA);
    SetListIndex(Combo1, DefaultMeridianItem - 1); // "114度"
    SetListIndex(Combo2, DefaultMeridianItem);     // "117度 <6>"
    SetOutputFormats();
}

void FormZB2::ComboZB_Click()
{
    TypeCode = CoordinateTypeCode(ComboZB->currentIndex());
    SetEllipsoid(TypeCode);
    ClearResults();
}

void FormZB2::ClearResults()
{
    TextX2->clear();
    TextY2->clear();
    Labok->hide();
    LabelXinXi->hide();
}

void FormZB2::ChangeZoneSinglePoint()
{
    ClearResults();
    const ZoneChangeResult r = qy::ChangeZoneSinglePoint(
        {TypeCode, TextX1->text(), TextY1->text(), SourceMeridian, TargetMeridian, XFormat, YFormat});
    // The inputs as read; their mask applies as to any change.
    SetBoxText(TextX1, r.xText);
    SetBoxText(TextY1, r.yText);
    TextX2->setText(r.x2Text);
    TextY2->setText(r.y2Text);
    Labok->setVisible(r.ok);
    if (!r.message.isEmpty()) {
        LabelXinXi->setText(r.message);
        LabelXinXi->show();
    }
    if (r.focus == ZoneChangeResult::Focus::X)
        TextX1->setFocus();
    else if (r.focus == ZoneChangeResult::Focus::Y)
        TextY1->setFocus();
}

} // namespace qy
