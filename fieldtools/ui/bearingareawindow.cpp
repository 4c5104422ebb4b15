#include "fieldtools/ui/bearingareawindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/numbertext.h"
#include "fieldtools/bearings.h"
#include "fieldtools/blockarea.h"
#include "fieldtools/ui/blockpicture.h"
#include "fieldtools/ui/fieldwindow.h"
#include "grid/flexgrid.h"
#include "grid/text/gridtext.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"

namespace qy {

namespace {

const QString kSampleCorners = QStringLiteral(
    "*ID ,                Y ,           X ,     H , LX=0\r\n"
    "D01 , 00564644.780 , 4391780.085 , 23.441\r\n"
    "D02 , 00569036.220 , 4391842.427 , 19.838\r\n"
    "D03 , 00569084.252 , 4387099.482 , 23.851\r\n"
    "D04 , 00564700.256 , 4387088.140 , 35.956\r\n");

QLineEdit* BaseBox(QWidget* parent, int left, int top)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setAlignment(Qt::AlignCenter);
    PlaceTwips(box, left, top, 1500, 330);
    return box;
}

} // namespace

BearingAreaWindow::BearingAreaWindow(QWidget* parent) : QDialog(parent)
{
    BeginFieldWindow(this, QStringLiteral("方位与面积"));
    SetHelpContext(this, 51);

    LabelName = PlaceLabel(this, QStringLiteral("区块的方位与面积"), 120, 150, 2500, 360);
    LabelName->setFont(SongTiFont(12, true));
    Label7 = PlaceLabel(this, QStringLiteral("计算面积时，要求区块中的各边不能出现交叉，如有交叉将出错！"), 2760, 60, 9300);
    Label13 = PlaceLabel(this, QStringLiteral("输出角度使用60进制，例如 22.435178 代表 22°43′51.78″。"), 2760, 345, 9300);
    CheckID = new QCheckBox(QStringLiteral(" 输出带序号"), this);
    CheckID->setToolTip(QStringLiteral("输出成果是否带有序号一栏"));
    CheckID->setChecked(true);
    PlaceTwips(CheckID, 12600, 120, 2000, 330);

    FlexGrid1 = new FlexGrid(this);
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    PlaceTwips(FlexGrid1, 120, 720, 7620, 4290);

    Label9 = PlaceLabel(this, QStringLiteral("以"), 120, 5175, 300);
    ComboID = new QComboBox(this);
    ComboID->addItem(QStringLiteral("0"));
    ComboID->setCurrentIndex(-1);
    PlaceTwips(ComboID, 420, 5130, 1700, 330);
    Label8 = PlaceLabel(this, QStringLiteral("作基准点计算方位"), 2220, 5175, 2000);
    Label11 = PlaceLabel(this, QStringLiteral("基准点 X"), 120, 5610, 900);
    TextX = BaseBox(this, 1020, 5565);
    Label12 = PlaceLabel(this, QStringLiteral("基准点 Y"), 2640, 5610, 900);
    TextY = BaseBox(this, 3540, 5565);
    Label10 = PlaceLabel(this, QStringLiteral("基准点 H"), 5160, 5610, 900);
    TextZ = BaseBox(this, 6060, 5565);
    PlaceTwips(TextZ, 6060, 5565, 1680, 330);

    dcBut开始计算 = new DcButton(QStringLiteral(" 开 始 计 算  →  输 出 成 果"), this);
    dcBut开始计算->setTwipGeometry(120, 6015, 7620, 450);
    Text2 = new QPlainTextEdit(this);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(FixedPitchFont(9));
    Text2->setPlainText(QStringLiteral("Text2  显示方位等参数\n"));
    PlaceTwips(Text2, 120, 6585, 7620, 2115);

    auto figure = [this](const QString& text, int left, int width, const QString& tip) {
        QLabel* label = PlaceLabel(this, text, left, 780, width);
        label->setToolTip(tip);
        return label;
    };
    const QString cornersTip = QStringLiteral("顺序输入各点，别出现交叉");
    const QString hectaresTip = QStringLiteral("100米 * 100米 == 公顷，100公顷为 1 平方公里");
    const QString muTip = QStringLiteral("一亩地等于 666.66666667 平方米");
    Label2 = figure(QStringLiteral("---"), 7980, 900, cornersTip);
    Label1 = figure(QStringLiteral("个角点"), 8900, 600, cornersTip);
    Label4 = figure(QStringLiteral("---"), 9560, 2000, hectaresTip);
    Label3 = figure(QStringLiteral("公顷"), 11580, 480, hectaresTip);
    Label6 = figure(QStringLiteral("---"), 12120, 1980, muTip);
    Label5 = figure(QStringLiteral("亩地"), 14120, 520, muTip);
    for (QLabel* number : {Label2, Label4, Label6})
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    PictSC = new BlockPicture(this);
    PictSC->setObjectName(QStringLiteral("PictSC"));
    PlaceTwips(PictSC, 7980, 1110, 6660, 6660);
    dcBut打印 = new DcButton(QStringLiteral("精细打印图片"), this);
    dcBut打印->setTwipGeometry(10110, 8250, 2400, 450);
    dcBut打印->setEnabled(false);

    const GridNotes notes = AddGridNotes(this, 8880, 14520);
    LabelB1 = notes.first;
    LabelB2 = notes.second;
    setFixedSize(TwipsToPixels(14760), TwipsToPixels(9540));

    OnFocusMoves(FlexGrid1, [this] { gridEntered(); }, [this] { gridLeft(); });
    OnListClick(ComboID, [this] { baseChosen(); });
    OnClick(CheckID, [this] { idCheckClicked(); });
    connect(dcBut开始计算, &QPushButton::clicked, this, &BearingAreaWindow::run);
    connect(dcBut打印, &QPushButton::clicked, this, &BearingAreaWindow::print);

    // Load.
    SetOutputFormats();
    SetGridFormats();
    SetUpPointGrid(FlexGrid1);
    FlexGrid1->ZovGridFromText(kSampleCorners);
    FlexGrid1->setFocus();
}

