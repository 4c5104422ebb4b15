/*
 * Builds and runs the handheld-GPS window: controls are placed in twips, and ten input boxes are
 * collected into inputs_ in GpsBox order. ComboZB picks the grid coordinate type, which sets
 * TypeCode, the DA and DF note texts and the ellipsoid, while ComboLeft sets CentralMeridian. The
 * compute button reads the ten texts through ReadGpsInputs, then passes them to the free function
 * qy::ComputeGpsShift with TypeCode. It shows DX, DY and DZ, or a refusal that empties them.
 * Editing any input box also empties the three results. The constructor must build before wiring,
 * because the wiring reads inputs_.
 */
#include "coordwin/ui/formzb4.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "coordwin/coordtables.h"
#include "coordwin/ui/coordform.h"
#include "coordwin/ui/coordgrids.h"
#include "geodesy/ellipsoid.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"

namespace qy {
namespace {

const QString kSystemTip = QStringLiteral("依据你选择的坐标类型，决定参数差别。");
const QString kUnit = QStringLiteral("单位:(米) ");
const QString kMessageTitle = QStringLiteral("手持GPS参数设置");

} // namespace

// Build, wire and load run in this order. wireHandlers uses inputs_, which buildKnownFrame fills,
// and load then sets the initial list selections.
FormZB4::FormZB4(QWidget* parent) : QDialog(parent)
{
    BeginCoordWindow(this, "FormZB4", QStringLiteral("Qorv转换 --- 手持GPS参数设置"), 12000, 8580);
    SetHelpContext(this, 34);
    build();
    wireHandlers();
    load();
}

// --- controls ----------------------------------------------------------------

void FormZB4::build()
{
    LabelName = AddLabel(this, "LabelName", QStringLiteral("手持GPS参数设置 "), 120, 120, 3600, 540);
    LabelName->setFont(SongTiFont(18, true));
    SetForeColour(LabelName, BgrColour(0x00C00000));
    LabelSBZ = AddLabel(this, "LabelSBZ",
                        QStringLiteral("手持GPS(卫星定位系统)是特殊的野外定点工具，不同于能导航的手机。"), 3840, 300, 8040);

    LabLeft = AddLabel(this, "LabLeft", QStringLiteral("自由中央经线"), 120, 900, 1500);
    LabLeft->setToolTip(QStringLiteral("-１７７到 +１７７ ， 默认为１１７度"));
    LabComLeft = AddLabel(this, "LabComLeft", QString(), 3420, 900, 8460);
    LabComLeft->setToolTip(QStringLiteral("公里网：六度带、三度带、一点五度带 的<带号前缀>。"));
    // Whatever meridian this entry reports is stored directly as CentralMeridian.
    ComboLeft = AddMeridianEntry(this, "ComboLeft", 1620, 840, 1680, LabComLeft,
                                 [this](double meridian) { CentralMeridian = meridian; });

    ComboWGS = AddList(this, "ComboWGS", {QStringLiteral("国际WGS84")}, 120, 1320, 2400);
    ComboWGS->setToolTip(kSystemTip);
    // Item i of ComboZB names type TypeBJ + i, so the list index maps back to a type in order.
    QStringList systems;
    for (int t = TypeBJ; t <= TypeWGS; ++t)
        systems << CoordinateTypeName(t);
    ComboZB = AddList(this, "ComboZB", systems, 6060, 1320, 2400);
    ComboZB->setToolTip(kSystemTip);

    buildMeasuredFrame();
    buildKnownFrame();
    buildResultFrame();
    buildNotes();
}

void FormZB4::buildMeasuredFrame()
{
    Frame1 = new QGroupBox(QStringLiteral("实测经纬度坐标"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 120, 1800, 5820, 1680);

    AddLabel(Frame1, "LabelX1", QStringLiteral("纬度--北B："), 120, 390, 1260);
    // Latitude is entered in three boxes: degrees, minutes and seconds, as Label1 shows.
    TextA1 = AddBox(Frame1, "TextA1", 1380, 330, 660, true);
    TextA2 = AddBox(Frame1, "TextA2", 2100, 330, 480, true);
    TextA3 = AddBox(Frame1, "TextA3", 2640, 330, 1020, true);
    AddLabel(Frame1, "Label1", QStringLiteral("00 ° 00 ′00.00 ″"), 3720, 390, 2000);

    AddLabel(Frame1, "LabelY1", QStringLiteral("经度--东L："), 120, 810, 1260);
    TextA4 = AddBox(Frame1, "TextA4", 1380, 750, 660, true);
    TextA5 = AddBox(Frame1, "TextA5", 2100, 750, 480, true);
    TextA6 = AddBox(Frame1, "TextA6", 2640, 750, 1020, true);
    AddLabel(Frame1, "Label2", QStringLiteral("000 ° 00 ′00.00 ″"), 3720, 810, 2000);

    const QString heightTip =
        QStringLiteral("虽然高程测量值一般不同于已知值，但根据经验也应使用已知高程值，应忽略实测值。---按需调整吧！");
    QLabel* label3 = AddLabel(Frame1, "Label3", QStringLiteral("高程-- H："), 120, 1230, 1260);
    TextA7 = AddBox(Frame1, "TextA7", 1380, 1170, 1500, true);
    QLabel* label4 = AddLabel(Frame1, "Label4", QStringLiteral("应与右数相近 -- 单位:(米) "), 2940, 1230, 2820);
    // The same height advice is the tooltip of the label, the box and the unit text.
    for (QWidget* w : {static_cast<QWidget*>(label3), static_cast<QWidget*>(TextA7), static_cast<QWidget*>(label4)})
        w->setToolTip(heightTip);
}

void FormZB4::buildKnownFrame()
{
    Frame2 = new QGroupBox(QStringLiteral("已知公里网坐标"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, 6060, 1800, 5820, 1680);

    AddLabel(Frame2, "Label10", QStringLiteral("纬向--北X："), 120, 390, 1260);
    TextB1 = AddBox(Frame2, "TextB1", 1380, 330, 1620, true);
    AddLabel(Frame2, "Label7", QStringLiteral("0000 000.000 单位:(米) "), 3060, 390, 2700);
    QLabel* label9 = AddLabel(Frame2, "Label9", QStringLiteral("经向--东Y："), 120, 810, 1260);
    TextB2 = AddBox(Frame2, "TextB2", 1380, 750, 1620, true);
    QLabel* label8 = AddLabel(Frame2, "Label8", QStringLiteral("无带号 000 000.000 单位:(米) "), 3060, 810, 2700);
    // Known Y is typed without its zone prefix, as the Label8 pattern shows.
    for (QWidget* w : {static_cast<QWidget*>(label9), static_cast<QWidget*>(TextB2), static_cast<QWidget*>(label8)})
        w->setToolTip(QStringLiteral("前面不能输入坐标分带号"));
    AddLabel(Frame2, "Label6", QStringLiteral("高程-- H："), 120, 1230, 1260);
    TextB3 = AddBox(Frame2, "TextB3", 1380, 1170, 1620, true);
    AddLabel(Frame2, "Label5", QStringLiteral("左右应相近 -- 单位:(米) "), 3060, 1230, 2700);

    // This order is the GpsBox order. Indices 0–6 hold the measured latitude (d, m, s), longitude
    // (d, m, s) and height, and 7–9 hold the known X, Y and height. The mask rules and
    // ComputeGpsShift index the boxes by this order.
    inputs_ = {TextA1, TextA2, TextA3, TextA4, TextA5, TextA6, TextA7, TextB1, TextB2, TextB3};
}

void FormZB4::buildResultFrame()
{
    Frame3 = new QGroupBox(QStringLiteral("手持GPS差值参数"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    PlaceTwips(Frame3, 120, 3600, 5820, 1680);

    struct Row {
        const char* label;
        const char* caption;
        const char* box;
        QLineEdit** target;
    };
    // Each row names its label, caption, box and the member that receives the new box; the rows
    // sit 420 twips apart.
    const Row rows[] = {
        {"Label11", "纬向--DX", "TextC1", &TextC1},
        {"Label12", "经向--DY", "TextC2", &TextC2},
        {"Label15", "高程--DZ", "TextC3", &TextC3},
    };
    for (int i = 0; i < 3; ++i) {
        AddLabel(Frame3, rows[i].label, QString::fromUtf8(rows[i].caption), 120, 390 + 420 * i, 1260);
        *rows[i].target = AddBox(Frame3, rows[i].box, 1380, 330 + 420 * i, 1620, true, true);
        // Each result row gets an unnamed unit label.
        AddLabel(Frame3, "", kUnit, 3060, 390 + 420 * i, 1500);
    }
}

void FormZB4::buildNotes()
{
    // The first four notes are fixed. The last two stay empty until ComboZB_Click writes the DA
    // and DF texts.
    static const char* const fixed[] = {"中央经线Lo：E117度（按上改变）", "投影比例：+1", "东西偏差：500000",
                                        "南北偏差:0", "", ""};
    for (int i = 0; i < 6; ++i) {
        // Object names run LabelE1 to LabelE6.
        QLabel* l = AddLabel(this, QByteArray("LabelE").append(QByteArray::number(i + 1)).constData(),
                             QString::fromUtf8(fixed[i]), 6180, 3660 + 270 * i, 5700, 270);
        LabelE[size_t(i)] = l;
    }
    LabelE[0]->setToolTip(QStringLiteral("需根据你所在的经度位置进行修改，例如：111、114、117、120、123等"));
    for (int i = 1; i <= 3; ++i)
        LabelE[size_t(i)]->setToolTip(QStringLiteral("此参数在中国各坐标系下，基本固定。"));
    for (int i = 4; i <= 5; ++i)
        LabelE[size_t(i)]->setToolTip(QStringLiteral("在北京54、西安80、国家2000坐标系有各自对应的固定参数"));

    dcButton4 = new DcButton(QStringLiteral("处理现有数据  ----  计算手持GPS的几个参数"), this);
    dcButton4->setObjectName(QStringLiteral("dcButton4"));
    dcButton4->setToolTip(QStringLiteral("请注意：在计算之前，需要设置公里网的坐标类型。"));
    dcButton4->setFont(SongTiFont(10.5, true));
    dcButton4->setFaceColor(BgrColour(0x00C0FFC0));
    dcButton4->setTwipGeometry(120, 5400, 7800, 450);
    dcButton帮助 = new DcButton(QStringLiteral("软件的相关帮助"), this);
    dcButton帮助->setObjectName(QStringLiteral("dcButton帮助"));
    dcButton帮助->setToolTip(QStringLiteral("功能超强的坐标转换软件"));
    dcButton帮助->setFont(SongTiFont(10.5));
    dcButton帮助->setFaceColor(BgrColour(0x0080C0FF));
    dcButton帮助->setTwipGeometry(8040, 5400, 3840, 450);

    static const char* const names[] = {"LabelD01", "LabelD02", "LabelD03", "LabelD04",
                                        "LabelD05", "Label17",  "Label18",  "Label19"};
    // The lines pair with names by index. The eighth line, the note on how large DX, DY and DZ
    // should be, is coloured separately.
    static const char* const lines[] = {
        "一、收集工作区附近的一个已知公里网坐标点数据。如果收集不到，可在大比例尺地形图上量取一个特征点的坐标数据。",
        "二、实地找到此已知点，用手持机多次测量该点的WGS经纬度坐标(ddd°mm′ss.sss″)，求取该点的WGS经纬度平均值。",
        "三、将已知点的公里网数据和WGS经纬度数据，输入本软件，选合适的中央经线及坐标类型，计算手持GPS的几个参数。",
        "四、在手持GPS上选择用户网格（User -- User UTM Grid），将以上九个参数，输入手持GPS的对应位置，并保存参数。",
        "五、实测已知点的公里网坐标，校验参数误差。如误差偏大，试着输入三个参数的负值或微调三个参数值后再校验。",
        "①:某地--北京54系手持GPS参数示例：DX=-5.7；  DY=-119.8；DZ=-44.3；DA=-108.0；DF=0.00000048；Lo=E117°",
        "②:某地--西安80系手持GPS参数示例：DX=-105.1；DY=-57.2； DZ=-3.6； DA=-3.0；  DF=0.00000000；Lo=E117°",
        "说明：DX DY DZ 三个参数一般在几百以内，如太大了，可能原始数据有误或中央经线Lo设置有误。",
    };
    for (int i = 0; i < 8; ++i)
        StaticLines[size_t(i)] = AddLabel(this, names[i], QString::fromUtf8(lines[i]), 120, 6000 + 300 * i, 11760);
    SetForeColour(StaticLines[7], BgrColour(0x000000C0));
}

void FormZB4::wireHandlers()
{
    OnListClick(ComboZB, [this] { ComboZB_Click(); });
    // ComboWGS has one item, so its click does nothing.
    OnListClick(ComboWGS, [] {}); // the measured point is always WGS84
    // Choosing a meridian updates LabComLeft and stores the value the helper returns.
    OnListClick(ComboLeft, [this] { CentralMeridian = ShowChosenMeridian(ComboLeft, LabComLeft, true); });
    // Each box gets the pattern and integer-digit limit of its GpsBox rule, and its callback
    // empties the three results.
    for (int box = 0; box < GpsBoxCount; ++box) {
        QLineEdit* e = inputs_[size_t(box)];
        const GpsBoxRule& rule = GpsBoxRuleOf(box);
        // A number beyond the box's limits stays as typed; the computation names it.
        AttachNumberBoxMask(e, QString::fromLatin1(rule.pattern), rule.integerDigits, [this] { ClearResults(); });
    }
    // The button calls the member ComputeGpsShift. That member reaches the free function through
    // qy:: qualification.
    connect(dcButton4, &QPushButton::clicked, this, [this] { ComputeGpsShift(); });
    connect(dcButton帮助, &QPushButton::clicked, this, [] { ShowHelpFile(); });
}

void FormZB4::load()
{
    SetListIndex(ComboWGS, 0);
    SetListIndex(ComboZB, 0);
    // ComboWGS and ComboZB start at their first items, and the meridian list starts at
    // DefaultMeridianItem.
    SetListIndex(ComboLeft, DefaultMeridianItem);
    SetOutputFormats();
}

// --- handlers ----------------------------------------------------------------

void FormZB4::ComboZB_Click()
{
    // Maps the list index to a type code and its DA and DF texts, then sets the ellipsoid from the
    // code.
    const GpsSystem system = GpsSystemOf(ComboZB->currentIndex());
    TypeCode = system.code;
    LabelE[4]->setText(system.da);
    LabelE[5]->setText(system.df);
    SetEllipsoid(TypeCode);
}

void FormZB4::ClearResults()
{
    TextC1->clear();
    TextC2->clear();
    TextC3->clear();
}

// There are two refusal stages, reading and computing. Either one empties the results and shows
// its message under kMessageTitle.
void FormZB4::ComputeGpsShift()
{
    GpsBoxTexts texts;
    for (int box = 0; box < GpsBoxCount; ++box)
        texts[size_t(box)] = inputs_[size_t(box)]->text();
    const GpsInputs in = ReadGpsInputs(texts, ComboLeft->currentText());
    if (!in.refusal.isEmpty()) {
        ClearResults();
        ShowMessage(in.refusal, kMessageTitle);
        return;
    }
    // Once the inputs are accepted, the boxes are rewritten with the texts as read, and the
    // members keep the values for later use.
    CentralMeridian = in.meridian;
    for (int box = 0; box < GpsBoxCount; ++box)
        SetBoxText(inputs_[size_t(box)], in.texts[size_t(box)]);
    MeasuredLat = in.measuredLat;
    MeasuredLon = in.measuredLon;
    MeasuredHeight = in.measuredHeight;
    KnownX = in.knownX;
    KnownY = in.knownY;
    KnownHeight = in.knownHeight;

    // Without qy::, the name would resolve to this member function.
    const GpsShift shift = qy::ComputeGpsShift(TypeCode, in);
    if (!shift.refusal.isEmpty()) {
        ClearResults();
        ShowMessage(shift.refusal, kMessageTitle);
        return;
    }
    TextC1->setText(shift.dx);
    TextC2->setText(shift.dy);
    TextC3->setText(shift.dz);
}

} // namespace qy
