#include "coordwin/ui/formzbgrid.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <cmath>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "coordwin/conversionoptions.h"
#include "coordwin/coordtables.h"
#include "coordwin/gridrows.h"
#include "coordwin/pairstep.h"
#include "coordwin/ui/coordform.h"
#include "coordwin/ui/coordgrids.h"
#include "geodesy/workarea.h"
#include "grid/flexgrid.h"
#include "grid/text/gridtext.h"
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

FormZbGrid* g_current = nullptr;

const QColor kChosenOption = BgrColour(0x000000C0);
const QColor kOtherOption = BgrColour(0x00C0C000);

const QString kDesignConvertRight = QStringLiteral("执行转换 ===> 右栏显示 计算成果");
const QString kDesignConvertLeft = QStringLiteral("左栏显示 计算成果 <=== 执行转换");

} // namespace

// The seconds' mark as the grid writes it (its text is read as typed).
const QString FormZbGrid::SampleText = QStringLiteral(
    "*ID ,     Y (北京54) ,    X (北京54) , H（M） , LX=1\r\n"
    "D01 , 117°45′14.1234\", 39°39′26.0000\" , 23.441\r\n"
    "D02 , 117°48′18.3456\", 39°39′26.7863\" , 19.838\r\n");

FormZbGrid::FormZbGrid(QWidget* parent) : QDialog(parent), pairStep_(MakeDatumPairStep())
{
    g_current = this;
    setObjectName(QStringLiteral("FormZbGrid"));
    setWindowTitle(QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、面积计算、"
                                  "手持GPS设置、进制变换、数理统计等万用工具"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The design's 15210 twips cannot hold its two 7620-twip grids side by side;
    // the window is 30 twips wider so that neither grid is cut off or narrowed
    // (a narrower grid scrolls sideways).
    setFixedSize(TwipsToPixels(15240), TwipsToPixels(9930));
    setFont(SongTiFont(9));
    SetHelpContext(this, 30);

    buildTopControls();
    buildFrame1();
    buildFrame2();
    buildGridsAndButtons();
    buildNavigation();
    wireHandlers();
    load();
}

FormZbGrid::~FormZbGrid()
{
    KeepGridWindowState(State());
    if (g_current == this)
        g_current = nullptr;
}

FormZbGrid* FormZbGrid::current()
{
    return g_current;
}

// --- controls ----------------------------------------------------------------

void FormZbGrid::buildTopControls()
{
    LabelName = new ClickLabel(this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    LabelName->setText(QStringLiteral("Qorv转换"));
    LabelName->setFont(SongTiFont(26, true));
    SetForeColour(LabelName, kChosenOption);
    PlaceTwips(LabelName, 120, 60, 2580, 660);
    LabelName->onClick = [] { OpenWithShell(HomePageUrl); };

    ImageLogo = new ClickLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setToolTip(QStringLiteral("欢迎访问友情链接"));
    ImageLogo->setScaledContents(true);
    PlaceTwips(ImageLogo, 2880, 60, 1200, 900);
    ImageLogo->onClick = [] { OpenWithShell(LinkUrl); };

    LabelVersion = AddLabel(this, "LabelVersion", QString(), 120, 720, 2580, 300);

    ComboDaLei = AddList(this, "ComboDaLei", ConversionModeItems(), 120, 1080, 3960);

    static const char* const captions[] = {"经纬度 -- 公里网", "公里网 -- 经纬度", "公里网间转换(坐标换带)",
                                           "经纬度 -- 经纬度"};
    for (int k = 0; k < ConversionOptionCount; ++k) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[k]), this);
        o->setObjectName(QStringLiteral("OptionA%1").arg(k));
        o->setFont(SongTiFont(10.5, true));
        PlaceTwips(o, 120, 1500 + 360 * k, 3960, 330);
        OptionA[size_t(k)] = o;
    }
    OptionA[0]->setChecked(true);
    OptionA[3]->hide();

    LabelDL01 = AddLabel(this, "LabelDL01", QStringLiteral("地方坐标仅有公里网"), 360, 1860, 3720, 330);
    LabelDL01->setToolTip(QStringLiteral("地方坐标系专指某地市或某人制定的一套平面坐标体系。"));
    LabelDL03 = AddLabel(this, "LabelDL03", QStringLiteral("经纬度属大地坐标系"), 360, 2580, 3720, 330);
    LabelDL03->setToolTip(QStringLiteral("经纬度实为立体球面坐标，可近似投影到平面上。"));
}

