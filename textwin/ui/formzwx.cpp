/*
 * A dialog converts coordinate text freely between lat-long and grid, using a typed or listed
 * meridian and a north offset, and switches between degree notations. The constructor registers
 * the window in a file-level pointer that current() returns. It then builds the controls and
 * buttons, wires them, and loads the defaults. The list and check handlers keep the type code,
 * ChineseType, LeftMeridian, the separator and both orders in fields. Convert reads those fields
 * into TextBoxOptions and FreeTextInput and runs the chosen conversion on copies of both boxes.
 * Only on success does it write the boxes back and keep the previous pair for Restore.
 */
#include "textwin/ui/formzwx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "coordwin/coordtables.h"
#include "coordwin/ui/coordform.h"
#include "geodesy/ellipsoid.h"
#include "platform/doubles.h"
#include "platform/text.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/fonts.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "textwin/boxfiles.h"
#include "textwin/ui/boxactions.h"

namespace qy {
namespace {

// The window most recently constructed. The destructor clears it only if it still points to that
// window, so closing an older window never clears a newer one.
FormZWX* g_current = nullptr;

const QColor kLightGreen(192, 255, 192);

} // namespace

// The sample rows are comma-separated with longitude first and CRLF endings, matching the first
// separator item and the ticked Y-first order that load sets.
const QString FormZWX::DefaultLeftText = QStringLiteral(
    "序号   Y经度(东)     X纬度(北)     Z高程(H)\r\n"
    "D01 , 117°45′18″, 39°39′26″ , 23.441\r\n"
    "D02 , 117°48′14″, 39°39′26″ , 19.838\r\n"
    "D03 , 117°48′14″, 39°36′53″ , 23.851\r\n"
    "D04 , 117°45′18″, 39°36′53″ , 35.956\r\n");

const QString FormZWX::DefaultRightText = QStringLiteral(
    "序号   Y东(经度)   X北(纬度)   Z高程(H)\r\n"
    "D01 , 564795.00 , 4391820.00 , 23.00\r\n"
    "D02 , 568991.00 , 4391857.00 , 20.00\r\n"
    "D03 , 569033.00 , 4387138.00 , 24.00\r\n"
    "D04 , 564835.00 , 4387101.00 , 36.00\r\n");

// wireHandlers connects to the controls that buildControls and buildButtons create, so both must
// run first. load then sets the starting choices on the wired controls.
FormZWX::FormZWX(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    BeginCoordWindow(this, "FormZWX", QString(), 15030, 8730); // the caption comes with the load
    SetHelpContext(this, 36);

    buildControls();
    buildButtons();
    wireHandlers();
    load();
}

FormZWX::~FormZWX()
{
    if (g_current == this)
        g_current = nullptr;
}

FormZWX* FormZWX::current()
{
    return g_current;
}

void FormZWX::buildControls()
{
    // The positions and sizes here are in twips: x, y, width and an optional height.
    LabelName = AddLabel(this, "LabelName", QStringLiteral("Qorv转换"), 120, 60, 2400, 600);
    LabelName->setFont(SongTiFont(24, true));
    SetForeColour(LabelName, BgrColour(0x000000C0));
    Label6 = AddLabel(this, "Label6", QStringLiteral("之"), 2520, 300, 360);
    Label6->setFont(SongTiFont(12));
    Label5 = AddLabel(this, "Label5", QStringLiteral("自由变换"), 2880, 180, 1800, 480);
    Label5->setFont(SongTiFont(18, true));
    SetForeColour(Label5, BgrColour(0x00C00000));
    LabelVersion = AddLabel(this, "LabelVersion", QStringLiteral("可键盘修改南北偏移和中央子午线值，忽略带号"), 5040,
                             300, 6000);
    LabelVersion->setFont(SongTiFont(10.5));

    // Labels sit 30 twips below their row so their text lines up with the entry boxes beside them.
    const int row1 = 840;
    Label04 = AddLabel(this, "Label04", QStringLiteral("坐标类型"), 120, row1 + 30, 900);
    Combo4 = AddList(this, "Combo4", ListedTypeNames(), 1020, row1, 1800);
    Combo4->setToolTip(QStringLiteral("根据你选择的类型（参数），决定公里网坐标的输出，北京坐标系统和西安坐标系统等有参数差别。"));
    Label8 = AddLabel(this, "Label8", QStringLiteral("南北偏移量(米）"), 3000, row1 + 30, 1500);
    // The offset starts as "0". Combo4_Click replaces it with the FalseNorthing of the chosen
    // type, and Convert passes the raw text on as northOffset.
    TextNsX = new QLineEdit(QStringLiteral("0"), this);
    TextNsX->setObjectName(QStringLiteral("TextNsX"));
    TextNsX->setAlignment(Qt::AlignCenter);
    PlaceTwips(TextNsX, 4500, row1, 1500, 360);
    const QString offsetTip = QStringLiteral("不太懂时，就别修改了，采用默认值为好！");
    TextNsX->setToolTip(offsetTip);
    Label8->setToolTip(offsetTip);
    LabLeft = AddLabel(this, "LabLeft", QStringLiteral("自由中央子午线"), 6240, row1 + 30, 1500);
    LabLeft->setToolTip(QStringLiteral("-１７７到 +１７７ ， 默认为１１７度"));
    LabComLeft = AddLabel(this, "LabComLeft", QStringLiteral("例如：117.4515 代表117°45′15″"), 9720, row1 + 30,
                           5200);
    LabComLeft->setToolTip(QStringLiteral("公里网：六度带、三度带、一点五度带 的<带号前缀>。"));
    // The callback stores each meridian the entry reports into LeftMeridian, alongside
    // ComboLeft_Click.
    ComboLeft = AddMeridianEntry(this, "ComboLeft", 7740, row1, 1800, LabComLeft,
                                 [this](double meridian) { LeftMeridian = meridian; });

    auto* dotted = new QFrame(this);
    dotted->setObjectName(QStringLiteral("Line1"));
    dotted->setStyleSheet(QStringLiteral("border-top: 1px dotted #808080;"));
    PlaceTwips(dotted, 120, 1290, 14790, 30);

    const int row2 = 1380;
    Label2 = AddLabel(this, "Label2", QStringLiteral("左侧坐标格式："), 120, row2 + 30, 1500);
    OptionLeft = AddCheck(this, "OptionLeft", 1620, row2, 1800);
    Label05 = AddLabel(this, "Label05", QStringLiteral("数据分隔符"), 3720, row2 + 30, 1080);
    // The last item, "TAB", is turned into a tab character by Combo5_Click.
    Combo5 = AddList(this, "Combo5",
                      {QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"), QStringLiteral("$"),
                       QStringLiteral("#"), QStringLiteral("@"), QStringLiteral("&"), QStringLiteral(";"),
                       QStringLiteral("TAB")},
                      4800, row2 - 15, 1080);
    Combo5->setToolTip(QStringLiteral("修改分隔符可能造成数据混乱，平时请不要随意修改分隔符！"));
    Label3 = AddLabel(this, "Label3", QStringLiteral("右侧坐标格式："), 7050, row2 + 30, 1500);
    OptionRight = AddCheck(this, "OptionRight", 8550, row2, 1800);
    CheckID = AddCheck(this, "CheckID", 10800, row2, 1800);

    // Text1 is the input box and Text2 the output box. Text2 starts 45 twips after Text1 ends
    // (7005 + 45 = 7050).
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 0, 1800, 7005, 4935);
    Text1->setToolTip(QStringLiteral("原始数据，可以含有非数据行，如有序号必须用字母或汉字开头。"));
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(Text2, 7050, 1800, 7950, 4935);
    Text2->setToolTip(QStringLiteral("数据输出，根据用户设置的模式，输出运算成果。"));
    // The design's 12-point 宋体 keeps a Latin character at half an ideograph;
    // the fixed-pitch face does the same, so the padded ID columns line up.
    for (QPlainTextEdit* box : {Text1, Text2})
        SetUpCoordinateBox(box, 12);
}

