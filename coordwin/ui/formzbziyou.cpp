#include "coordwin/ui/formzbziyou.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "coordwin/coordtables.h"
#include "coordwin/freemeridian.h"
#include "coordwin/ui/coordform.h"
#include "coordwin/ui/coordgrids.h"
#include "coordwin/ui/formzbgrid.h"
#include "geodesy/ellipsoid.h"
#include "grid/flexgrid.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"

namespace qy {
namespace {

const QColor kChosenOption = BgrColour(0x000000C0);
const QColor kOtherOption = BgrColour(0x00C0C000);

} // namespace

FormZbZiYou::FormZbZiYou(QWidget* parent) : QDialog(parent)
{
    BeginCoordWindow(this, "FormZbZiYou",
                     QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、面积计算、"
                                    "手持GPS设置、进制变换、数理统计等万用工具"),
                     15240, 8880);
    SetHelpContext(this, 31);
    buildTop();
    buildSettings();
    buildGrids();
    wireHandlers();
    load();
}

// --- controls ----------------------------------------------------------------

void FormZbZiYou::buildTop()
{
    LabelName = new ClickLabel(this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    LabelName->setText(QStringLiteral("Qorv转换"));
    LabelName->setFont(SongTiFont(26, true));
    SetForeColour(LabelName, kChosenOption);
    PlaceTwips(LabelName, 120, 60, 2580, 660);

    Label6 = AddLabel(this, "Label6", QStringLiteral("之"), 2760, 300, 420, 420);
    Label6->setFont(SongTiFont(14));
    Label5 = AddLabel(this, "Label5", QStringLiteral("自由变换"), 3180, 150, 2400, 600);
    Label5->setFont(SongTiFont(20, true));
    SetForeColour(Label5, BgrColour(0x00C00000));

    LabelVersion = new ClickLabel(this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelVersion->setText(QStringLiteral("可键盘修改南北偏移和中央子午线值，忽略带号"));
    PlaceTwips(LabelVersion, 120, 780, 5400, 300);

    dcButton2 = new DcButton(QStringLiteral("常规转换"), this);
    dcButton2->setObjectName(QStringLiteral("dcButton2"));
    dcButton2->setFont(SongTiFont(10.5));
    dcButton2->setFaceColor(BgrColour(0x0080C0FF));
    dcButton2->setTwipGeometry(12960, 120, 2160, 420);
}

void FormZbZiYou::buildSettings()
{
    Label04 = AddLabel(this, "Label04", QStringLiteral("坐标类型"), 5760, 180, 1200);
    Combo4 = AddList(this, "Combo4", ListedTypeNames(), 6960, 120, 1980);
    Combo4->setToolTip(QStringLiteral("根据你选择的类型（参数），决定公里网坐标的输出，北京坐标系统和西安坐标系统等有参数差别。"));

    const QString offsetTip = QStringLiteral("不太懂时，就别修改了，采用默认值为好！");
    Label8 = AddLabel(this, "Label8", QStringLiteral("南北偏移量(米）"), 9180, 180, 1680);
    Label8->setToolTip(offsetTip);
    TextNsX = AddBox(this, "TextNsX", 10860, 120, 1800, false);
    TextNsX->setAlignment(Qt::AlignCenter);
    TextNsX->setToolTip(offsetTip);
    TextNsX->setText(QStringLiteral("0"));

    LabLeft = AddLabel(this, "LabLeft", QStringLiteral("自由中央子午线"), 5760, 660, 1500);
    LabLeft->setToolTip(QStringLiteral("-１７７到 +１７７ ， 默认为１１７度"));
    LabComLeft = AddLabel(this, "LabComLeft", QString(), 9180, 660, 5940);
    LabComLeft->setToolTip(QStringLiteral("公里网：六度带、三度带、一点五度带 的<带号前缀>。"));
    ComboLeft = AddMeridianEntry(this, "ComboLeft", 7260, 600, 1680, LabComLeft,
                                 [this](double meridian) { CentralMeridian = meridian; });

    static const char* const captions[] = {"经纬度 --> 公里网", "公里网 --> 经纬度"};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), this);
        o->setObjectName(QStringLiteral("OptionA%1").arg(i));
        o->setFont(SongTiFont(10.5, true));
        PlaceTwips(o, 120, 1200 + 360 * i, 3960, 330);
        OptionA[size_t(i)] = o;
    }
    OptionA[0]->setChecked(true);

    ComboFenDai = AddList(this, "ComboFenDai", ZoneWidthItems(), 5760, 1140, 2520);
    ComboFenDai->setEnabled(false); // display only: this window projects on the meridian itself
    LabelAA33 = AddLabel(this, "LabelAA33", QString(), 5760, 1620, 9360);
}

