#include "shell/calculator.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <optional>

#include "core/engine.h"
#include "core/expression.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/database.h"
#include "platform/host.h"
#include "platform/ui/dcbutton.h"
#include "shell/keypad.h"
#include "shell/mainmenu.h"
#include "shell/menudb.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "platform/ui/fonts.h"

namespace qy {

QString DeveloperCodeWord = QStringLiteral("Kqe");

namespace {

Form1* g_current = nullptr;

const QString kWaitText = QStringLiteral("正在计算，因计算步骤复杂，可能需要一段时间，请稍等。。。。。。");
const QString kCheckNotice = QStringLiteral("请在重要计算时仔细核对运算成果，多次运算后尾部采用近似值表示。\r\n"
                                            "如有计算错误，请通知软件作者，视情况给予部分奖励。");
const QString kSeriousError = QStringLiteral("算式中存在严重错误，请查找原因，修改算式后再计算。");
const QString kRightAngleNote = QStringLiteral("直角可表示为90度0分0秒(90.0000度)、90.0000百分度、π/2（=1.570796327）。"
                                               "45度59分59.99秒可表示为45.595999度(60进制)。");

const QString kExamples[18] = {
    QStringLiteral("示例  -1。115671/-5.0432123478加3。33123-4。444+(-5。53456*-2.0123456+8。8880123)\\-3.3456"),
    QStringLiteral("示例  -1。123^3-(4。4441-5。5554%)^-8。8881-3.7!/567.37143"),
    QStringLiteral("示例  -1-2.0034521除3.0023417+33-44"),
    QStringLiteral("示例  -3+（1乘2-1）除4-sin(-45.595999)+(cos(-45.595999)-tan(-45.595999))*5+cot(-45.595999)/3"),
    QStringLiteral("示例  Asin(-0.456789321)+Acos(-0.123456789)-Atan(-1.456789321)+Acot(-2.234567891)"),
    QStringLiteral("示例  sinh ( +2.0123 ) +sinh ( -2 ) +cosh ( -2.1 ) -tanh ( -2.34 ) -coth ( -1.234 ) "),
    QStringLiteral("示例  sec ( 23.45599 ) -csc ( 34.595987 ) -Asec ( -2.0123 ) +Acsc ( -3.016789 ) "),
    QStringLiteral("示例  ( lg ( 6.234 )  / lg ( 0.24531231 )  ) -ln ( 1.3456317 ) +lg ( 6.345210 ) "),
    QStringLiteral("示例  sin(45.555555)+cos(145.555555)-tan(45.555555555)-cot(-45.555555555)"),
    QStringLiteral("示例  -0。11 加  [ 2.2 - 3。3 ]  乘以 -2 _  ( 5.5 - 6.6 + 7.7 )  除 -9 "),
    QStringLiteral("示例  -23.123e25*5 + 1.23456e12*1.2e1-1.111111111111111111122222222222222222222333333333e3/12345"),
    QStringLiteral("示例  12.234e12*45^3.00012+2.1234321e134/987654321^1.001"),
    QStringLiteral("示例  计算直角三角型的弦长  （r^2 + s^2) ^ 0.5"),
    QStringLiteral("示例  计算圆的面积  π* r^2 "),
    QStringLiteral("示例  计算球的体积  4/3 * π * r^3 "),
    QStringLiteral("示例  计算圆锥的体积  1/3 * π * r^2 * t "),
    QStringLiteral("示例采用弧度制 ( 0.000000005 + 0.00000006 - 123.0004567 )  * 0.00012345 / 167.234567 \\ 234.12 *  ( 1 / 0.00123 ) % + 12! - 0.234 ^ 1.01765 ^ 9 ^  ( 1 / 2 )  ^  ( 1 / 3 )  ^  ( 1 / 7 ) -sin ( 1.5959 )  * cos ( 0.5959 ) +tan ( 1.5969) -cot ( 3.5856543 ) + π - ε - 1e-28 "),
    QStringLiteral("示例  r * s * t * u * v * w * x * y * z "),
};

struct CheckValue {
    int slot;
    QString back, forward;
};

const CheckValue kChecks[] = {
    {1, QStringLiteral("2.4059120570021821219456683533"), QStringLiteral("2.4059120570021821219456683533")},
    {2, QStringLiteral("-1.458550153546744806316377515"), QStringLiteral("-1.458550153546744806316377515")},
    {3, QStringLiteral("-12.667296497264118870946634755"), QStringLiteral("-12.667296497264118870946634755")},
    {4, QStringLiteral("6.29838657043613382880812183  角度用度分秒格式时计算"), QStringLiteral("6.29838657043613382880812183  角度用度分秒格式时计算")},
    {5, QStringLiteral("281.33504626506799595771344781  用百分度格式时得到的正确值"), QStringLiteral("281.33504626506799595771344781  用百分度格式时得到的正确值")},
    {6, QStringLiteral("6.35768161559461"), QStringLiteral("6.35768161559461")},
    {7, QStringLiteral("-139.339136444862  用度分秒格式时得到的错误值--验证用"), QStringLiteral("-139.339136444862   用度分秒格式时得到的错误值--验证用")},
    {8, QStringLiteral("-0.796714777859288"), QStringLiteral("-0.796714777859288")},
    {9, QStringLiteral("度分秒 -0.174953980558103538960814575  百分度 -0.1495352280195320427937116182"), QStringLiteral("度分秒 -0.174953980558103538960814578    百分度 -0.149535228019532042793711622")},
    {10, QStringLiteral(" 2.8233333333333333333333333333"), QStringLiteral(" 2.8233333333333333333333333333")},
    {11, QStringLiteral(" -1156149999999985185280000000.1"), QStringLiteral(" -1156149999999985185280000000.1")},
    {12, QStringLiteral(" 2.10590514306334E+125"), QStringLiteral(" 2.10590514306334E+125")},
    {17, QStringLiteral("约数  479001558.464642617773159716"), QStringLiteral("约数  479001558.464642617773159716")},
    {18, QStringLiteral(" 362880 "), QStringLiteral(" 362880 ")},
};

// The result box needs a fixed pitch: the layout counts columns, single-byte
// characters one and Chinese characters two (like the 宋体 of the original's
// result box, whose Latin letters are half the width of its Chinese ones).
QFont ResultFont()
{
    return FixedPitchFont(18);
}

// VB-style comparison of texts by character code.
bool TextGreater(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) > 0;
}

QColor AngleButtonColour(const QString& caption)
{
    if (caption == QStringLiteral("弧度角"))
        return QColor(255, 192, 192);
    if (caption == QStringLiteral("百分度.9999"))
        return QColor(255, 192, 255);
    return QColor(192, 255, 255);
}

void SetButtonColour(QPushButton* b, const QColor& c)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; border-radius: 3px; }"
                                    "QPushButton:pressed { background-color: %2; }")
                         .arg(c.name(), c.darker(115).name()));
}

} // namespace

