#include "coordwin/ui/formzb3.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "coordwin/coordtables.h"
#include "coordwin/ui/coordgrids.h"
#include "coordwin/workareafit.h"
#include "geodesy/ellipsoid.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"

namespace qy {
namespace {

FormZB3* g_current = nullptr;

void PlaceAt(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

template <class Label = QLabel>
Label* AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                int height = 300)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setText(text);
    PlaceAt(l, left, top, width, height);
    return l;
}

QLineEdit* AddBox(QWidget* parent, const QString& name, int left, int top, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    PlaceAt(e, left, top, width, 330);
    return e;
}

const QColor kTitleColour = BgrColour(0x00C00000);
const QColor kNoticeColour = BgrColour(0x000000C0);

} // namespace

FormZB3::FormZB3(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    setObjectName(QStringLiteral("FormZB3"));
    setWindowTitle(QStringLiteral("平面坐标 -- 转换参数"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(15090), TwipsToPixels(10020));
    setFont(SongTiFont(9));
    SetHelpContext(this, 33);

    buildHeader();
    buildPointFrames();
    buildParameters();
    buildNameAndNotes();
    wireHandlers();
    load();
}

FormZB3::~FormZB3()
{
    if (g_current == this)
        g_current = nullptr;
}

FormZB3* FormZB3::current()
{
    return g_current;
}

// --- controls ----------------------------------------------------------------

void FormZB3::buildHeader()
{
    LabelBiaoTi = AddLabel(this, QStringLiteral("LabelBiaoTi"), QStringLiteral("根据已知点坐标计算工作区的转换参数"),
                           240, 150, 5760, 420);
    LabelBiaoTi->setFont(SongTiFont(15, true));
    SetForeColour(LabelBiaoTi, kTitleColour);

    ComboLeiXing = new QComboBox(this);
    ComboLeiXing->setObjectName(QStringLiteral("ComboLeiXing"));
    ComboLeiXing->addItems(DatumPairNames());
    ComboLeiXing->setEnabled(false);
    PlaceAt(ComboLeiXing, 6240, 165, 3300, 360);

    LabelID = AddLabel(this, QStringLiteral("LabelID"), QStringLiteral("ID"), 9780, 195, 2040);
    LabelID->setToolTip(QStringLiteral("修改数据的日期或附加信息"));
    LabelJingDu = AddLabel(this, QStringLiteral("LabelJingDu"), QStringLiteral("XD"), 11940, 195, 3000);
    LabelJingDu->setToolTip(QStringLiteral("原始数据的点位参考信度，正三角形最优为100，重叠点最差为0。"));

    LabelTiXing = AddLabel(this, QStringLiteral("LabelTiXing"),
                           QStringLiteral("基准坐标点的数据或转换参数可能涉及国家秘密；公里网Y值不要输入分带号。"), 240,
                           660, 14600);
    SetForeColour(LabelTiXing, kNoticeColour);

    static const char* const captions[] = {"", "已知一点坐标，计算三参数", "已知两点坐标，计算五参数 -- 中精度",
                                           "已知三点坐标，计算七参数 -- 高精度"};
    static const int lefts[] = {0, 240, 4200, 9300};
    static const int widths[] = {0, 3720, 4860, 5400};
    for (int k = 1; k <= 3; ++k) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[k]), this);
        o->setObjectName(QStringLiteral("OptionZB%1").arg(k));
        o->setFont(SongTiFont(10.5, true));
        PlaceAt(o, lefts[k], 1080, widths[k], 360);
        OptionZB[size_t(k)] = o;
    }
}