void FormZWX::buildButtons()
{
    // The button rows are 450 twips apart: symbols and box tools, the example, projections, then
    // notations.
    const int row = 6780;
    dcButDu = AddButton(this, "dcButDu", QStringLiteral("度°(F5)"), 0, row, 1140, QStringLiteral("插入度°符号"));
    dcButFen = AddButton(this, "dcButFen", QStringLiteral("分′(F6)"), 1200, row, 1140, QStringLiteral("插入分′符号"));
    dcButMiao = AddButton(this, "dcButMiao", QStringLiteral("秒″(F7)"), 2400, row, 1140, QStringLiteral("插入秒″符号"));
    dcButHuiFu = AddButton(this, "dcButHuiFu", QStringLiteral("恢复前值"), 3660, row, 1620, QStringLiteral("恢复至坐标整理前的状态"));
    dcButTiQu = AddButton(this, "dcButTiQu", QStringLiteral("提取文本"), 5370, row, 1620, QStringLiteral("从已有的文本文件中提取数据"));
    dcButZhuanHuan = AddButton(this, "dcButZhuanHuan", QStringLiteral("转换为 Excel 直接可用的格式"), 7050, row, 3600,
                               QStringLiteral("将文本中逗号全部转换为TAB后，可复制到Excel中进行编辑。"));
    dcButClear = AddButton(this, "dcButClear", QStringLiteral("清空此栏"), 10740, row, 2040, QStringLiteral("清空右侧文本框"));
    dcButSave = AddButton(this, "dcButSave", QStringLiteral("保存文本"), 12870, row, 2130, QStringLiteral("向文本文件中存储数据"));

    const int example = row + 450;
    Label1 = AddLabel(this, "Label1", QStringLiteral("输入经纬度 39°36′52.756″的示例 ："), 120, example + 30, 3600);
    Label4 = AddLabel(this, "Label4", QStringLiteral("39__F5__36__F6__52.756__F7"), 3720, example + 30, 3240);
    SetForeColour(Label4, BgrColour(0x00C00000));
    dcButton7 = AddButton(this, "dcButton7", QStringLiteral("帮助 Ｆ1"), 12870, example, 2130,
                          QStringLiteral("按下F1，就可显示帮助文件。"));

    const int projections = example + 450;
    dcButJWD = AddButton(this, "dcButJWD", QStringLiteral("经纬度  ===>  公里网"), 0, projections, 3480);
    dcButGLW = AddButton(this, "dcButGLW", QStringLiteral("公里网  ===>  经纬度"), 3570, projections, 3480);
    Label7 = AddLabel(this, "Label7", QStringLiteral("下部四个格式转换按钮可用于和其它软件交换数据"), 7200,
                       projections + 30, 7800);

    const int notations = projections + 450;
    // Each tip is shared by the two buttons that convert to or from that notation.
    const QString packedTip = QStringLiteral("角度60型：89.595999接近直角");
    const QString decimalTip = QStringLiteral("百分度型：89.99999接近直角");
    dcButAA = AddButton(this, "dcButAA", QStringLiteral("°′″ ===> 角度60型"), 0, notations, 3690, packedTip);
    dcButBB = AddButton(this, "dcButBB", QStringLiteral("°′″ ===> 百分度型"), 3780, notations, 3690, decimalTip);
    dcButCC = AddButton(this, "dcButCC", QStringLiteral("°′″ <=== 百分度型"), 7560, notations, 3690, decimalTip);
    dcButDD = AddButton(this, "dcButDD", QStringLiteral("°′″ <=== 角度60型"), 11340, notations, 3660, packedTip);
    for (DcButton* b : {dcButJWD, dcButGLW, dcButAA, dcButBB, dcButCC, dcButDD}) {
        b->setFont(SongTiFont(10.5, true));
        b->setFaceColor(BgrColour(0x00C0FFC0));
    }

    // This button opens the grid-coordinate window in place of this one when that window is
    // available.
    dcButton2 = AddButton(this, "dcButton2", QStringLiteral("常规转换"), 12870, 120, 2130);
    dcButton2->setFont(SongTiFont(10.5));
    dcButton2->setFaceColor(BgrColour(0x0080C0FF));
}