void FormZbGrid::buildFrame1()
{
    Frame1 = new QGroupBox(QStringLiteral("A"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, 4320, 1020, 10830, 2280);

    Label04 = AddLabel(Frame1, "Label04", QStringLiteral("默认坐标类型"), 150, 330, 1500, 300);
    Combo4 = AddList(Frame1, "Combo4", ListedTypeNames(), 1680, 270, 1980);
    LabelAA22 = AddLabel(Frame1, "LabelAA22",
                          QStringLiteral("示例：117°子午线，六度带号为20，三度带号为39，度半带号为77。 "
                                         "当中央子午线确定后，除分带号不同外，尾部六位Y值是相同的。"),
                          3840, 210, 6840, 600);
    LabelAA22->setWordWrap(true);

    LabLeft = AddLabel(Frame1, "LabLeft", QStringLiteral("默认中央子午线"), 150, 870, 1500, 300);
    ComboLeft = AddList(Frame1, "ComboLeft", MeridianItems(), 1680, 810, 1980);
    LabComLeft = AddLabel(Frame1, "LabComLeft", QString(), 3840, 870, 6840, 300);

    LabRight = AddLabel(Frame1, "LabRight", QStringLiteral("右侧中央子午线"), 150, 1350, 1500, 300);
    ComboRight = AddList(Frame1, "ComboRight", MeridianItems(), 1680, 1290, 1980);
    LabComRight = AddLabel(Frame1, "LabComRight", QString(), 3840, 1350, 6840, 300);
    LabelAA11 = AddLabel(Frame1, "LabelAA11",
                          QStringLiteral("东向公里网Ｙ数据，可以忽略前面的分带号，留取六位整数。"), 150, 1350, 10500,
                          300);
    LabelAA33 = AddLabel(Frame1, "LabelAA33",
                          QStringLiteral("提示：输入 117°45′14.7890″ 的方法： 117 [F5]  45 [F6]  14.7890 [F7]，"
                                         "F5、F6、F7 对应输入度、分、秒符号。"),
                          150, 1830, 10500, 300);
}

void FormZbGrid::buildFrame2()
{
    Frame2 = new QGroupBox(QStringLiteral("B"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceTwips(Frame2, 4320, 3360, 10830, 2280); // moved onto Frame1 when the window loads

    ComboQuYuB = AddList(Frame2, "ComboQuYuB", {}, 150, 270, 3510);
    ComboQuYuB->setToolTip(QStringLiteral("根据你选择的工作区域，决定坐标转换参数。"));
    Command参数设置 = new QPushButton(QStringLiteral("根据附近已知点，新建工作区转换参数"), Frame2);
    Command参数设置->setObjectName(QStringLiteral("Command参数设置"));
    Command参数设置->setToolTip(QStringLiteral("根据附近已知点计算转换所需的几个参数"));
    Command参数设置->setAutoDefault(false);
    PlaceTwips(Command参数设置, 3840, 255, 4200, 390);

    struct Box {
        QLineEdit** box;
        const char* name;
        const char* label;
        int labelLeft, labelWidth, width;
    };
    const Box boxes[] = {
        {&TextB1, "TextB1", "ID ", 150, 360, 1500},   {&TextB2, "TextB2", "点数", 2130, 480, 480},
        {&TextB3, "TextB3", "固化", 3210, 480, 480},  {&TextB4, "TextB4", "信度", 4290, 480, 1200},
        {&TextB5, "TextB5", "子午线", 6090, 720, 1500},
    };
    for (const Box& b : boxes) {
        AddLabel(Frame2, "", QString::fromUtf8(b.label), b.labelLeft, 810, b.labelWidth, 300);
        auto* e = new QLineEdit(Frame2);
        e->setObjectName(QString::fromLatin1(b.name));
        e->setReadOnly(true);
        PlaceTwips(e, b.labelLeft + b.labelWidth, 780, b.width, 330);
        *b.box = e;
    }
    LabelB11 = AddLabel(Frame2, "LabelB11", QString(), 150, 1260, 8400, 300);
    LabelB0 = AddLabel(Frame2, "LabelB0",
                        QStringLiteral("请先收集一至三个点在两套坐标系下的对应坐标数据；输入软件计算出该工区的△X、"
                                       "△Y、△H等差值参数；利用已知参数完成其它点的跨系统转换。"),
                        150, 1620, 10500, 600);
    LabelB0->setWordWrap(true);
}

void FormZbGrid::buildGridsAndButtons()
{
    const auto grid = [this](const char* name, int left) {
        auto* g = new FlexGrid(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGridFont(SongTiFont(11.25));
        g->setZovRowsHeight(400);
        PlaceTwips(g, left, 3360, 7620, 4800);
        HideEditorWhenFocusLeaves(g);
        return g;
    };
    FlexGrid1 = grid("FlexGrid1", 0);
    FlexGrid2 = grid("FlexGrid2", 7620);

    ComboFenDai = AddList(this, "ComboFenDai", ZoneWidthItems(), 120, 8220, 2520);

    const auto convert = [this](const char* name, const QString& caption, int left) {
        auto* b = new DcButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(SongTiFont(10.5, true));
        b->setFaceColor(BgrColour(0x00C0FFC0));
        b->setTwipGeometry(left, 8205, 4620, 390);
        return b;
    };
    dcButJiSuan1 = convert("dcButJiSuan1", kDesignConvertRight, 2880);
    dcButJiSuan2 = convert("dcButJiSuan2", kDesignConvertLeft, 7710);

    QLabel** notes[] = {&LabelA1, &Label1, &Label2, &Label3};
    static const char* const names[] = {"LabelA1", "Label1", "Label2", "Label3"};
    for (int i = 0; i < 4; ++i)
        *notes[i] = AddLabel(this, names[i], CoordNoteLines().at(i), 120, 8670 + 300 * i, 15000, 300);
}

void FormZbGrid::buildNavigation()
{
    struct Nav {
        DcButton** button;
        const char* name;
        const char* caption;
        const char* tooltip;
        int row, column;
    };
    const Nav navs[] = {
        {&dcButton4, "dcButton4", "坐标自由变换", "自由设定坐标的中央子午线，进行经纬度与公里网的无带号转换", 0, 0},
        {&dcButton0, "dcButton0", "单点坐标换带", "", 0, 1},
        {&dcButton1, "dcButton1", "手持GPS设置", "", 0, 2},
        {&dcButton2, "dcButton2", "Qy科学计算", "", 0, 3},
        {&dcButton3, "dcButton3", "角度变换", "", 0, 4},
        {&dcButton7, "dcButton7", "地形图分幅", "地形图分幅和编号（兼容2012新国标）", 1, 0},
        {&dcButton6, "dcButton6", "方位与面积", "新增的方位和面积计算模块", 1, 1},
        {&dcButton5, "dcButton5", "最新版本", "", 1, 2},
        {&dcButton9, "dcButton9", "帮助 Ｆ1", "在屏幕的任意位置，按下 F1 键，显示帮助文档", 1, 3},
    };
    for (const Nav& n : navs) {
        auto* b = new DcButton(QString::fromUtf8(n.caption), this);
        b->setObjectName(QString::fromLatin1(n.name));
        b->setToolTip(QString::fromUtf8(n.tooltip));
        b->setFont(SongTiFont(10.5));
        b->setFaceColor(BgrColour(0x0080C0FF));
        b->setTwipGeometry(4320 + 2182 * n.column, 60 + 480 * n.row, 2100, 420);
        *n.button = b;
    }
}

void FormZbGrid::wireHandlers()
{
    OnListClick(ComboDaLei, [this] { ComboDaLei_Click(); });
    for (int k = 0; k < ConversionOptionCount; ++k)
        OnClick(OptionA[size_t(k)], [this, k] { OptionA_Click(k); });
    OnListClick(Combo4, [this] { Combo4_Click(); });
    OnListClick(ComboLeft, [this] { ComboLeft_Click(); });
    OnListClick(ComboRight, [this] { ComboRight_Click(); });
    OnListClick(ComboFenDai, [this] { ComboFenDai_Click(); });
    OnListClick(ComboQuYuB, [this] { ComboQuYuB_Click(); });
    connect(Command参数设置, &QPushButton::clicked, this, [this] { Command参数设置_Click(); });

    connect(FlexGrid1, &FlexGrid::ZovEventXing, this, [this] { FitOptionToGridForms(FlexGrid1); });
    connect(FlexGrid2, &FlexGrid::ZovEventXing, this, [this] { FitOptionToGridForms(FlexGrid2); });
    connect(FlexGrid1, &FlexGrid::ZovEventLei, this, [this] { CheckSystemName(FlexGrid1); });
    connect(FlexGrid2, &FlexGrid::ZovEventLei, this, [this] { CheckSystemName(FlexGrid2); });

    connect(dcButJiSuan1, &QPushButton::clicked, this, [this] { Convert(ConvertDirection::LeftToRight); });
    connect(dcButJiSuan2, &QPushButton::clicked, this, [this] { Convert(ConvertDirection::RightToLeft); });

    connect(dcButton4, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::FreeMeridian); });
    connect(dcButton0, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::ZoneChange); });
    connect(dcButton1, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::HandheldGps); });
    connect(dcButton2, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::Calculator); });
    connect(dcButton3, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::AngleConverter); });
    connect(dcButton7, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::SheetNumbers); });
    connect(dcButton6, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::BearingArea); });
    connect(dcButton5, &QPushButton::clicked, this, [] { OpenWithShell(HomePageUrl); });
    connect(dcButton9, &QPushButton::clicked, this, [] { ShowHelpFile(); });
}