void FormZB3::buildPointFrames()
{
    const char* const sides = "AB";
    for (int side = 0; side < 2; ++side) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(side == 0 ? QStringLiteral("FrameA") : QStringLiteral("FrameB"));
        PlaceAt(frame, side == 0 ? 120 : 7590, 1560, 7380, 2760);
        (side == 0 ? FrameA : FrameB) = frame;
        for (int point = 0; point < 3; ++point) {
            const int top = 480 + 780 * point;
            // The three captions in a point size smaller, so that full coordinates fit their boxes.
            for (QLabel* l : {AddLabel(frame, QString(), QStringLiteral("坐标点0%1 -- 北X：").arg(point + 1), 90,
                                       top + 30, 1380),
                              AddLabel(frame, QString(), QStringLiteral("Y无带号(6位)东Y："), 2790, top + 30, 1470),
                              AddLabel(frame, QString(), QStringLiteral("-- 高H："), 5490, top + 30, 675)}) {
                QFont f = l->font();
                f.setPointSizeF(f.pointSizeF() - 1);
                l->setFont(f);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            AddLabel(frame, QString(), QStringLiteral("米"), 7110, top + 30, 240);
            static const int lefts[] = {1470, 4260, 6165};
            static const int widths[] = {1260, 1200, 930};
            static const char coords[] = "XYH";
            for (int c = 0; c < 3; ++c) {
                QLineEdit* box = AddBox(frame, QStringLiteral("Text%1%2%3").arg(QLatin1Char(coords[c])).arg(point + 1)
                                                   .arg(QLatin1Char(sides[side])),
                                        lefts[c], top, widths[c]);
                box->setToolTip(QStringLiteral("有些特殊符号可自动转换为数字"));
                const CoordNumberBox takes = ControlPointBox(c);
                // A typo stays as typed, for the compute-and-save button to name.
                AttachNumberBoxMask(box, QString::fromLatin1(takes.pattern), takes.integerDigits);
                PointBoxes[size_t(9 * side + 3 * point + c)] = box;
            }
        }
    }
    // The design texts ("0000000.000", "000000.000", "00.000") as the boxes
    // have always shown them: a zero with three decimals.
    for (int i = 0; i < 18; ++i)
        SetBoxText(PointBoxes[size_t(i)], QStringLiteral("0.000"));
}

void FormZB3::buildParameters()
{
    FrameC = new QGroupBox(QStringLiteral("计算的转换参数"), this);
    FrameC->setObjectName(QStringLiteral("FrameC"));
    PlaceAt(FrameC, 120, 4500, 7380, 2160);
    struct Param {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* unit;
        int left, top, width;
    };
    // Shifts and coefficients show up to 15 digits and an exponent: two wide columns.
    const Param params[] = {
        {&TextA1, "TextA1", "△X", "米", 90, 330, 2730},   {&TextB1, "TextB1", "△Y", "米", 3690, 330, 2730},
        {&TextZZ, "TextZZ", "△H", "米", 90, 780, 2730},   {&TextA2, "TextA2", "A2", "--", 90, 1230, 2730},
        {&TextA3, "TextA3", "A3", "--", 3690, 1230, 2730}, {&TextB2, "TextB2", "B2", "--", 90, 1680, 2730},
        {&TextB3, "TextB3", "B3", "--", 3690, 1680, 2730},
    };
    for (const Param& p : params) {
        AddLabel(FrameC, QString(), QString::fromUtf8(p.caption), p.left, p.top + 30, 420);
        QLineEdit* box = AddBox(FrameC, QString::fromLatin1(p.name), p.left + 450, p.top, p.width);
        box->setReadOnly(true);
        box->setText(QStringLiteral("00.000"));
        AddLabel(FrameC, QString(), QString::fromUtf8(p.unit), p.left + 480 + p.width, p.top + 30, 330);
        *p.box = box;
    }

    LabLeft = AddLabel(this, QStringLiteral("LabLeft"), QStringLiteral("默认中央子午线："), 7680, 4620, 1740);
    LabLeft->setToolTip(QStringLiteral("-１８０到 +１８０ ， 默认为１１７度"));
    ComboLeft = new QComboBox(this);
    ComboLeft->setObjectName(QStringLiteral("ComboLeft"));
    ComboLeft->addItems(MeridianItems());
    ComboLeft->setMaxVisibleItems(20);
    PlaceAt(ComboLeft, 9420, 4575, 1800, 360);
    LabComLeft = AddLabel<ClickLabel>(this, QStringLiteral("LabComLeft"), QStringLiteral("对应带号: 20  39  77  "),
                                      11340, 4620, 3660);
    LabComLeft->setToolTip(QStringLiteral("公里网：六度带、三度带、一点五度带 的<带号前缀>。"));
    LabLeft2 = AddLabel<ClickLabel>(this, QStringLiteral("LabLeft2"),
                                    QStringLiteral("在各类经纬度至公里网转换时的分带基准。"), 7680, 5130, 7260);

    LabelZxY = AddLabel(this, QStringLiteral("LabelZxY"), QStringLiteral("工区中心大致经度："), 7680, 5670, 1740);
    TextZxY = AddBox(this, QStringLiteral("TextZxY"), 9420, 5640, 2160);
    LabelZxY2 = AddLabel<ClickLabel>(this, QStringLiteral("LabelZxY2"), QStringLiteral("自动计算填入"), 11700, 5670,
                                     1500);
    LabelZxX = AddLabel(this, QStringLiteral("LabelZxX"), QStringLiteral("工区中心大致纬度："), 7680, 6210, 1740);
    TextZxX = AddBox(this, QStringLiteral("TextZxX"), 9420, 6180, 2160);
    LabelZxX2 = AddLabel<ClickLabel>(this, QStringLiteral("LabelZxX2"), QStringLiteral("自动计算填入"), 11700, 6210,
                                     1500);
    for (QLineEdit* centre : {TextZxY, TextZxX}) {
        centre->setReadOnly(true);
        centre->setEnabled(false);
        centre->setText(QStringLiteral("0"));
    }
}