void FormZbZiYou::buildGrids()
{
    FlexGrid1 = AddPointGrid(this, "FlexGrid1", 0, 2040);
    FlexGrid2 = AddPointGrid(this, "FlexGrid2", 7620, 2040);
    FlexGrid2->setZovTiQuYes(false);

    dcButJWD = new DcButton(this);
    dcButJWD->setObjectName(QStringLiteral("dcButJWD"));
    dcButJWD->setFont(SongTiFont(10.5, true));
    dcButJWD->setFaceColor(BgrColour(0x00C0FFC0));
    dcButJWD->setTwipGeometry(120, 6930, 15000, 450);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    PlaceTwips(Line1, 120, 7440, 15000, 60);

    QLabel** notes[] = {&LabelA1, &Label1, &Label2, &Label3};
    static const char* const names[] = {"LabelA1", "Label1", "Label2", "Label3"};
    for (int i = 0; i < 4; ++i)
        *notes[i] = AddLabel(this, names[i], CoordNoteLines().at(i), 120, 7560 + 300 * i, 15000);
}

void FormZbZiYou::wireHandlers()
{
    OnListClick(Combo4, [this] { Combo4_Click(); });
    OnListClick(ComboLeft, [this] { ComboLeft_Click(); });
    for (int i = 0; i < 2; ++i)
        OnClick(OptionA[size_t(i)], [this, i] { OptionA_Click(i); });
    connect(FlexGrid1, &FlexGrid::ZovEventXing, this, [this] { FollowLeftGridForm(); });
    connect(FlexGrid1, &FlexGrid::ZovEventLei, this, [this] { FollowLeftGridSystem(); });
    connect(dcButJWD, &QPushButton::clicked, this, [this] { Convert(); });
    connect(dcButton2, &QPushButton::clicked, this, [this] { ReplaceWindow(this, WindowId::GridCoordinates); });
    LabelName->onClick = [] { OpenWithShell(HomePageUrl); };
    LabelVersion->onClick = [] { OpenWithShell(HomePageUrl); };
}

// --- load --------------------------------------------------------------------

void FormZbZiYou::load()
{
    InitCoordTypeTables(CoordinateTypeCodes, CoordinateTypeNames);
    SetListIndex(ComboFenDai, 0);
    SetOutputFormats();
    SetGridFormats();
    FlexGrid1->setZovTextYes(true);
    FlexGrid2->setZovTextYes(true);
    SetListIndex(Combo4, 0);
    SetListIndex(ComboLeft, DefaultMeridianItem);
    FlexGrid1->setZovZbXing(1); // the left grid's form sets the direction
    FlexGrid1->setZovGridRowS(11);
    FlexGrid2->setZovGridRowS(11);
    FlexGrid1->ZovGridFromText(FormZbGrid::SampleText);
}

// --- handlers ----------------------------------------------------------------

void FormZbZiYou::Combo4_Click()
{
    const int t = Combo4->currentIndex();
    if (t < 0 || t >= ListedTypeCount)
        return;
    TypeIndex = short(t);
    ChineseType = ChineseTypeOf(t);
    SetEllipsoid(CoordinateTypeCodes.at(t));
    SetBoxText(TextNsX, DoubleToText(FalseNorthing));
    ComboLeft_Click(); // the zone numbers follow the numbering of the type
    const QString name = CoordinateTypeNames.at(t);
    if (FlexGrid1->ZovZbDaLei() != name)
        FlexGrid1->setZovZbDaLei(name);
    if (FlexGrid2->ZovZbDaLei() != name)
        FlexGrid2->setZovZbDaLei(name);
}

void FormZbZiYou::ComboLeft_Click()
{
    CentralMeridian = ShowChosenMeridian(ComboLeft, LabComLeft, ChineseType == -1);
}