// --- load --------------------------------------------------------------------

void FormZbGrid::load()
{
    InitCoordTypeTables(CoordinateTypeCodes, CoordinateTypeNames);
    SetListIndex(ComboFenDai, 0);
    SetOutputFormats();
    SetGridFormats();
    LabelVersion->setText(VersionLabel());
    ShowPictureFile(ImageLogo, AppPath + QStringLiteral("ReadLogo.gif"));
    FlexGrid1->setZovTextYes(true);
    FlexGrid2->setZovTextYes(true);
    Frame2->setGeometry(Frame1->geometry());

    SetListIndex(Combo4, 0);
    SetListIndex(ComboRight, DefaultMeridianItem);
    SetListIndex(ComboLeft, DefaultMeridianItem);
    SetListIndex(ComboDaLei, 0);

    FlexGrid1->setZovZbXing(1);
    FlexGrid1->setZovGridRowS(11);
    FlexGrid2->setZovGridRowS(11);
    // The sample points at the first opening of a run; afterwards the window
    // comes back as the user left it.
    if (const std::optional<GridWindowState>& kept = LastGridWindowState())
        Restore(*kept);
    else
        FlexGrid1->ZovGridFromText(SampleText);
}

GridWindowState FormZbGrid::State() const
{
    GridWindowState s;
    s.modeItem = ComboDaLei->currentIndex();
    s.typeItem = Combo4->currentIndex();
    s.leftMeridianItem = ComboLeft->currentIndex();
    s.rightMeridianItem = ComboRight->currentIndex();
    s.zoneItem = ComboFenDai->currentIndex();
    s.option = std::max(ChosenOption(), 0);
    s.areaName = ComboQuYuB->currentText();
    FlexGrid* const grids[] = {FlexGrid1, FlexGrid2};
    for (size_t g = 0; g < 2; ++g) {
        FlexGrid* grid = grids[g];
        GridSideState& side = s.grids[g];
        side.textView = grid->isTextView();
        if (side.textView)
            side.text = grid->textViewText();
        side.form = grid->ZovZbXing();
        side.xFirst = grid->ZovShunXu() == 1;
        side.systemName = grid->ZovZbDaLei();
        side.resultsMode = resultsMode_[g];
        for (int r = 1; r < grid->rows(); ++r) {
            GridRow row;
            for (int c = 0; c < FlexGrid::cols(); ++c)
                row[size_t(c)] = grid->cellText(r, c);
            side.points.push_back(row);
        }
    }
    return s;
}

