#include "fieldtools/ui/distancewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

#include "core/engine.h"
#include "tools/columnarrays.h"
#include "fieldtools/listbearings.h"
#include "fieldtools/pointlist.h"
#include "fieldtools/ui/fieldwindow.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/printing.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"

namespace qy {

DistanceBearingWindow::DistanceBearingWindow(QWidget* parent) : QDialog(parent)
{
    BeginFieldWindow(this, QStringLiteral("距离与方位计算 --- 已经废弃"));
    SetHelpContext(this, 53);

    Label1 = PlaceLabel(this, QStringLiteral("计算两点间距离和方位 --- 已经废弃"), 120, 150, 5600, 360);
    Label1->setFont(SongTiFont(12, true));
    Check1 = new QCheckBox(QStringLiteral("公里网坐标 -- 米 -- （ X北，Y东，H高 ）"), this);
    Check1->setChecked(true);
    Check1->setEnabled(false);
    PlaceTwips(Check1, 6000, 150, 5400, 330);
    Label4 = PlaceLabel(this, QStringLiteral("水平上用真北为0度，垂直向用平为0度。"), 120, 600, 6000);

    Label5 = PlaceLabel(this, QStringLiteral("用点号"), 120, 1020, 700);
    Combo2 = new QComboBox(this);
    Combo2->addItem(QStringLiteral("0"));
    PlaceTwips(Combo2, 820, 975, 1600, 330);
    Label6 = PlaceLabel(this, QStringLiteral("作为原点计算其它点。"), 2520, 1020, 2400);
    Command1 = new QPushButton(QStringLiteral("进行计算"), this);
    PlaceTwips(Command1, 6000, 930, 1800, 420);
    Command2 = new QPushButton(QStringLiteral("打印屏幕"), this);
    Command2->setToolTip(QStringLiteral("安装打印机后才可执行打印功能"));
    PlaceTwips(Command2, 8000, 930, 1800, 420);

    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(FixedPitchFont(9));
    PlaceTwips(Text1, 120, 1830, 4680, 5760);
    SetCrLfText(Text1, QStringLiteral("A001,4395879.562,40400348.322,23.441\r\n"
                                      " Z02,4394582.954,40397385.291,19.838\r\n"
                                      " Z03,4394926.422,40397410.355,19.851\r\n"));

    Label7 = PlaceLabel(this, QStringLiteral("序号      平距(米)         水平角(度)        斜距(米)           仰俯角(度)"),
                        4920, 1530, 8160);
    Label7->setFont(FixedPitchFont(9));
    Text2 = new QPlainTextEdit(this);
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setFont(FixedPitchFont(9));
    PlaceTwips(Text2, 4920, 1830, 8160, 5760);
    // The column heads start where the table's text starts inside its box.
    Label7->setIndent(Text2->frameWidth() + int(Text2->document()->documentMargin()));
    setFixedSize(TwipsToPixels(13200), TwipsToPixels(7710));

    OnFocusMoves(Combo2, [this] { originListEntered(); }, {});
    OnClick(Check1, [this] { checkClicked(); });
    connect(Command1, &QPushButton::clicked, this, &DistanceBearingWindow::calculate);
    connect(Command2, &QPushButton::clicked, this, [this] { PrintWindowImage(this); });

    // Load.
    SetOutputFormats();
    Combo2->setCurrentIndex(0);
}

int DistanceBearingWindow::hasIds() const
{
    return Check1->isChecked() ? 1 : 0;
}

void DistanceBearingWindow::originListEntered()
{
    TidyPointList(CrLfText(Text1), hasIds());
    const QString remembered = Combo2->currentText();
    Combo2->clear();
    Combo2->addItem(QStringLiteral("0"));
    const std::vector<CalcValue>& ids = ColumnValues[0];
    for (size_t i = 1; i <= size_t(std::max(PointListRowCount, 0)) && i < ids.size(); ++i)
        Combo2->addItem(ColumnEntryText(ids[i]));
    // An ID no longer listed gives way to the origin "0".
    const int index = Combo2->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Combo2->setCurrentIndex(index >= 0 ? index : 0);
}

void DistanceBearingWindow::checkClicked()
{
    Check1->setText(Check1->isChecked() ? QStringLiteral("坐标数据为公里网--米") : QStringLiteral("坐标数据为经纬度"));
}

void DistanceBearingWindow::calculate()
{
    BusyPointer busy;
    ResetCalcState();
    EmptyZuoBiaoProcedure();
    SetCrLfText(Text1, TidyPointList(CrLfText(Text1), hasIds()));
    const PointListTable table = BuildPointListTable(Combo2->currentText());
    if (table.originId == QStringLiteral("0"))
        SetListText(Combo2, QStringLiteral("0"));
    SetCrLfText(Text2, table.text);
}

} // namespace qy