void FormZbZiYou::OptionA_Click(int i)
{
    if (i != 0 && i != 1)
        return;
    SetForeColour(OptionA[0], i == 0 ? kChosenOption : kOtherOption);
    SetForeColour(OptionA[1], i == 1 ? kChosenOption : kOtherOption);
    // The grid that holds latitude/longitude keeps its form list; the other
    // holds plane grid coordinates. The left grid's change runs
    // FollowLeftGridForm, which comes back here with the same direction.
    const auto setForm = [](FlexGrid* g, bool latLong) {
        g->setZovZbXingYes(latLong);
        if (latLong && g->ZovZbXing() == 0)
            g->setZovZbXing(1);
        else if (!latLong && g->ZovZbXing() != 0)
            g->setZovZbXing(0);
    };
    setForm(FlexGrid1, i == 0);
    setForm(FlexGrid2, i == 1);
    if (i == 0) {
        LabelAA33->setText(QStringLiteral("左表输入 °′\" : 请使用 (F5) (F6) (F7) (F8) 按键"));
        dcButJWD->setCaption(QStringLiteral("左 侧 输 入 经 纬 度 坐 标  ======>  右 侧 转 换 为 公 里 网 坐 标"));
    } else {
        LabelAA33->setText(QStringLiteral("请在左表中输入公里网坐标，要求以米为单位。"));
        dcButJWD->setCaption(QStringLiteral("左 侧 输 入 公 里 网 坐 标  ======>  右 侧 转 换 为 经 纬 度 坐 标"));
    }
}

int FormZbZiYou::Direction() const
{
    return OptionA[1]->isChecked() ? 1 : 0;
}

void FormZbZiYou::FollowLeftGridForm()
{
    // Plane grid coordinates on the left are converted to latitude/longitude.
    SetOption(OptionA[FlexGrid1->ZovZbXing() < 1 ? 1 : 0], true);
}

void FormZbZiYou::FollowLeftGridSystem()
{
    const QString name = FlexGrid1->ZovZbDaLei();
    if (name == CoordinateTypeNames.value(TypeIndex))
        return;
    const int t = ListedTypeOfName(name);
    if (t >= 0) {
        SetListIndex(Combo4, t); // the type choice runs also when t is chosen already
        return;
    }
    ShowMessage(QStringLiteral("左侧网格中的坐标系统，与顶部设置的坐标参数不同，\r\n\r\n顶部参数优先于下部的参数，请检查并修改！"),
                QStringLiteral("请关注坐标类型"));
}

void FormZbZiYou::Convert()
{
    // The boxes first: a box that does not read is named, kept as typed, and
    // nothing is converted.
    const FreeMeridianBoxes boxes = ReadFreeMeridianBoxes(TextNsX->text(), ComboLeft->currentText());
    if (!boxes.refusal.isEmpty()) {
        ShowMessage(boxes.refusal);
        return;
    }
    CentralMeridian = boxes.meridian;
    BusyPointer busy;
    FlexGrid1->ZovText1False();
    FlexGrid2->ZovText1False();
    FlexGrid2->ZovGridClear();
    const QString name = CoordinateTypeNames.at(TypeIndex);
    FlexGrid1->setZovZbDaLei(name);
    FlexGrid2->setZovZbDaLei(name);
    // The left grid's rows, its text view taken in, are read once: the tidy,
    // the numbers and the notes of the rows that do not read come from that
    // reading; a cell that does not read stays as it stands.
    FlexGridConversionSide left(FlexGrid1);
    left.TakeTextView();
    const short sourceForm = FlexGrid1->ZovZbXing();
    const std::vector<GridRowReading> readings = ReadGridRows(left.Rows(), sourceForm, left.XFirst());
    std::vector<TidiedValues> written;
    left.Tidy(readings, written);
    UnreadRows unread(sourceForm);
    FailedPoints failed;

    const FreeDirection direction = Direction() == 0 ? FreeDirection::ToGrid : FreeDirection::ToLatLong;
    if (direction == FreeDirection::ToGrid)
        FlexGrid2->setZovZbXing(0);
    else if (FlexGrid2->ZovZbXing() <= 0)
        FlexGrid2->setZovZbXing(1);
    const short targetForm = FlexGrid2->ZovZbXing();

    GridTable source;
    left.Table(source);
    const GridTable result = ConvertFreeMeridianList(std::move(source), CoordinateTypeCodes.at(TypeIndex),
                                                     boxes.falseNorthing.metres, CentralMeridian, direction,
                                                     targetForm, &unread, &readings, &written, &failed);
    SetBoxText(TextNsX, boxes.falseNorthing.text);
    FlexGrid2->showTable(result);
    QStringList said;
    if (unread.count() > 0)
        said << UnreadRowsMessage(unread.rows(), true, sourceForm);
    if (failed.count() > 0)
        said << FailedPointsMessage(failed.rows(), true);
    if (!said.isEmpty())
        ShowMessage(said.join(QStringLiteral("\r\n\r\n")));
}

} // namespace qy