void FormZbGrid::Restore(const GridWindowState& s)
{
    const FormChangeScope scope(this);
    restoring_ = true;
    FlexGrid1->ZovGridClear();
    SetListIndex(Combo4, s.typeItem);
    SetListIndex(ComboLeft, s.leftMeridianItem);
    SetListIndex(ComboRight, s.rightMeridianItem);
    SetListIndex(ComboDaLei, s.modeItem);
    if (const int area = ComboQuYuB->findText(s.areaName); area > 0)
        SetListIndex(ComboQuYuB, area);
    if (ComboFenDai->isEnabled())
        SetListIndex(ComboFenDai, s.zoneItem);
    SelectOption(s.option);
    FlexGrid* const grids[] = {FlexGrid1, FlexGrid2};
    for (size_t g = 0; g < 2; ++g) {
        FlexGrid* grid = grids[g];
        const GridSideState& side = s.grids[g];
        if (grid->ZovZbXing() != side.form)
            grid->setZovZbXing(side.form);
        grid->setZovShunXu(side.xFirst ? 1 : 0);
        grid->setZovZbDaLei(side.systemName);
        grid->setZovGridRowS(short(std::max<size_t>(side.points.size() + 1, 3)));
        for (size_t r = 0; r < side.points.size(); ++r)
            for (int c = 0; c < FlexGrid::cols(); ++c)
                grid->setCellText(int(r) + 1, c, side.points[r][size_t(c)]);
        if (side.textView)
            grid->showTextView(side.text);
        resultsMode_[g] = side.resultsMode;
    }
    modeItem_ = ComboDaLei->currentIndex();
}