void FormZWX::wireHandlers()
{
    OnListClick(Combo4, [this] { Combo4_Click(); });
    OnListClick(ComboLeft, [this] { ComboLeft_Click(); });
    OnListClick(Combo5, [this] { Combo5_Click(); });
    OnClick(OptionLeft, [this] { OrderCheck_Click(OptionLeft, LeftOrder); });
    OnClick(OptionRight, [this] { OrderCheck_Click(OptionRight, RightOrder); });
    OnClick(CheckID, [this] { CheckID_Click(); });

    // Each entry pairs a button with the conversion it runs. The lambda copies the conversion into
    // c, because a structured binding can't be captured directly before C++20.
    const std::pair<DcButton*, FreeTextConversion> conversions[] = {
        {dcButAA, FreeTextConversion::DmsToPacked},   {dcButBB, FreeTextConversion::DmsToDecimal},
        {dcButCC, FreeTextConversion::DecimalToDms},  {dcButDD, FreeTextConversion::PackedToDms},
        {dcButGLW, FreeTextConversion::GridToLatLong}, {dcButJWD, FreeTextConversion::LatLongToGrid},
    };
    for (const auto& [button, conversion] : conversions)
        connect(button, &QPushButton::clicked, this, [this, c = conversion] { Convert(c); });

    connect(dcButDu, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("°")); });
    connect(dcButFen, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("′")); });
    connect(dcButMiao, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("″")); });
    ShowSymbolsWithInput(Text1, Text2, {dcButDu, dcButFen, dcButMiao});
    // Only Text1 is filtered, and only for the symbol keys. This window has no F11 or F12
    // shortcuts.
    Text1->installEventFilter(this);

    // Restore brings back both boxes from SavedBoxes, not just the input.
    connect(dcButHuiFu, &QPushButton::clicked, this, [this] { Restore(); });
    connect(dcButClear, &QPushButton::clicked, this, [this] { SetCrLfText(Text2, QString()); });
    connect(dcButTiQu, &QPushButton::clicked, this, [this] { ExtractInto(Text1); });
    connect(dcButSave, &QPushButton::clicked, this,
            [this] { SaveTextAsFile(CrLfText(Text2), QStringLiteral("存储右侧栏文本文件时出现异常！")); });
    connect(dcButZhuanHuan, &QPushButton::clicked, this, [this] { CommasToTabInBoxes(Text1, Text2, Combo5); });
    connect(dcButton7, &QPushButton::clicked, this, [] { ShowHelpFile(); });
    connect(dcButton2, &QPushButton::clicked, this, [this] {
        if (WindowAvailable(WindowId::GridCoordinates))
            ReplaceWindow(this, WindowId::GridCoordinates);
    });
}

