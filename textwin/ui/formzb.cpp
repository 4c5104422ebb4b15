#include "textwin/ui/formzb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "coordwin/coordtables.h"
#include "coordwin/ui/coordform.h"
#include "coordwin/workareapairstep.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/fonts.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "textwin/pairpages.h"
#include "textwin/ui/boxactions.h"

namespace qy {
namespace {

FormZB* g_current = nullptr;

// The design's places, in twips.
constexpr int kPageTop = 1920, kPageLeft = 120, kPageWidth = 15000, kPageHeight = 2280;
constexpr int kBoxTop = 4620, kBoxHeight = 3900;
constexpr int kDesignConvertWidth = 4800;

} // namespace

const QString FormZB::DefaultInputText = QStringLiteral(
    "序号　Y经度(横向东为正)　 X纬度(纵向北为正)　Z高程(H)\r\n"
    "D01 , 117°45′14.1234″, 39°39′26.0000″ , 23.441\r\n"
    "D02 , 117°48′18.3456″, 39°39′26.7863″ , 19.838\r\n"
    "D03 , 117°48′18.5678″, 39°36′53.0000″ , 23.851\r\n"
    "D04 , 117°45′14.7890″, 39°36′53.8642″ , 35.956\r\n"
    "\r\n"
    "提示一：计算时，非数据行都会被自动舍弃；\r\n"
    "提示二：序号可有可无，有序号时必须以字母或汉字开头；\r\n"
    "提示三：控制点的坐标可能涉密，请妥善保管；\r\n"
    "提示四：高程可有可无，没有高程时默认为零；\r\n"
    "提示五：度分秒数据的输入方法：117 [F5]    45 [F6]    14.7890 [F7]\r\n");

const QString FormZB::DefaultOutputText = QStringLiteral(
    "序号  Y东为正(经向)  X北为正(纬向) Z高程(H)\r\n"
    "D01 , 00564702.598 , 4391819.316 , 23.441 \r\n"
    "D02 , 00569094.147 , 4391881.701 , 19.838 \r\n"
    "D03 , 00569141.966 , 4387138.653 , 23.851 \r\n"
    "D04 , 00564757.863 , 4387127.269 , 35.956 \r\n"
    "\r\n"
    "注一：坐标类型有八种：北京54、西安80、国家2000、中国WGS84、WGS84_N、WGS84_S、UTM_WGS_N 和 UTM_WGS_S；\r\n"
    "注二：公里网即高斯平面直角坐标，按经度分为六度带、三度带和一点五度带（度半带）；\r\n"
    "注三：公里网Y值前面可以加上分带号：117度子午线的六度带号为20、三度带号为39、度半带号为77；\r\n"
    "注四：去掉分带号后，Y值的整数部分为六位，X值的整数部分为一至七位；\r\n"
    "注五：高程以米为单位，同一坐标系内转换时保持不变。\r\n");

FormZB::FormZB(QWidget* parent) : QDialog(parent), areas_(std::make_unique<WorkAreaPairStep>())
{
    g_current = this;
    // Esc has no binding of its own: only the exit button closes the window.
    BeginCoordWindow(this, "FormZB",
                     QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、手持GPS设置、"
                                    "进制变换、数理统计等万用工具"),
                     15240, 10080);
    SetHelpContext(this, 35);

    buildTop();
    buildPageA();
    buildAreaPages();
    buildBoxes();
    buildNavigation();
    wireHandlers();
    load();
}

FormZB::~FormZB()
{
    if (g_current == this)
        g_current = nullptr;
}

FormZB* FormZB::current()
{
    return g_current;
}

// --- controls ----------------------------------------------------------------

void FormZB::buildTop()
{
    LabelName = new ClickLabel(this);
    LabelName->setObjectName(QStringLiteral("LabelName"));
    LabelName->setText(QStringLiteral("Qorv转换"));
    LabelName->setFont(SongTiFont(26, true));
    SetForeColour(LabelName, BgrColour(0x000000C0));
    PlaceTwips(LabelName, 120, 60, 2580, 660);
    LabelName->onClick = [] { OpenWithShell(HomePageUrl); };

    ImageLogo = new ClickLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setScaledContents(true);
    PlaceTwips(ImageLogo, 2880, 60, 1200, 900);
    ImageLogo->onClick = [] { OpenWithShell(LinkUrl); };

    LabelVersion = AddLabel(this, "LabelVersion", QString(), 120, 720, 2580);

    Label05 = AddLabel(this, "Label05", QStringLiteral("原始数据分隔符"), 120, 1110, 1500);
    Combo5 = AddList(this, "Combo5",
                      {QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"), QStringLiteral("$"),
                       QStringLiteral("#"), QStringLiteral("@"), QStringLiteral("&"), QStringLiteral(";"),
                       QStringLiteral("TAB")},
                      1650, 1050, 1080);
    CheckDH = AddCheck(this, "CheckDH", 2940, 1080, 2700);
    CheckDH->setEnabled(false);
    CheckID = AddCheck(this, "CheckID", 5760, 1080, 1800);
    Label3 = AddLabel(this, "Label3", QStringLiteral("输出数据分隔符默认使用逗号"), 7680, 1110, 3600);

    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("相同坐标系内转换") : PairPageOf(i - 1).option, this);
        o->setObjectName(QStringLiteral("OptionT%1").arg(i + 1));
        o->setFont(SongTiFont(10.5, true));
        PlaceTwips(o, 120 + 3000 * i, 1500, 2880, 360);
        OptionT[size_t(i)] = o;
    }
}