// --- handlers ----------------------------------------------------------------

void FormZbGrid::ComboDaLei_Click()
{
    const FormChangeScope scope(this);
    const int item = ComboDaLei->currentIndex();
    if (item >= LastModeItem) {
        SetListIndex(ComboDaLei, 0);
        return;
    }
    // Results converted under another mode are said to be so at the change.
    if (item != modeItem_) {
        FlexGrid* const grids[] = {FlexGrid1, FlexGrid2};
        for (size_t g = 0; g < 2; ++g) {
            if (resultsMode_[g] >= 0 && resultsMode_[g] != item && !GridIsEmpty(grids[g]))
                pendingNotes_ << ResultsOfAnotherModeMessage(g == 0, resultsMode_[g], item);
        }
        modeItem_ = item;
    }
    const int pair = PairOfModeItem(item);
    const bool pairMode = item > 0;
    Frame1->setVisible(!pairMode);
    Frame2->setVisible(pairMode);
    if (pairMode) {
        OptionA[GridToGrid]->setText(QStringLiteral("公里网(1) -- 公里网(2)"));
        ChineseType = -1;
        ComboFenDai->setEnabled(true);
    } else {
        OptionA[GridToGrid]->setText(QStringLiteral("公里网间转换(坐标换带)"));
        Combo4_Click();
    }

    const DatumPair systems = SystemsOfModeItem(item, Combo4->currentIndex());
    LeftTypeIndex = systems.systemA;
    RightTypeIndex = systems.systemB;

    const OfferedOptions offered = OptionsOfPair(pair);
    OptionA[LatLongToLatLong]->setVisible(offered.latLongToLatLong);
    LabelDL03->setText(QStringLiteral("经纬度属大地坐标系"));
    LabelDL03->setVisible(!offered.latLongToLatLong);
    OptionA[LatLongToGrid]->show();
    OptionA[GridToLatLong]->setVisible(offered.gridToLatLong);
    LabelDL01->setVisible(!offered.gridToLatLong);
    OptionA[GridToGrid]->show();
    SelectOption(pairMode ? GridToGrid : LatLongToGrid);
    if (pairMode)
        ComboFenDai->setEnabled(true);

    const QString nameA = CoordinateTypeName(LeftTypeIndex), nameB = CoordinateTypeName(RightTypeIndex);
    if (FlexGrid1->ZovZbDaLei() != nameA)
        FlexGrid1->setZovZbDaLei(nameA);
    if (FlexGrid2->ZovZbDaLei() != nameB)
        FlexGrid2->setZovZbDaLei(nameB);

    if (pairMode) {
        dcButJiSuan1->setCaption(QStringLiteral("输入 ") + nameA + QStringLiteral(" ===> 右栏显示 ") + nameB);
        dcButJiSuan2->setCaption(QStringLiteral("左栏显示 ") + nameA + QStringLiteral(" <=== 输入 ") + nameB);
        CurrentWorkArea.DatumPairIndex = short(pair);
        // A listing that fails empties the list (the step has said so): no name
        // of an earlier pair stays to be picked under this pair's captions.
        const std::optional<QStringList> areas = pairStep_->LoadAreaList(pair);
        ComboQuYuB->clear();
        if (areas)
            ComboQuYuB->addItems(*areas);
        ComboQuYuB->setCurrentIndex(-1);
        if (areas && !areas->isEmpty())
            SetListIndex(ComboQuYuB, 0);
        else
            ShowAreaTexts(WorkAreaShown{}); // no area is in force: nothing of one is shown
    } else {
        dcButJiSuan1->setCaption(kDesignConvertRight);
        dcButJiSuan2->setCaption(kDesignConvertLeft);
    }
}