void FormZWX::load()
{
    // No box files are read: the boxes always start with the fixed sample texts. SavedBoxes stays
    // empty until the first conversion succeeds.
    SetListIndex(Combo4, 0);
    SetListIndex(Combo5, 0);
    SetListIndex(ComboLeft, DefaultMeridianItem);
    SetCheck(OptionLeft, true);
    SetCheck(OptionRight, true);
    SetCheck(CheckID, true);
    SetOutputFormats();
    setWindowTitle(QStringLiteral("Qorv转换 ") + VersionLabel());
    SetCrLfText(Text1, DefaultLeftText);
    SetCrLfText(Text2, DefaultRightText);
}

void FormZWX::Combo4_Click()
{
    const int t = Combo4->currentIndex();
    CoordTypeCode = CoordinateTypeCode(t);
    ChineseType = ChineseTypeOf(t);
    SetEllipsoid(CoordTypeCode);
    // The offset box is rewritten after SetEllipsoid, so a type change replaces any offset the
    // user typed with the FalseNorthing value then in force.
    TextNsX->setText(DoubleToText(FalseNorthing));
    ComboLeft_Click();
}

void FormZWX::ComboLeft_Click()
{
    // ShowChosenMeridian updates the zone caption and returns the meridian. The flag passed is
    // ChineseType == -1, as on the meridian entry.
    LeftMeridian = ShowChosenMeridian(ComboLeft, LabComLeft, ChineseType == -1);
}