void FormZB3::buildNameAndNotes()
{
    LabelName = AddLabel(this, QStringLiteral("LabelName"), QStringLiteral("工区名称"), 240, 7020, 900);
    ComboQuYu = new QComboBox(this);
    ComboQuYu->setObjectName(QStringLiteral("ComboQuYu"));
    ComboQuYu->setToolTip(QStringLiteral("根据你选择的工作区域，决定坐标转换参数。"));
    ComboQuYu->setMaxVisibleItems(20);
    PlaceAt(ComboQuYu, 1200, 6975, 5700, 360);
    // The name box covers the list's text; its drop-down button stays at the right end.
    TextQuYu = new QLineEdit(this);
    TextQuYu->setObjectName(QStringLiteral("TextQuYu"));
    TextQuYu->setToolTip(QStringLiteral("点击下拉菜单可提取数据库中已有的数据；修改文本框中工作区名称后点击"
                                        "[计算并保存该区数据]，可计算并保存新的区域记录。"));
    TextQuYu->setGeometry(ComboQuYu->x(), ComboQuYu->y(), ComboQuYu->width() - 22, ComboQuYu->height());
    TextQuYu->raise();
    SetTypingLimit(TextQuYu, 30);

    Command计算保存 = new QPushButton(QStringLiteral("计算并保存该区数据"), this);
    Command计算保存->setObjectName(QStringLiteral("Command计算保存"));
    PlaceAt(Command计算保存, 7680, 6930, 3300, 450);
    Command删除数据 = new QPushButton(QStringLiteral("删除该区的记录"), this);
    Command删除数据->setObjectName(QStringLiteral("Command删除数据"));
    PlaceAt(Command删除数据, 11400, 6930, 2700, 450);
    for (QPushButton* b : {Command计算保存, Command删除数据}) {
        b->setAutoDefault(false);
        b->setFont(SongTiFont(10.5, true));
    }

    LabelShuoMing = AddLabel(this, QStringLiteral("LabelShuoMing"), QStringLiteral("工区说明"), 240, 7650, 900);
    TextShuoMing = new QLineEdit(this);
    TextShuoMing->setObjectName(QStringLiteral("TextShuoMing"));
    PlaceAt(TextShuoMing, 1200, 7605, 13680, 360);
    TextShuoMing->setText(QStringLiteral("此处输入工区的说明文字，仅起提示作用。"));
    SetTypingLimit(TextShuoMing, 250);

    LabelBeiZhu1 = AddLabel(this, QStringLiteral("LabelBeiZhu1"),
                            QStringLiteral("点击下拉菜单可提取数据库中已有的数据；修改文本框中工作区名称后点击"
                                           "[计算并保存该区数据]，可计算并保存新的区域记录。"),
                            240, 8310, 14640, 540);
    LabelBeiZhu2 = AddLabel(this, QStringLiteral("LabelBeiZhu2"),
                            QStringLiteral("说明：通常在几十公里的范围内，使用一套坐标转换参数，误差可以达到厘米级或"
                                           "分米级。如果范围过大，可能引起较大误差。"),
                            240, 8970, 14640, 540);
    for (QLabel* l : {LabelBeiZhu1, LabelBeiZhu2})
        l->setWordWrap(true);
}

