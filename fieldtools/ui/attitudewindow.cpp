#include "fieldtools/ui/attitudewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "fieldtools/attitudereport.h"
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

const QString kSamplePoints = QStringLiteral(
    "*ID ,      X ,           Y ,     H , LX=0\r\n"
    "D01 , 4395879.562, 40400348.322, 23.441\r\n"
    "D02 , 4394571.954, 40398379.291, 17.838\r\n"
    "D03 , 4394936.422, 40397510.355, 19.851\r\n"
    "D04 , 4395936.533, 40497520.366, 49.653\r\n");

} // namespace

AttitudeWindow::AttitudeWindow(QWidget* parent) : QDialog(parent)
{
    BeginFieldWindow(this, QStringLiteral("面体的产状"));
    SetHelpContext(this, 52);

    Label1 = PlaceLabel(this, QStringLiteral("用三点坐标求面体的产状"), 120, 150, 4500, 360);
    Label1->setFont(SongTiFont(12, true));
    Label7 = PlaceLabel(this, QStringLiteral("左侧输入坐标数据，右侧显示面体的产状"), 7980, 240, 6660);

    FlexGrid1 = new FlexGrid(this);
    FlexGrid1->setObjectName(QStringLiteral("FlexGrid1"));
    PlaceTwips(FlexGrid1, 120, 600, 7620, 5700);

    Text2 = new QPlainTextEdit(this);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(FixedPitchFont(9));
    PlaceTwips(Text2, 7980, 600, 6660, 6735);

    Label9 = PlaceLabel(this, QStringLiteral("从"), 120, 6465, 300);
    ComboID = new QComboBox(this);
    ComboID->addItem(QStringLiteral("0"));
    ComboID->setCurrentIndex(-1);
    SetForeColour(ComboID, BgrColour(0xFF0000));
    PlaceTwips(ComboID, 420, 6420, 1700, 330);
    Label8 = PlaceLabel(this, QStringLiteral("向下选择三个点，用来计算面体的产状。"), 2220, 6465, 5520);

    dcBut开始计算 = new DcButton(QStringLiteral(" 开 始 计 算  →  输 出 成 果"), this);
    dcBut开始计算->setTwipGeometry(120, 6885, 7620, 450);

    const GridNotes notes = AddGridNotes(this, 7500, 14520);
    LabelB1 = notes.first;
    LabelB2 = notes.second;
    setFixedSize(TwipsToPixels(14760), TwipsToPixels(8190));

    OnFocusMoves(FlexGrid1, [this] { gridEntered(); }, [this] { gridLeft(); });
    OnListClick(ComboID, [] {}); // the run button reads the chosen entry
    connect(dcBut开始计算, &QPushButton::clicked, this, &AttitudeWindow::run);

    // Load.
    SetOutputFormats();
    SetGridFormats();
    SetUpPointGrid(FlexGrid1);
    FlexGrid1->setZovGridRowS(13);
    FlexGrid1->ZovGridFromText(kSamplePoints);
    FlexGrid1->setFocus();
}

void AttitudeWindow::gridEntered()
{
    SetCrLfText(Text2, QStringLiteral(" "));
    ComboID->clear();
}

void AttitudeWindow::gridLeft()
{
    // Rows that do not read are kept as typed: nothing is tidied or listed;
    // the run names them.
    const PointRowsReading reading = ReadGridRows(FlexGrid1);
    if (reading.refusal.isEmpty())
        TidyReadGrid(FlexGrid1);
    m_points = reading.points;
    ComboID->clear();
    for (const QString& id : m_points.ids)
        ComboID->addItem(id);
    if (ComboID->count() > 0)
        SetListIndex(ComboID, 0);
    FlexGrid1->ZovText1False();
}

void AttitudeWindow::run()
{
    BusyPointer busy;
    const PointRowsReading reading = ReadGridRows(FlexGrid1);
    if (!reading.refusal.isEmpty()) {
        m_points = FieldPoints();
        ComboID->clear();
        SetCrLfText(Text2, QStringLiteral(" "));
        ShowMessage(reading.refusal, windowTitle());
        return;
    }
    TidyReadGrid(FlexGrid1);
    m_points = reading.points;
    // The list holds the points read when the grid lost the focus, which are
    // these; while the grid keeps the focus no point is chosen: the first begins.
    int first = ComboID->currentIndex();
    if (first < 0 || first >= m_points.count())
        first = 0;
    SetCrLfText(Text2, AttitudeReport(m_points, first));
}

} // namespace qy