const QString kResultTip = QStringLiteral("运算结果显示在此处，尾部用__补齐小数位数。");

// The result box: a read-only line that tells where its text columns begin.
class CalculatorResultBox : public QLineEdit {
public:
    explicit CalculatorResultBox(QWidget* parent) : QLineEdit(parent)
    {
        setToolTip(kResultTip);
        // Any text but a cut message puts the box's own tooltip back.
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text != cutMessage_) {
                cutMessage_.clear();
                setToolTip(kResultTip);
            }
        });
    }
    // Shows a message; one wider than the box is cut at its right edge with
    // "…", and the whole message goes into the tooltip.
    void showMessage(const QString& message)
    {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
        const int room = r.width() - textMargins().left() - textMargins().right() - 4; // 2 px each side
        const QString shown = fontMetrics().elidedText(message, Qt::ElideRight, room);
        if (shown == message) {
            setText(message);
            return;
        }
        cutMessage_ = shown;
        setText(shown);
        setToolTip(message.trimmed());
    }
    // The x of the first text column, in the box's own coordinates.
    int textStartX() const
    {
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
        return r.x() + textMargins().left() + 2; // Qt's line edits keep 2 px beside the text
    }
    qreal columnWidth() const { return QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')); }

private:
    QString cutMessage_; // the cut message on show, if any
};