void FormZbGrid::OptionA_Click(int k)
{
    const FormChangeScope scope(this);
    for (int i = 0; i < ConversionOptionCount; ++i)
        SetForeColour(OptionA[size_t(i)], i == k ? kChosenOption : kOtherOption);

    // A grid's form change raises its ZovEventXing, which fits the option to
    // the forms at that moment; once both grids are set the option k stands.
    // The grid that takes plane coordinates goes first: the other way round a
    // change from option 1 to 0 would pass through latitude/longitude on both
    // sides, which within one system brings the correction message for a
    // combination the user never chose.
    const OptionForms forms = FormsOfOption(k);
    const auto setPlane = [](FlexGrid* g) {
        g->setZovZbXingYes(false);
        if (g->ZovZbXing() != 0)
            g->setZovZbXing(0);
    };
    const auto setLatLong = [](FlexGrid* g) {
        g->setZovZbXingYes(true);
        if (g->ZovZbXing() == 0)
            g->setZovZbXing(1);
    };
    if (!forms.leftLatLong)
        setPlane(FlexGrid1);
    if (!forms.rightLatLong)
        setPlane(FlexGrid2);
    if (forms.leftLatLong)
        setLatLong(FlexGrid1);
    if (forms.rightLatLong)
        setLatLong(FlexGrid2);

    const bool zoneChange = k == GridToGrid;
    LabLeft->setText(zoneChange ? QStringLiteral("左侧中央子午线") : QStringLiteral("默认中央子午线"));
    LabRight->setVisible(zoneChange);
    ComboRight->setVisible(zoneChange);
    LabComRight->setVisible(zoneChange);
    LabelAA11->setVisible(!zoneChange);
}

void FormZbGrid::Combo4_Click()
{
    const FormChangeScope scope(this);
    const int t = Combo4->currentIndex();
    LeftTypeIndex = RightTypeIndex = short(t);
    if (t >= 0 && t < ListedTypeCount)
        ChineseType = ChineseTypeOf(t);
    if (ChineseType == -1) {
        ComboFenDai->setEnabled(true);
    } else {
        ComboFenDai->setEnabled(false);
        SetListIndex(ComboFenDai, SixDegreeZoneItem);
    }
    ComboLeft_Click();
    const QString name = CoordinateTypeName(t);
    if (FlexGrid1->ZovZbDaLei() != name)
        FlexGrid1->setZovZbDaLei(name);
    if (FlexGrid2->ZovZbDaLei() != name)
        FlexGrid2->setZovZbDaLei(name);
}

bool FormZbGrid::SixDegreeRuleHolds(const QComboBox* combo)
{
    if (ChineseType != 0 || combo->currentText().contains(QLatin1String("<6>")))
        return true;
    ShowMessage(QStringLiteral("本软件要求：使用非中国的坐标类型时，必须使用六度带公里网！"),
                QStringLiteral("请修改中央子午线经度值："));
    return false;
}

void FormZbGrid::ComboLeft_Click()
{
    LeftMeridian = MeridianOfItem(ComboLeft->currentText());
    if (!SixDegreeRuleHolds(ComboLeft)) {
        SetListIndex(ComboLeft, DefaultMeridianItem);
        SetListIndex(ComboRight, DefaultMeridianItem);
    }
    LabComLeft->setText(ZoneCaption(LeftMeridian, ChineseType == -1));
    if (std::abs(MeridianOfItem(ComboRight->currentText()) - LeftMeridian) >= 7)
        SetListIndex(ComboRight, ComboLeft->currentIndex());
    else
        ComboRight_Click();
}

void FormZbGrid::ComboRight_Click()
{
    RightMeridian = MeridianOfItem(ComboRight->currentText());
    if (!SixDegreeRuleHolds(ComboRight))
        SetListIndex(ComboRight, DefaultMeridianItem);
    LabComRight->setText(ZoneCaption(RightMeridian, ChineseType == -1));
    AdjustZoneMode();
}

void FormZbGrid::AdjustZoneMode()
{
    const ZoneWidthChoice choice = qy::AdjustZoneMode(ChineseType, ComboLeft->currentText(),
                                                      ComboRight->currentText(), ComboFenDai->currentIndex());
    ComboFenDai->setEnabled(choice.enabled);
    if (choice.item != ComboFenDai->currentIndex())
        SetListIndex(ComboFenDai, choice.item);
}

void FormZbGrid::ComboFenDai_Click()
{
    ZoneWidthMode = ZoneWidthModeOfItem(ComboFenDai->currentIndex());
}

void FormZbGrid::ComboQuYuB_Click()
{
    ShowArea(ComboQuYuB->currentText());
}

void FormZbGrid::ShowArea(const QString& name)
{
    WorkAreaShown shown;
    pairStep_->LoadAreaParameters(name, LeftTypeIndex, shown);
    ShowAreaTexts(shown);
}