void FormZWX::Combo5_Click()
{
    const QString entry = TrimBlanks(Combo5->currentText());
    DataSeparator = entry == QStringLiteral("TAB") ? QStringLiteral("\t") : entry;
}

void FormZWX::OrderCheck_Click(QCheckBox* box, QString& order)
{
    const bool yFirst = box->isChecked();
    order = yFirst ? QStringLiteral("YXH") : QStringLiteral("XYH");
    box->setText(yFirst ? QStringLiteral("Y X H 格式") : QStringLiteral("X Y H 格式"));
    // Ticked, Y first, uses the window's own background. Unticked, X first, is shown in light
    // green.
    SetBackColour(box, yFirst ? palette().color(QPalette::Window) : kLightGreen);
    box->setToolTip(yFirst ? QStringLiteral("经度在前 --- [序号]、经度、纬度、高程。")
                           : QStringLiteral("纬度在前 --- [序号]、纬度、经度、高程。"));
}

void FormZWX::CheckID_Click()
{
    const bool on = CheckID->isChecked();
    NumberedOutput = on ? 1 : 0;
    CheckID->setText(on ? QStringLiteral("带序号输出") : QStringLiteral("无序号输出"));
    SetBackColour(CheckID, on ? palette().color(QPalette::Window) : kLightGreen);
    CheckID->setToolTip(on ? QStringLiteral("输出成果带有序号一栏。") : QStringLiteral("输出成果无序号一栏。"));
}

void FormZWX::Convert(FreeTextConversion conversion)
{
    BusyPointer busy;
    TextBoxOptions o;
    // The separator is the trimmed list text, not DataSeparator, so the TAB item reaches the
    // conversion as the word "TAB".
    o.separator = TrimBlanks(Combo5->currentText());
    o.typeCode = CoordTypeCode;
    o.typeName = Combo4->currentText();
    o.leftMeridian = LeftMeridian;
    o.leftOrder = LeftOrder;
    o.rightOrder = RightOrder;
    o.numbered = NumberedOutput == 1;
    TakeOutputFormats(o);
    FreeTextInput input;
    input.northOffset = TextNsX->text();
    input.meridianText = ComboLeft->currentText();
    // A meridian counts as typed when its text matches no list item. For example, 117.4515 typed
    // in is not a list entry.
    input.meridianTyped = ComboLeft->findText(input.meridianText) < 0; // not an item of the list
    const TextBoxes before{CrLfText(Text1), CrLfText(Text2)};
    TextBoxes boxes = before;
    // A refused conversion leaves both boxes, and what the restore button
    // puts back, as they were.
    if (!RunFreeTextConversion(conversion, o, boxes, input))
        return;
    // Both the input text and the whole previous pair are kept. Restore reads only SavedBoxes.
    SavedInputText = before.input;
    SavedBoxes = before;
    SetCrLfText(Text1, boxes.input);
    SetCrLfText(Text2, boxes.output);
}

void FormZWX::Restore()
{
    // Focus returns to Text1 even when there is nothing to restore.
    Text1->setFocus();
    if (!SavedBoxes)
        return;
    SetCrLfText(Text1, SavedBoxes->input);
    SetCrLfText(Text2, SavedBoxes->output);
}

bool FormZWX::eventFilter(QObject* watched, QEvent* event)
{
    // The typed key is passed to SymbolOfKey. A key that gives a symbol inserts it at the cursor
    // and is consumed, and any other key goes on to QDialog.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        if (const QString sign = SymbolOfKey(static_cast<QKeyEvent*>(event)); !sign.isEmpty()) {
            InsertSymbol(Text1, sign);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qy