// Ticks over the result box: one every five columns counted from the decimal
// point column 31 (long every ten), and the point mark "．" over column 31.
class ResultRuler : public QWidget {
public:
    ResultRuler(CalculatorResultBox* box, QWidget* parent) : QWidget(parent), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const qreal col = box_->columnWidth();
        const qreal x0 = box_->x() - x() + box_->textStartX();
        const auto centre = [&](int column) { return x0 + (column - 0.5) * col; };
        p.setPen(QColor(96, 96, 96));
        for (int c = 31 % 5; c * col < width(); c += 5) {
            if (c < 1)
                continue;
            const qreal x = centre(c);
            if (x > width())
                break;
            const bool longTick = (c - 31) % 10 == 0;
            p.drawLine(QPointF(x, height() - 1), QPointF(x, longTick ? height() - 9 : height() - 5));
        }
        // The decimal point column.
        p.setPen(QColor(192, 0, 0));
        p.setBrush(QColor(192, 0, 0));
        p.drawEllipse(QPointF(centre(31), height() - 12), 2.0, 2.0);
    }

private:
    CalculatorResultBox* box_;
};

Form1::Form1(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                  "手持GPS设置、进制变换、数理统计等万用工具"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);
    buildControls();
    load();
}

Form1::~Form1()
{
    if (g_current == this)
        g_current = nullptr;
}

Form1* Form1::current()
{
    return g_current;
}

QString Form1::WorkedExample(int slot)
{
    return slot >= 1 && slot <= 18 ? kExamples[slot - 1] : QString();
}

QString Form1::HistoryCheckValue(int slot, bool forward)
{
    for (const CheckValue& c : kChecks)
        if (c.slot == slot)
            return forward ? c.forward : c.back;
    return QStringLiteral(" ");
}

QString Form1::historySlot(int slot) const
{
    return slot >= 1 && slot < history_.size() ? history_.at(slot) : QString();
}