void FormZB3::wireHandlers()
{
    OnListClick(ComboLeiXing, [this] { ComboLeiXing_Click(); });
    OnListClick(ComboLeft, [this] { ComboLeft_Click(); });
    OnListClick(ComboQuYu, [this] { ShowWorkArea(ComboQuYu->currentText()); });
    for (int k = 1; k <= 3; ++k)
        OnClick(OptionZB[size_t(k)], [this, k] { OptionZB_Click(k); });
    for (ClickLabel* l : {LabComLeft, LabelZxX2, LabelZxY2, LabLeft2})
        l->onClick = [this] { FillWorkAreaCentre(); };
    OnTextChange(TextQuYu, [this] { TextQuYu_Change(); });
    connect(Command计算保存, &QPushButton::clicked, this, [this] { Command计算保存_Click(); });
    connect(Command删除数据, &QPushButton::clicked, this, [this] { Command删除数据_Click(); });
}

// --- load and the simple handlers ---------------------------------------------

void FormZB3::load()
{
    const short pair = CurrentWorkArea.DatumPairIndex;
    SetListIndex(ComboLeiXing, pair >= 0 && pair < DatumPairCount ? pair : 0);
    ListWorkAreas(CurrentWorkArea.DatumPairIndex);
    SetListIndex(ComboLeft, DefaultMeridianItem);
    SetOption(OptionZB[1], true);
    SetOutputFormats();
    SetBoxText(TextQuYu, WorkAreaDefaultName);
}

void FormZB3::ComboLeiXing_Click()
{
    const int pair = ComboLeiXing->currentIndex();
    CurrentWorkArea.DatumPairIndex = short(pair);
    const int known = pair >= 0 && pair < DatumPairCount ? pair : 0;
    SideATypeCode = CoordinateTypeCode(DatumPairSystems(known).systemA);
    SetEllipsoid(SideATypeCode);
    SetPairCaptions(pair);
    LabelJingDu->clear();
    LabelID->clear();
}

void FormZB3::SetPairCaptions(int pair)
{
    const DatumPair systems = DatumPairSystems(pair >= 0 && pair < DatumPairCount ? pair : 0);
    const QString nameA = CoordinateTypeName(systems.systemA);
    const QString nameB = CoordinateTypeName(systems.systemB);
    FrameA->setTitle(QStringLiteral("已知") + nameA + QStringLiteral("公里网坐标"));
    FrameB->setTitle(QStringLiteral("已知") + (systems.systemB == TypeDF ? QStringLiteral("地方特色") : nameB)
                     + QStringLiteral("公里网坐标"));
    WorkAreaDefaultName = QStringLiteral("某省某县某工作区") + nameA + QStringLiteral("--") + nameB + QStringLiteral("转换");
}