void FormZbGrid::ShowAreaTexts(const WorkAreaShown& shown)
{
    TextB1->setText(shown.id);
    TextB2->setText(shown.pointCount);
    TextB3->setText(shown.fixed);
    TextB4->setText(shown.confidence);
    TextB5->setText(shown.meridian);
    LabelB11->setText(shown.zoneCaption);
}

void FormZbGrid::Command参数设置_Click()
{
    const int pair = PairOfModeItem(ComboDaLei->currentIndex());
    if (pair < 0)
        return;
    CurrentWorkArea.DatumPairIndex = short(pair);
    // The work-area window opens over this one; when it closes, so does this.
    if (ShowWindow(WindowId::WorkAreaParams, this))
        close();
}

void FormZbGrid::SelectOption(int k)
{
    SetOption(OptionA[size_t(k)], true);
}

void FormZbGrid::FitOptionToGridForms(FlexGrid* raised)
{
    const FormChangeScope scope(this);
    // A type that comes with replaced content (回退, a file, the text view) is
    // said once the content has come (SayOtherKindRows).
    const size_t g = raised == FlexGrid1 ? 0 : 1;
    if (raised->replacingContent() != FlexGrid::Replacing::None)
        replacedBy_[g] = int(raised->replacingContent());
    const OfferedOptions offered{!OptionA[GridToLatLong]->isHidden(), !OptionA[LatLongToLatLong]->isHidden()};
    const OptionFit fit = FitOption(FlexGrid1->ZovZbXing(), FlexGrid2->ZovZbXing(), offered);
    if (fit.corrected)
        ShowMessage(QStringLiteral("提取数据中坐标形态出现异常组合，程序已自动修正坐标形态！"),
                    QStringLiteral("修正坐标形态异常"));
    SelectOption(fit.option);
}

void FormZbGrid::CheckSystemName(FlexGrid* grid)
{
    const QScopedValueRollback<bool> contentEvent(inContentEvent_, true);
    const FormChangeScope scope(this);
    // The grid's content was replaced (undo, a file, its text view): its rows
    // are looked at anew, whether or not its data type changed.
    const size_t g = grid == FlexGrid1 ? 0 : 1;
    replaced_[g] = true;
    if (replacedBy_[g] == int(FlexGrid::Replacing::None))
        replacedBy_[g] = int(grid->replacingContent());
    resultsMode_[g] = -1; // no longer a conversion's results
    const bool left = grid == FlexGrid1;
    const QString n = grid->ZovZbDaLei();
    if (n == CoordinateTypeName(left ? LeftTypeIndex : RightTypeIndex))
        return;
    if (!Frame1->isHidden()) {
        const int t = ListedTypeOfName(n);
        if (t >= 0) {
            SetListIndex(Combo4, t); // the handler runs also when t is chosen already
            return;
        }
    }
    ShowMessage((left ? QStringLiteral("左侧网格中的坐标系统，与顶部设置的坐标参数不同，")
                      : QStringLiteral("右侧网格中的坐标系统，与顶部设置的坐标参数不同，"))
                    + QStringLiteral("\r\n\r\n顶部参数优先于下部的参数，请检查并修改！"),
                QStringLiteral("请关注坐标类型"));
}

int FormZbGrid::ChosenOption() const
{
    for (int k = 0; k < ConversionOptionCount; ++k) {
        if (OptionA[size_t(k)]->isChecked())
            return k;
    }
    return -1;
}

ListConversion FormZbGrid::ConversionSettings(ConvertDirection direction) const
{
    ListConversion c;
    c.direction = direction;
    c.option = ChosenOption();
    c.datumPair = PairOfModeItem(ComboDaLei->currentIndex());
    c.leftType = LeftTypeIndex;
    c.rightType = RightTypeIndex;
    c.leftMeridian = LeftMeridian;
    c.rightMeridian = RightMeridian;
    c.zoneWidth = ZoneWidthMode;
    return c;
}