void Form1::buildControls()
{
    constexpr int W = 820;
    setFixedSize(W, 572);

    label4_ = new ClickLabel(this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setText(QStringLiteral("Qy科学计算"));
    label4_->setFont(SongTiFont(18, true));
    {
        QPalette p = label4_->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 160));
        label4_->setPalette(p);
    }
    label4_->setGeometry(10, 6, 160, 36);
    label4_->onClick = [] { OpenWithShell(HomePageUrl); };

    label1_ = new ClickLabel(this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setText(QStringLiteral("显示版本号"));
    label1_->setFont(SongTiFont(10.5));
    label1_->setToolTip(QStringLiteral("随着软件升级，功能模块逐步增加，欢迎下载最新版本。"));
    label1_->setGeometry(172, 14, 64, 24);
    label1_->onClick = [this] { versionLabelClicked(); };

    command5_ = new QPushButton(QStringLiteral("度分秒.5959"), this);
    command5_->setObjectName(QStringLiteral("Command5"));
    command5_->setAutoDefault(false);
    command5_->setFont(SongTiFont(12));
    command5_->setToolTip(QStringLiteral("角度的计量单位--度分秒.5959、弧度和百分度.9999。另外[梯度进制]参见[角度变换]模块。"));
    command5_->setGeometry(240, 8, 130, 34);
    SetButtonColour(command5_, AngleButtonColour(command5_->text()));
    connect(command5_, &QPushButton::clicked, this, &Form1::cycleAngleUnit);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setFont(SongTiFont(18));
    for (int i = 0; i <= 28; ++i)
        combo1_->addItem(i < 10 ? QStringLiteral("%1 位小数").arg(i) : QStringLiteral("%1位小数").arg(i));
    combo1_->setToolTip(QStringLiteral("设置小数位数"));
    combo1_->setGeometry(380, 6, 160, 38);
    combo1_->setEnabled(false); // until the window has loaded
    connect(combo1_, &QComboBox::currentIndexChanged, this, &Form1::decimalsChosen);

    text4_ = new QLineEdit(QStringLiteral("018"), this);
    text4_->setObjectName(QStringLiteral("Text4"));
    text4_->setReadOnly(true);
    text4_->setAlignment(Qt::AlignCenter);
    text4_->setFont(SongTiFont(24));
    text4_->setToolTip(QStringLiteral("当前算式的序号"));
    text4_->setGeometry(550, 4, 80, 42);

    const auto button = [this](const QString& name, const QString& caption, const QString& tip, const QColor& face,
                               qreal points = 12) {
        auto* b = new DcButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFaceColor(face);
        b->setFont(SongTiFont(points));
        return b;
    };
    const QColor blueFace(176, 208, 240), greenFace(176, 232, 176), greyFace(208, 208, 200);
    auto* back = button(QStringLiteral("dcButton11"), QStringLiteral("<--"), QStringLiteral("提取前一个的算式"), blueFace);
    back->setGeometry(640, 8, 80, 34);
    connect(back, &QPushButton::clicked, this, [this] { browse(false); });
    auto* forward = button(QStringLiteral("dcButton12"), QStringLiteral("-->"), QStringLiteral("提取后一个的算式"), blueFace);
    forward->setGeometry(728, 8, 80, 34);
    connect(forward, &QPushButton::clicked, this, [this] { browse(true); });

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(SongTiFont(18));
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setToolTip(QStringLiteral("建议将常用公式存入一文本文件中，使用时复制到此处。"));
    text1_->setGeometry(10, 50, W - 20, 92);
    text1_->setTabChangesFocus(true);
    connect(text1_, &QPlainTextEdit::textChanged, this, &Form1::text1Changed);

    auto* label2 = new QLabel(QStringLiteral("="), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(SongTiFont(18, true));
    label2->setToolTip(QStringLiteral("计算结果"));
    label2->setGeometry(10, 166, 22, 36);

    text2_ = new CalculatorResultBox(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setReadOnly(true);
    text2_->setFont(ResultFont());
    text2_->setGeometry(34, 164, W - 44, 40);

    ruler_ = new ResultRuler(text2_, this);
    ruler_->setObjectName(QStringLiteral("Ruler"));
    ruler_->setGeometry(34, 146, W - 44, 18);

    text3_ = new QPlainTextEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setReadOnly(true);
    text3_->setFont(SongTiFont(14.25));
    {
        QPalette p = text3_->palette();
        p.setColor(QPalette::Base, QColor(208, 208, 208));
        p.setColor(QPalette::Text, QColor(64, 64, 64));
        text3_->setPalette(p);
    }
    text3_->setToolTip(QStringLiteral("状态栏---对当前功能的解释、说明"));
    text3_->setGeometry(10, 210, W - 20, 64);

    // The keypad: six rows of ten keys.
    constexpr int keyTop = 282, keyW = 58, keyH = 44, gap = 3;
    for (int n = 1; n <= KeypadKeyCount; ++n) {
        const KeypadKey& key = KeypadKeyAt(n);
        auto* b = new DcButton(key.caption, this);
        b->setObjectName(QStringLiteral("XqBut%1").arg(n));
        const int row = (n - 1) / 10, column = (n - 1) % 10;
        b->setGeometry(10 + column * (keyW + gap), keyTop + row * (keyH + gap), keyW, keyH);
        b->setFont(SongTiFont(n <= 20 ? 14 : 10.5, n <= 20));
        b->setCaptionColor(n <= 20 ? QColor(192, 0, 0) : QColor(0, 0, 128));
        b->setFaceColor(n <= 20 ? QColor(240, 236, 224) : QColor(228, 232, 240));
        connect(b, &QPushButton::clicked, this, [this, n] { keypadClicked(n); });
    }

    // The buttons beside the keypad, two columns of six.
    constexpr int colA = 630, colB = 722, bw = 88;
    const auto place = [&](DcButton* b, int column, int row) {
        b->setGeometry(column, keyTop + row * (keyH + gap), bw, keyH);
    };
    calculateButton_ = button(QStringLiteral("dcButton10"), QStringLiteral("计 算"), QStringLiteral("等同于[回车]按钮"),
                              QColor(0, 255, 0), 14);
    calculateButton_->setDefaultButton(true);
    place(calculateButton_, colA, 0);
    connect(calculateButton_, &QPushButton::clicked, this, &Form1::calculate);
    clearButton_ = button(QStringLiteral("dcButton9"), QStringLiteral("清 零"), QStringLiteral("等同于[ESC]按钮"),
                          QColor(255, 176, 96), 14);
    clearButton_->setCancelButton(true);
    place(clearButton_, colB, 0);
    connect(clearButton_, &QPushButton::clicked, this, &Form1::clearAndStore);

    auto* variables = button(QStringLiteral("dcButton13"), QStringLiteral("修改变量"), QStringLiteral("修改 r - z 九个变量的值"), greenFace);
    place(variables, colA, 1);
    connect(variables, &QPushButton::clicked, this, [this] {
        text3_->setPlainText(QStringLiteral("一个") + kRightAngleNote);
        openTool(WindowId::Variables, false);
    });
    auto* help = button(QStringLiteral("dcButton14"), QStringLiteral("帮 助 F1"), QStringLiteral("查看--帮助文件"), greenFace);
    place(help, colB, 1);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFile(HelpContext); });

    struct Tool {
        const char* caption;
        std::optional<WindowId> window; // none: an address
        std::function<void()> address;
    };
    const Tool tools[8] = {
        {"数理统计", WindowId::Statistics, {}},
        {"角度变换", WindowId::AngleConverter, {}},
        {"进制换算", WindowId::BaseCalculator, {}},
        {"Velmora工具", std::nullopt, [] { OpenWithShell(SiteUrl); }},
        {"定积分", WindowId::Integral, {}},
        {"排列组合", WindowId::Permutations, {}},
        {"累计求和", WindowId::CumulativeSum, {}},
        {"最新版本", std::nullopt, [] { OpenWithShell(HomePageUrl); }},
    };
    for (int i = 0; i < 8; ++i) {
        const Tool& t = tools[i];
        auto* b = button(QStringLiteral("dcButton%1").arg(i + 1), QString::fromUtf8(t.caption), QString(), greyFace);
        place(b, i % 2 == 0 ? colA : colB, 2 + i / 2);
        const std::optional<WindowId> window = t.window;
        const auto address = t.address;
        connect(b, &QPushButton::clicked, this, [this, window, address] {
            if (window)
                openTool(*window, true);
            else
                address();
        });
    }

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { ShowHelpFile(HelpContext); });

    // The window sees every key before its controls (and the focus changes of
    // the expression and status boxes).
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