void FormZB3::ComboLeft_Click()
{
    LabComLeft->setText(ZoneCaption(MeridianOfItem(ComboLeft->currentText()), true));
}

void FormZB3::OptionZB_Click(int index)
{
    CurrentWorkArea.WorkAreaPointCount = short(index);
    SetPointCountInputs(index);
    LabelJingDu->clear();
    LabelID->clear();
}

void FormZB3::TextQuYu_Change()
{
    LabelJingDu->clear();
    LabelID->clear();
    ApplyFixedLevel(0);
}

int FormZB3::ChosenPointCount() const
{
    for (int k = 1; k <= 3; ++k)
        if (OptionZB[size_t(k)]->isChecked())
            return k;
    return 1;
}

void FormZB3::SetPointCountInputs(int count)
{
    CurrentWorkArea.WorkAreaPointCount = short(count);
    if (count < 1 || count > 3)
        return;
    const QString zero = QStringLiteral("0.000");
    for (int point = 2; point <= 3; ++point) {
        const bool used = point <= count;
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < 3; ++c) {
                const WorkAreaParameter at = WorkAreaParameter(WpX1A + 9 * side + 3 * (point - 1) + c);
                QLineEdit* box = PointBox(at);
                box->setEnabled(used);
                if (!used) {
                    SetBoxText(box, zero);
                    CurrentWorkArea.WorkAreaParameters[at] = 0;
                }
            }
    }
    for (QLineEdit* box : {TextA2, TextA3})
        box->setEnabled(count >= 2);
    for (QLineEdit* box : {TextB2, TextB3})
        box->setEnabled(count == 3);
    if (count < 2) {
        TextA2->setText(zero);
        TextA3->setText(zero);
    }
    if (count < 3) {
        TextB2->setText(zero);
        TextB3->setText(zero);
    }
}

bool FormZB3::ReadControlPoints(int count)
{
    std::array<QString, ControlPointReading::Boxes> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = PointBox(WorkAreaParameter(WpX1A + int(i)))->text();
    const ControlPointReading r = qy::ReadControlPoints(texts, count);
    if (!r.ok) {
        ShowMessage(r.refusal); // every box and the record keep what they held
        return false;
    }
    auto& p = CurrentWorkArea.WorkAreaParameters;
    const auto show = [&](const std::array<QString, ControlPointReading::Boxes>& shown, bool values) {
        for (size_t i = 0; i < shown.size(); ++i) {
            if (!r.read[i])
                continue;
            if (values)
                p[size_t(WpX1A) + i] = r.values[i];
            SetBoxText(PointBox(WorkAreaParameter(WpX1A + int(i))), shown[i]);
        }
    };
    show(r.echoed, false);
    if (r.exchanged)
        ShowMessage(ExchangeMessage);
    show(r.texts, true);
    return r.ok;
}

void FormZB3::FillWorkAreaCentre()
{
    const int count = ChosenPointCount();
    CurrentWorkArea.WorkAreaPointCount = short(count);
    std::array<QString, ControlPointReading::Boxes> texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = PointBox(WorkAreaParameter(WpX1A + int(i)))->text();
    const MeanPoint mean = ReadSideAMean(texts, count);
    if (!mean.refusal.isEmpty()) {
        ShowMessage(mean.refusal); // the centre boxes keep what they show
        return;
    }
    ShowAreaCentre(mean.x, mean.y);
}

PackedCentre FormZB3::ShowAreaCentre(double meanX, double meanY)
{
    const double meridian = MeridianOfItem(ComboLeft->currentText());
    const PackedCentre centre = WorkAreaCentre(SideATypeCode, meridian, meanX, meanY);
    TextZxX->setText(PackedCentreText(centre.latitude));
    TextZxY->setText(PackedCentreText(centre.longitude));
    return centre;
}

} // namespace qy