QString BearingAreaWindow::readCornerPoints()
{
    // Rows that do not read are kept as typed: nothing is tidied or read.
    const PointRowsReading reading = ReadGridRows(FlexGrid1);
    if (reading.refusal.isEmpty())
        TidyReadGrid(FlexGrid1);
    m_corners = reading.points;
    return reading.refusal;
}

void BearingAreaWindow::gridEntered()
{
    for (QLabel* number : {Label2, Label4, Label6})
        number->setText(QStringLiteral("---"));
    SetCrLfText(Text2, QStringLiteral(" "));
    PictSC->clear();
    dcBut打印->setEnabled(false);
}

void BearingAreaWindow::gridLeft()
{
    readCornerPoints();
    ComboID->clear();
    ComboID->addItem(QStringLiteral("-自定义-"));
    for (const QString& id : m_corners.ids)
        ComboID->addItem(id);
    SetListIndex(ComboID, 0);
    FlexGrid1->ZovText1False();
}

void BearingAreaWindow::baseChosen()
{
    const int k = ComboID->currentIndex();
    const bool typed = k < 1 || k > m_corners.count();
    for (QLineEdit* box : {TextX, TextY, TextZ}) {
        box->setReadOnly(!typed);
        box->setEnabled(typed);
    }
    if (typed) {
        for (QLineEdit* box : {TextX, TextY, TextZ})
            SetBoxText(box, QStringLiteral("0"));
        return;
    }
    const size_t i = size_t(k - 1);
    SetBoxText(TextX, DefaultNumberText(CalcValue(m_corners.x[i])));
    SetBoxText(TextY, DefaultNumberText(CalcValue(m_corners.y[i])));
    SetBoxText(TextZ, DefaultNumberText(CalcValue(m_corners.h[i])));
}

void BearingAreaWindow::idCheckClicked()
{
    const bool on = CheckID->isChecked();
    CheckID->setText(on ? QStringLiteral(" 输出带序号") : QStringLiteral(" 不输出序号"));
    SetForeColour(CheckID, on ? BgrColour(0) : BgrColour(0xFF0000));
}

void BearingAreaWindow::run()
{
    BusyPointer busy;
    const PointRowsReading corners = ReadGridRows(FlexGrid1);
    const BasePointReading base = corners.refusal.isEmpty() ? ReadBasePoint({TextX->text(), TextY->text(), TextZ->text()})
                                                            : BasePointReading();
    QString refusal = !corners.refusal.isEmpty() ? corners.refusal : base.refusal;
    if (refusal.isEmpty())
        refusal = BasePointZoneRefusal(corners.points, base.value[1]);
    if (!refusal.isEmpty()) {
        // Every cell and box stays as the user left it; no results of an
        // earlier run stay beside them.
        m_corners = FieldPoints();
        gridEntered();
        ShowMessage(refusal, windowTitle());
        return;
    }
    TidyReadGrid(FlexGrid1);
    m_corners = corners.points;
    const BlockFigures figures = BlockFigureTexts(m_corners);
    Label2->setText(figures.count);
    Label4->setText(figures.hectares);
    Label6->setText(figures.mu);
    PictSC->drawBlock(m_corners, CheckID->isChecked());
    const QString table = BuildBearingTable(m_corners, base.value);
    if (m_corners.count() > 0) {
        SetBoxText(TextX, DefaultNumberText(CalcValue(base.value[0])));
        SetBoxText(TextY, DefaultNumberText(CalcValue(base.value[1])));
        SetBoxText(TextZ, DefaultNumberText(CalcValue(base.value[2])));
    }
    SetCrLfText(Text2, table);
    dcBut打印->setEnabled(m_corners.count() > 0);
    if (!figures.words.isEmpty())
        ShowMessage(figures.words, windowTitle());
}

void BearingAreaWindow::print()
{
    if (m_corners.count() < 1) {
        ShowMessage(QStringLiteral("没有打印数据！！！"));
        return;
    }
    BusyPointer busy;
    PrintBlock(m_corners, CheckID->isChecked(), Label4->text(), Label6->text());
}

} // namespace qy