void FormZbGrid::Convert(ConvertDirection direction)
{
    FlexGridConversionSide left(FlexGrid1), right(FlexGrid2);
    {
        // What the user typed in the source's text view is what converts: it
        // is taken in first, and a type or system it names is followed before
        // the settings are read. Its rows are named by the conversion.
        const QScopedValueRollback<bool> converting(converting_, true);
        const FormChangeScope scope(this);
        (direction == ConvertDirection::LeftToRight ? left : right).TakeTextView();
    }
    const ListConversion c = ConversionSettings(direction);
    ConversionOutcome outcome;
    {
        BusyPointer busy;
        outcome = RunConversionFrame(left, right, c, *pairStep_);
        if (outcome.converted())
            resultsMode_[c.leftToRight() ? 1 : 0] = ComboDaLei->currentIndex();
    }
    if (!outcome.converted()) {
        ShowMessage(outcome.refusal);
        return;
    }
    const bool fromLeft = c.leftToRight();
    QStringList said;
    if (!outcome.unread.empty())
        said << UnreadRowsMessage(outcome.unread, fromLeft, (fromLeft ? FlexGrid1 : FlexGrid2)->ZovZbXing());
    if (!outcome.failed.empty())
        said << FailedPointsMessage(outcome.failed, fromLeft);
    if (!outcome.farZones.empty())
        said << FarZonesMessage(outcome.farZones, outcome.passMeridian, c.zoneWidth,
                                fromLeft ? QStringLiteral("左侧网格") : QStringLiteral("右侧网格"));
    if (outcome.rowsBeyond > 0)
        said << RowsBeyondListMessage(outcome.rowsBeyond, fromLeft);
    if (!said.isEmpty())
        ShowMessage(said.join(QStringLiteral("\r\n\r\n")));
}

bool FormZbGrid::GridIsEmpty(const FlexGrid* grid)
{
    for (int r = 1; r < grid->rows(); ++r)
        for (int c = 0; c < FlexGrid::cols(); ++c)
            if (!grid->cellText(r, c).trimmed().isEmpty())
                return false;
    return true;
}

FormZbGrid::FormChangeScope::FormChangeScope(FormZbGrid* w) : w_(w)
{
    ++w_->formChangeDepth_;
}

FormZbGrid::FormChangeScope::~FormChangeScope()
{
    if (--w_->formChangeDepth_ == 0)
        w_->SayOtherKindRows();
}

void FormZbGrid::SayOtherKindRows()
{
    // A replacement of a grid's content (回退, a file, the text view) raises
    // the type change first and the content event last: it is looked at once
    // its content has come.
    const bool replacing = FlexGrid1->replacingContent() != FlexGrid::Replacing::None
        || FlexGrid2->replacingContent() != FlexGrid::Replacing::None;
    if (replacing && !inContentEvent_)
        return;
    // Once a cascade of handlers has settled: a grid whose data type changed,
    // or whose content was replaced, and which now holds rows that do not read
    // as its type, is named in one message, with a type and an option that
    // came with replaced content.
    QStringList parts = pendingNotes_;
    pendingNotes_.clear();
    const int option = ChosenOption();
    FlexGrid* const grids[] = {FlexGrid1, FlexGrid2};
    for (size_t g = 0; g < 2; ++g) {
        FlexGrid* grid = grids[g];
        const short form = grid->ZovZbXing();
        const bool typeChanged = knownForm_[g] >= 0 && knownForm_[g] != form;
        const auto by = FlexGrid::Replacing(replacedBy_[g]);
        if (by != FlexGrid::Replacing::None && typeChanged)
            parts << TypeBroughtMessage(g == 0,
                                        by == FlexGrid::Replacing::Undo   ? ContentSource::Undo
                                        : by == FlexGrid::Replacing::File ? ContentSource::File
                                                                          : ContentSource::TextView,
                                        form,
                                        option != knownOption_ && option >= 0 ? OptionA[size_t(option)]->text()
                                                                               : QString());
        const bool look = typeChanged || replaced_[g] || knownForm_[g] < 0;
        knownForm_[g] = form;
        replaced_[g] = false;
        replacedBy_[g] = int(FlexGrid::Replacing::None);
        if (!look || converting_)
            continue;
        const bool xFirst = grid->ZovShunXu() == 1;
        const std::vector<UnreadRow> rows =
            UnreadGridRows(grid->pointRows(), ReadGridRows(grid->pointRows(), form, xFirst), xFirst);
        if (!rows.empty())
            parts << RowsNotReadingMessage(rows, g == 0, form);
    }
    knownOption_ = option;
    if (restoring_) { // the window comes back as the user left it: told before
        restoring_ = false;
        return;
    }
    if (!parts.isEmpty())
        ShowMessage(parts.join(QStringLiteral("\r\n\r\n")), QStringLiteral("请关注数据类型"));
}

void FormZbGrid::ReplaceBy(WindowId next)
{
    // A window this program does not have leaves the button doing nothing.
    if (WindowAvailable(next))
        ReplaceWindow(this, next);
}

void FormZbGrid::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the window (the cell editor and the lists use it).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qy