void Form1::load()
{
    SetOutputFormats();
    ResetCalcState();
    AngleUnit = 60;
    savedSelStart_ = 0;
    savedSelLength_ = 0;
    workingResult_.clear();
    approximateResult_ = false;
    const char letters[] = "RSTUVWXYZ";
    for (int i = 0; i < 9; ++i)
        Var(letters[i]) = CalcValue::int16(static_cast<std::int16_t>(i + 1));
    history_ = QStringList(HistorySlots + 1);
    for (int slot = 1; slot <= 18; ++slot)
        history_[slot] = kExamples[slot - 1];
    historyLastSlot_ = 18;
    historyCurrentSlot_ = 18;
    historyBrowseCount_ = 0;
    IncrementUseCount(QStringLiteral("dcButJiSuan"));
    label1_->setText(VersionLabel());
    combo1_->setCurrentIndex(-1);
    combo1_->setCurrentIndex(DecimalPlaces >= 0 && DecimalPlaces <= 28 ? DecimalPlaces : 8);
    combo1_->setEnabled(true);
}

void Form1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!parentWidget()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    if (!shownOnce_) {
        shownOnce_ = true;
        activated();
    }
}

void Form1::activated()
{
    focusExpression();
    text2_->clear();
}

void Form1::openTool(WindowId window, bool onlyWhenHidden)
{
    if (onlyWhenHidden && WindowShown(window))
        return;
    // The calculator becomes active again when the window it opened closes.
    if (ShowWindow(window, this))
        activated();
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every key: the focus goes to the expression box, the result box empties.
        text2_->clear();
        if (!text1_->hasFocus())
            text1_->setFocus();
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (watched == text1_ && enter) {
            // Enter calculates; the expression box takes no line break.
            if (calculateButton_->isEnabled())
                calculateButton_->click();
            return true;
        }
        if (watched != text1_ && !enter && !key->text().isEmpty() && key->text().at(0).isPrint()
            && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            // A typed character goes on into the expression box.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(text1_, &copy);
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (watched == text1_)
            saveCaret();
        break;
    case QEvent::FocusIn:
        if (watched == text3_)
            focusExpression();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void Form1::saveCaret()
{
    const QTextCursor c = text1_->textCursor();
    savedSelStart_ = c.selectionStart();
    savedSelLength_ = c.selectionEnd() - c.selectionStart();
}

void Form1::focusExpression()
{
    text1_->setFocus(Qt::OtherFocusReason);
}

void Form1::putCaretAtSaved()
{
    QTextCursor c = text1_->textCursor();
    c.setPosition(qBound(0, savedSelStart_, static_cast<int>(text1_->toPlainText().size())));
    text1_->setTextCursor(c);
}

void Form1::text1Changed()
{
    text2_->clear();
}

void Form1::calculate()
{
    text2_->showMessage(kWaitText);
    text3_->setPlainText(kCheckNotice);
    text2_->repaint();
    text1_->setPlainText(TidyTypedExpression(text1_->toPlainText()));
    if (CalcErrorCount <= 0) {
        ResetCalcState();
        const QString expression = TrimBlanks(text1_->toPlainText());
        workingResult_ = EvaluateExpression(expression);
        workingResult_ = LayoutResultText(workingResult_, approximateResult_, PackedAngleCall(expression));
        if (approximateResult_)
            text3_->setPlainText(QStringLiteral("在运算中，某函数运算结果的有效数字较少，经混合运算后，可能从第")
                                 + QString::number(ResultSignificantDigits + 1)
                                 + QStringLiteral("位有效数字后不能满足精度要求，后部应于删除。"));
        text2_->setText(workingResult_);
    }
    if (CalcErrorCount <= 0) {
        if (TextGreater(CalcNotice, QStringLiteral("   ")))
            text3_->setPlainText(CalcNotice);
    } else {
        text2_->showMessage(TextGreater(CalcFirstError, QStringLiteral(" ")) ? CalcFirstError : kSeriousError);
        text3_->setPlainText(TrimBlanks(CalcErrorLog));
    }
    QTextCursor c = text1_->textCursor();
    c.movePosition(QTextCursor::End);
    text1_->setTextCursor(c);
    savedSelStart_ = static_cast<int>(text1_->toPlainText().size());
    savedSelLength_ = 0;
    ResetCalcState();
    focusExpression();
    text2_->setCursorPosition(0);
}

void Form1::clearAndStore()
{
    historyBrowseCount_ = 0;
    const QString expression = text1_->toPlainText();
    if (QString::compare(expression, QString(12, QLatin1Char(' ')), Qt::CaseSensitive) >= 0) {
        historyLastSlot_ += 1;
        if (historyLastSlot_ > HistorySlots)
            historyLastSlot_ = 1;
        historyCurrentSlot_ = historyLastSlot_;
        history_[historyCurrentSlot_] = expression;
    }
    text1_->clear();
    text2_->clear();
    text3_->setPlainText(kRightAngleNote);
    text4_->setText(QString::number(historyCurrentSlot_));
    savedSelStart_ = 0;
    savedSelLength_ = 0;
    workingResult_.clear();
    approximateResult_ = false;
    focusExpression();
}

void Form1::browse(bool forward)
{
    if (historyBrowseCount_ > 0) {
        if (forward) {
            historyCurrentSlot_ += 1;
            if (historyCurrentSlot_ > historyLastSlot_)
                historyCurrentSlot_ = 1;
        } else {
            historyCurrentSlot_ -= 1;
        }
    }
    if (historyBrowseCount_ < 1000)
        historyBrowseCount_ += 1;
    if (historyCurrentSlot_ <= 0)
        historyCurrentSlot_ = historyLastSlot_;
    text1_->setPlainText(history_.value(historyCurrentSlot_));
    if (!forward)
        text2_->setText(QStringLiteral(" "));
    text3_->setPlainText(forward ? QStringLiteral("向后显示已经存储的算式，以便你重复利用算式进行计算。")
                                 : QStringLiteral("向前显示已经存储的算式，以便你重复利用算式进行计算。"));
    text4_->setText(QString::number(historyCurrentSlot_));
    text2_->setText(HistoryCheckValue(historyCurrentSlot_, forward));
    text2_->setCursorPosition(0);
    focusExpression();
}

void Form1::decimalsChosen(int index)
{
    if (index < 0)
        return;
    // The whole number the entry begins with.
    const QString entry = combo1_->itemText(index);
    int places = 0;
    for (const QChar c : entry) {
        if (!c.isDigit())
            break;
        places = places * 10 + c.digitValue();
    }
    DecimalPlaces = places;
}

void Form1::cycleAngleUnit()
{
    text3_->setPlainText(QStringLiteral("循环改变角度的计量单位--度分秒.5959、弧度和百分度.9999。\r\n"
                                        "混合计算要保持角度单位相同，角度相加减不要使用度分秒.5959格式。"));
    const QString caption = command5_->text();
    QString next;
    if (caption == QStringLiteral("度分秒.5959")) {
        next = QStringLiteral("弧度角");
        AngleUnit = 3;
    } else if (caption == QStringLiteral("弧度角")) {
        next = QStringLiteral("百分度.9999");
        AngleUnit = 100;
    } else if (caption == QStringLiteral("百分度.9999")) {
        next = QStringLiteral("度分秒.5959");
        AngleUnit = 60;
    } else {
        return;
    }
    command5_->setText(next);
    SetButtonColour(command5_, AngleButtonColour(next));
}

void Form1::keypadClicked(int index)
{
    if (index < 1 || index > KeypadKeyCount)
        return;
    // A key pressed without taking the focus (from the keyboard or from code)
    // still inserts at the caret of the moment.
    if (text1_->hasFocus())
        saveCaret();
    const KeypadKey& key = KeypadKeyAt(index);
    if (index == KeypadFEKey) {
        text3_->setPlainText(KeypadHint(key.hint));
        if (!TextGreater(text2_->text(), QStringLiteral(" "))) {
            text2_->clear();
            focusExpression();
            putCaretAtSaved();
            return;
        }
        text2_->setText(ToScientificText(CalcValue(text2_->text())));
        ResetCalcState();
        return;
    }
    QString inserted = key.inserted;
    int advance = key.caretAdvance;
    if (index == KeypadRandomKey) {
        inserted = RandomFractionText();
        advance = static_cast<int>(inserted.size());
    }
    QString text = text1_->toPlainText();
    KeypadInsert(text, savedSelStart_, savedSelLength_, inserted, advance);
    text1_->setPlainText(text);
    text3_->setPlainText(KeypadHint(key.hint));
    text2_->clear();
    focusExpression();
    putCaretAtSaved();
}

void Form1::versionLabelClicked()
{
    if (text1_->toPlainText() == DeveloperCodeWord && !DeveloperCodeWord.isEmpty()) {
        if (ShowWindow(WindowId::DeveloperTest, this))
            activated();
    } else {
        OpenWithShell(HomePageUrl);
    }
}

} // namespace qy