void FormZB::buildPageA()
{
    Frame1 = new QGroupBox(QStringLiteral("A"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(Frame1, kPageLeft, kPageTop, kPageWidth, kPageHeight);

    Label04 = AddLabel(Frame1, "Label04", QStringLiteral("默认坐标类型"), 150, 330, 1500);
    Combo4 = AddList(Frame1, "Combo4", ListedTypeNames(), 1680, 270, 1980);
    static const char* const captions[] = {"经纬度 --> 公里网", "公里网 --> 经纬度", "公里网间转换（ 坐标换带 ）"};
    static const int lefts[] = {3960, 6600, 9240}, widths[] = {2520, 2520, 3600};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(captions[i]), Frame1);
        o->setObjectName(QStringLiteral("OptionA%1").arg(i));
        o->setFont(SongTiFont(10.5, true));
        PlaceTwips(o, lefts[i], 285, widths[i], 360);
        OptionA[size_t(i)] = o;
    }

    LabLeft = AddLabel(Frame1, "LabLeft", QStringLiteral("默认中央子午线"), 150, 870, 1500);
    ComboLeft = AddList(Frame1, "ComboLeft", MeridianItems(), 1680, 810, 1980);
    LabComLeft = AddLabel(Frame1, "LabComLeft", QString(), 3840, 870, 6840);
    LabRight = AddLabel(Frame1, "LabRight", QStringLiteral("右侧中央子午线"), 150, 1350, 1500);
    ComboRight = AddList(Frame1, "ComboRight", MeridianItems(), 1680, 1290, 1980);
    LabComRight = AddLabel(Frame1, "LabComRight", QString(), 3840, 1350, 6840);
    LabelAAA111 = AddLabel(Frame1, "LabelAAA111",
                            QStringLiteral("输入公里网Ｙ数据时，都忽略前面的分带号，留取六位整数。"), 150, 870, 10500);
    LabelAAA222 = AddLabel(Frame1, "LabelAAA222",
                            QStringLiteral("示例：114°子午线，没有六度带号，三度带号为38，度半带号为75。 "
                                           "当中央子午线确定后，除分带号不同外，尾部六位Y值是相同的。"),
                            150, 1800, 14600, 360);
}

void FormZB::buildAreaPages()
{
    static const char* const letters[] = {"B", "C", "D", "E"};
    static const char* const newAreaNames[] = {"Command参数1954and1980", "Command参数1980and2000",
                                               "Command参数1954and2000", "Command参数地方坐标"};
    for (int p = 0; p < 4; ++p) {
        AreaPage& page = Pages[size_t(p)];
        const QString letter = QString::fromLatin1(letters[p]);
        page.frame = new QGroupBox(letter, this);
        page.frame->setObjectName(QStringLiteral("Frame%1").arg(p + 2));
        PlaceTwips(page.frame, kPageLeft, kPageTop, kPageWidth, kPageHeight);
        page.frame->hide();

        page.areas = AddList(page.frame, "", {}, 150, 270, 3510);
        page.areas->setObjectName(QStringLiteral("ComboQuYu") + letter);
        page.areas->setToolTip(QStringLiteral("根据你选择的工作区域，决定坐标转换参数。"));
        page.newArea = AddButton(page.frame, newAreaNames[p], QStringLiteral("根据附近已知点，新建工作区转换参数"),
                                  3840, 255, 4200);
        page.newArea->setFont(SongTiFont(9));

        static const struct {
            const char* label;
            int left, labelWidth, width;
        } boxes[] = {{"ID ", 150, 360, 1500}, {"点数", 2130, 480, 480},  {"固化", 3210, 480, 480},
                     {"信度", 4290, 480, 1200}, {"子午线", 6090, 720, 1500}, {"", 8430, 0, 1500},
                     {"", 10050, 0, 1500}};
        for (int b = 0; b < 7; ++b) {
            if (b < 5)
                AddLabel(page.frame, "", QString::fromUtf8(boxes[b].label), boxes[b].left, 810, boxes[b].labelWidth);
            auto* e = new QLineEdit(page.frame);
            e->setObjectName(QStringLiteral("Text") + letter + QString::number(b + 1));
            e->setReadOnly(true);
            PlaceTwips(e, boxes[b].left + boxes[b].labelWidth, 780, boxes[b].width, 330);
            e->setVisible(b < 5);
            page.boxes[size_t(b)] = e;
        }
        page.zones = AddLabel(page.frame, "", QString(), 150, 1260, 8400);
        page.zones->setObjectName(QStringLiteral("Label") + letter + QStringLiteral("11"));
        auto* note = AddLabel(page.frame, "", QStringLiteral("请先收集一至三个点在两套坐标系下的对应坐标数据；"
                                                              "输入软件计算出该工区的△X、△Y、△H等差值参数；"
                                                              "利用已知参数完成其它点的跨系统转换。"),
                               150, 1620, 14600, 600);
        note->setWordWrap(true);
    }
}

void FormZB::buildBoxes()
{
    OptionLeft = AddCheck(this, "OptionLeft", 120, 4260, 4080);
    CheckLeft = AddCheck(this, "CheckLeft", 4320, 4260, 1500);
    OptionRight = AddCheck(this, "OptionRight", 7680, 4260, 4080);
    CheckRight = AddCheck(this, "CheckRight", 11880, 4260, 1500);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 120, kBoxTop, 7500, kBoxHeight);
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    PlaceTwips(Text2, 7680, kBoxTop, 7440, kBoxHeight);
    for (QPlainTextEdit* box : {Text1, Text2})
        SetUpCoordinateBox(box, 10.5);
    // The right box's note lines are longer than the box is wide: they wrap at its edge instead of
    // giving every row a horizontal scroll.
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const int row = kBoxTop + kBoxHeight + 60;
    dcButDu = AddButton(this, "dcButDu", QStringLiteral("度°(F5)"), 120, row, 1140);
    dcButFen = AddButton(this, "dcButFen", QStringLiteral("分′(F6)"), 1320, row, 1140);
    dcButMiao = AddButton(this, "dcButMiao", QStringLiteral("秒″(F7)"), 2520, row, 1140);
    dcButBaoCun = AddButton(this, "dcButBaoCun", QStringLiteral("保存此栏"), 3720, row, 1200);
    dcButHuiFu = AddButton(this, "dcButHuiFu", QStringLiteral("恢复前值"), 4980, row, 1200);
    dcButTiQu = AddButton(this, "dcButTiQu", QStringLiteral("提取文本"), 6240, row, 1200);
    dcButZhuanHuan = AddButton(this, "dcButZhuanHuan", QStringLiteral("都转换为 Excel 直接可用的格式"), 7680, row,
                                3720);
    dcButClear = AddButton(this, "dcButClear", QStringLiteral("清空此栏"), 11520, row, 1740);
    dcButSave = AddButton(this, "dcButSave", QStringLiteral("保存文本"), 13380, row, 1740);

    const int convertTop = row + 480;
    dcButJiSuan1 = AddButton(this, "dcButJiSuan1", QString(), 120, convertTop, kDesignConvertWidth, {}, 450);
    dcButJiSuan2 = AddButton(this, "dcButJiSuan2", QString(), 120 + kDesignConvertWidth + 240, convertTop,
                              kDesignConvertWidth, {}, 450);
    for (DcButton* b : {dcButJiSuan1, dcButJiSuan2}) {
        b->setFont(SongTiFont(10.5, true));
        b->setFaceColor(BgrColour(0x00C0FFC0));
    }

    LabelA1 = AddLabel(this, "LabelA1",
                        QStringLiteral("① 坐标网北向为正X、东向为正Y； ② 公里网Y值自动取6位整数，忽略分带号； "
                                       "③ 经纬度为：度度°分分′秒秒.9999″格式，④ 分秒的数值不能超过60。"),
                        120, convertTop + 540, 15000, 300);
}

void FormZB::buildNavigation()
{
    struct Nav {
        DcButton** button;
        const char* name;
        const char* caption;
        int row, column;
    };
    const Nav navs[] = {
        {&dcButton4, "dcButton4", "坐标自由变换", 0, 0}, {&dcButton0, "dcButton0", "单点坐标换带", 0, 1},
        {&dcButton1, "dcButton1", "手持GPS设置", 0, 2},  {&dcButton2, "dcButton2", "Qy科学计算", 0, 3},
        {&dcButton3, "dcButton3", "角度变换", 0, 4},     {&dcButton7, "dcButton7", "地形图分幅", 1, 0},
        {&dcButton6, "dcButton6", "方位与面积", 1, 1},   {&dcButton5, "dcButton5", "最新版本", 1, 2},
        {&dcButton9, "dcButton9", "帮助 Ｆ1", 1, 3},     {&dcButton10, "dcButton10", "退出 ESC", 1, 4},
    };
    for (const Nav& n : navs) {
        DcButton* b = AddButton(this, n.name, QString::fromUtf8(n.caption), 4320 + 2182 * n.column,
                                 60 + 480 * n.row, 2100, {}, 420);
        b->setFont(SongTiFont(10.5));
        b->setFaceColor(BgrColour(0x0080C0FF));
        *n.button = b;
    }
}

} // namespace qy
