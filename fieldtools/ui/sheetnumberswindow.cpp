#include "fieldtools/ui/sheetnumberswindow.h"

#include <QComboBox>
#include <algorithm>
#include <array>
#include <cmath>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>

#include "core/angles.h"
#include "core/engine.h"
#include "fieldtools/sheetentry.h"
#include "fieldtools/sheetneighbourhood.h"
#include "fieldtools/sheetscales.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "platform/ui/fonts.h"

namespace qy {

namespace {

// The neighbourhood's cells: left and top edge of the grid and the size of one cell.
constexpr int kGridLeft = 112, kGridTop = 96, kCellWidth = 120, kCellHeight = 96;

constexpr unsigned kDarkRed = 0xC0, kGrey = 0x808080, kLightBlue = 0xFFC0C0, kDarkBlue = 0xC00000,
                   kRed = 0x0000FF, kGreen = 0x80FF80;

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place, Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// A box taking at most `length` typed characters; any number of them when 0.
// `takes`, when given, refuses the keys that would leave a text it does not take.
QLineEdit* MakeBox(QWidget* parent, const QString& text, const QRect& place, int length, const QString& tip,
                   std::function<bool(const QString&)> takes = {})
{
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setToolTip(tip);
    if (length > 0)
        SetTypingLimit(box, length, std::move(takes));
    return box;
}

// The entry of a code field (CodeFieldEdit): blanks around a paste go, a
// blank inside and a key beyond the box's digits are refused. Text set by
// code is taken whole.
class CodeFieldEntry : public QValidator {
public:
    CodeFieldEntry(QLineEdit* box, int length) : QValidator(box), length_(length), shown_(box->text())
    {
        box->setValidator(this);
        // The box already holds an edit when it asks; the text before it is kept here.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
    }
    State validate(QString& input, int& pos) const override
    {
        const std::optional<QString> kept = CodeFieldEdit(input, shown_, length_);
        if (!kept)
            return Invalid;
        if (*kept != input) {
            qsizetype front = 0; // the blanks taken off in front
            while (front < input.size() && input.at(front).isSpace())
                ++front;
            pos = int(std::clamp<qsizetype>(pos - front, 0, kept->size()));
            input = *kept;
        }
        return Acceptable;
    }

private:
    int length_;
    QString shown_;
};

// A divider or frame line of the neighbourhood.
QFrame* MakeLine(QWidget* parent, const QRect& place)
{
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    line->setStyleSheet(QStringLiteral("background-color: #000080;"));
    return line;
}

} // namespace

SheetNumbersWindow::SheetNumbersWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDC1"));
    SetHelpContext(this, 50);
    setWindowTitle(QStringLiteral(" Velmora计算 --- 图幅编号"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(11760), TwipsToPixels(8430));
    if (const QScreen* shown = screen())
        move(shown->availableGeometry().center() - rect().center());
    setFont(SongTiFont(9));
    SetBackColour(this, BgrColour(0xF0F8F0));

    buildNeighbourhood();
    buildEntry();
    attachHandlers();

    // Load: the scale 1:500,000 and a first conversion of the designed position.
    SetOutputFormats();
    ResetCalcState();
    engine.CodeDigitFormat = QStringLiteral("000");
    engine.CentreLat = 41.0;
    engine.CentreLon = 117.5;
    SetOption(OptBiLi[1], true);
    ActiveEntry = 0;
    convert();
    dcButZhuan->setFocus();
}

SheetNumbersWindow::~SheetNumbersWindow()
{
    ResetCalcState();
}

void SheetNumbersWindow::buildNeighbourhood()
{
    LabelTop = new ClickLabel(this);
    LabelTop->setText(QStringLiteral("地形图 -- 图幅编号"));
    LabelTop->setGeometry(20, 6, 470, 36);
    LabelTop->setAlignment(Qt::AlignCenter);
    LabelTop->setFont(SongTiFont(20, true));
    SetForeColour(LabelTop, BgrColour(kDarkRed));

    LabNSWE = MakeLabel(this, QStringLiteral("粗体为1993-2012新编码"), QRect(20, 42, 470, 18), Qt::AlignHCenter);

    const int right = kGridLeft + 3 * kCellWidth, bottom = kGridTop + 3 * kCellHeight;
    Shape1 = new QFrame(this);
    Shape1->setGeometry(kGridLeft, kGridTop, 3 * kCellWidth + 1, 3 * kCellHeight + 1);
    Shape1->setStyleSheet(QStringLiteral("border: 1px dotted #000080;"));
    Shape2 = new QFrame(this);
    // Just inside the middle sheet, so that the dividers on its edges stay readable.
    Shape2->setGeometry(kGridLeft + kCellWidth + 4, kGridTop + kCellHeight + 4, kCellWidth - 8, kCellHeight - 8);
    Shape2->setStyleSheet(QStringLiteral("border: 2px solid #C00000;"));

    for (int i = 1; i <= 9; ++i) {
        const int x = kGridLeft + (i - 1) % 3 * kCellWidth, y = kGridTop + (i - 1) / 3 * kCellHeight;
        LabXin[i] = MakeLabel(this, QString(), QRect(x + 1, y + 24, kCellWidth - 2, 22), Qt::AlignHCenter);
        LabXin[i]->setFont(SongTiFont(10.5, true));
        LabXin[i]->setToolTip(QStringLiteral("新图幅编号"));
        SetForeColour(LabXin[i], BgrColour(i == 5 ? kRed : kDarkBlue));
        LabOld[i] = MakeLabel(this, QString(), QRect(x + 1, y + 52, kCellWidth - 2, 20), Qt::AlignHCenter);
        LabOld[i]->setToolTip(QStringLiteral("1992年前--原图幅编号"));
    }
    for (int k = 1; k <= 3; ++k) {
        const int rowTop = kGridTop + (k - 1) * kCellHeight, colLeft = kGridLeft + (k - 1) * kCellWidth;
        LineA[k] = MakeLine(this, QRect(kGridLeft + kCellWidth - 1, rowTop, 2, kCellHeight));
        LineB[k] = MakeLine(this, QRect(kGridLeft + 2 * kCellWidth - 1, rowTop, 2, kCellHeight));
        LineC[k] = MakeLine(this, QRect(colLeft, kGridTop + kCellHeight - 1, kCellWidth, 2));
        LineD[k] = MakeLine(this, QRect(colLeft, kGridTop + 2 * kCellHeight - 1, kCellWidth, 2));
    }
    for (int j = 0; j < 4; ++j) {
        // Parallels at their lines on the left, south (0) at the bottom; meridians below.
        LabWeiDu[j] = MakeLabel(this, QString(), QRect(4, bottom - j * kCellHeight - 18, kGridLeft - 8, 18),
                                Qt::AlignRight);
        LabJingDu[j] = MakeLabel(this, QString(), QRect(kGridLeft + j * kCellWidth - kCellWidth / 2, bottom + 4,
                                                         kCellWidth, 18),
                                 Qt::AlignHCenter);
    }

    const auto moveButton = [this](const QString& caption, const QRect& place) {
        auto* b = new DcButton(caption, this);
        b->setGeometry(place);
        b->setFaceColor(BgrColour(kLightBlue));
        return b;
    };
    const int middleX = kGridLeft + 3 * kCellWidth / 2, middleY = kGridTop + 3 * kCellHeight / 2;
    dcButUp = moveButton(QStringLiteral("上 ↑"), QRect(middleX - 36, kGridTop - 30, 72, 24));
    dcButDown = moveButton(QStringLiteral("下 ↓"), QRect(middleX - 36, bottom + 26, 72, 24));
    dcButLeft = moveButton(QStringLiteral("← 左"), QRect(30, middleY - 12, 60, 24));
    dcButRight = moveButton(QStringLiteral("右 →"), QRect(right + 8, middleY - 12, 56, 24));
}

void SheetNumbersWindow::buildEntry()
{
    constexpr int left = 540;
    for (int i = 0; i < 12; ++i) {
        const int x = left + i / 6 * 118, y = 8 + i % 6 * 25;
        OptBiLi[i] = new QRadioButton(this);
        OptBiLi[i]->setGeometry(x, y + 2, 18, 18);
        LabBiLi[i] = new ClickLabel(this);
        LabBiLi[i]->setText(QString::fromUtf16(SheetScaleAt(i).caption));
        LabBiLi[i]->setGeometry(x + 20, y, 90, 22);
        LabBiLi[i]->setFont(SongTiFont(10.5, true));
    }
    LabTuID = MakeLabel(this, QString(), QRect(left, 162, 236, 20));

    ComIdS = new QComboBox(this);
    ComIdB = new QComboBox(this);
    ComIdS->addItems({QStringLiteral(" "), QStringLiteral("S")});
    ComIdB->addItem(QStringLiteral(" "));
    for (char16_t c = u'A'; c <= u'V'; ++c)
        ComIdB->addItem(QString(QChar(c)));
    for (QComboBox* combo : {ComIdS, ComIdB}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
    }
    ComIdS->setGeometry(left, 188, 42, 24);
    ComIdS->setToolTip(QStringLiteral("南北半球的标志"));
    ComIdB->setGeometry(left + 44, 188, 46, 24);
    ComIdB->setToolTip(QStringLiteral("纬度带号"));
    TextID1 = MakeBox(this, QString(), QRect(left + 92, 188, 30, 24), 0, QStringLiteral("经度的数字编码"));
    new CodeFieldEntry(TextID1, 2);
    TextID2 = MakeBox(this, QString(), QRect(left + 124, 188, 20, 24), 1, QStringLiteral("比例尺标识"));
    TextID2->setReadOnly(true);
    TextID2->setEnabled(false);
    TextID3 = MakeBox(this, QString(), QRect(left + 146, 188, 44, 24), 0, QStringLiteral("所在行的数字编码"));
    new CodeFieldEntry(TextID3, 4);
    TextID4 = MakeBox(this, QString(), QRect(left + 192, 188, 44, 24), 0, QStringLiteral("所在列的数字编码"));
    new CodeFieldEntry(TextID4, 4);

    // The position boxes take any text: a typo ("39.5" in the degrees, "-5" in
    // the minutes) stays whole as typed, for the conversion to name, instead of
    // losing the keys beyond a length and reading as another number ("39.").
    const auto positionRow = [this](int top, const QString& caption, const QString& tip, const QString& d,
                                    const QString& m, const QString& s) {
        MakeLabel(this, caption, QRect(left, top, 236, 20));
        const int y = top + 24;
        QLineEdit* boxes[3] = {MakeBox(this, d, QRect(left, y, 46, 24), 0, tip),
                               MakeBox(this, m, QRect(left + 64, y, 36, 24), 0, tip),
                               MakeBox(this, s, QRect(left + 118, y, 56, 24), 0, tip)};
        const QString marks[3] = {QStringLiteral("°"), QStringLiteral("′"), QStringLiteral("″")};
        for (int i = 0; i < 3; ++i)
            MakeLabel(this, marks[i], QRect(boxes[i]->geometry().right() + 3, y, 14, 24));
        return std::array<QLineEdit*, 3>{boxes[0], boxes[1], boxes[2]};
    };
    const auto lon = positionRow(222, QStringLiteral("图中间点的经度（东）"), QStringLiteral("经度"),
                                 QStringLiteral("117"), QStringLiteral("30"), QStringLiteral("00"));
    TextJdD = lon[0], TextJdF = lon[1], TextJdM = lon[2];
    const auto lat = positionRow(278, QStringLiteral("图中间点的纬度（北）"), QStringLiteral("纬度"),
                                 QStringLiteral("39"), QStringLiteral("58"), QStringLiteral("45"));
    TextWdD = lat[0], TextWdF = lat[1], TextWdM = lat[2];

    dcButZhuan = new DcButton(QStringLiteral("执行 编码转换"), this);
    dcButZhuan->setGeometry(left + 8, 344, 220, 34);
    dcButZhuan->setFaceColor(BgrColour(kGreen));
    dcButZhuan->setFont(SongTiFont(12, true));
    dcButZhuan->setToolTip(QStringLiteral("输入<编号>或<经纬度>后，执行编码转换"));

    LabelXinXi = MakeLabel(this, QStringLiteral("此处显示--提示信息"), QRect(left, 390, 236, 40), Qt::AlignHCenter);
    LabelXinXi->setWordWrap(true);
    LabelXinXi->setFont(SongTiFont(10.5, true));
    SetForeColour(LabelXinXi, BgrColour(kRed));

    LabBeiZhu = new ClickLabel(this);
    LabBeiZhu->setText(QStringLiteral("备注"));
    LabBeiZhu->setGeometry(12, 494, width() - 24, 52);
    LabBeiZhu->setWordWrap(true);
    LabBeiZhu->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabBeiZhu->setFrameShape(QFrame::Panel);
    LabBeiZhu->setFrameShadow(QFrame::Sunken);
}

void SheetNumbersWindow::attachHandlers()
{
    LabelTop->onClick = [this] {
        ActiveEntry = 36;
        PadTypedCode();
    };
    LabBeiZhu->onClick = LabelTop->onClick;
    for (int i = 0; i < 12; ++i) {
        OnClick(OptBiLi[i], [this, i] {
            ActiveEntry = 0;
            HighlightScale(i);
            SetScale(i);
            PadTypedCode();
        });
        LabBiLi[i]->onClick = [this, i] {
            ActiveEntry = 0;
            SetOption(OptBiLi[i], true);
            PadTypedCode();
        };
    }
    OnListClick(ComIdS, [this] {
        if (ActiveEntry == 1) {
            PadTypedCode();
            TypedCodeToCentre();
        }
    });
    OnListClick(ComIdB, [this] {
        if (ActiveEntry == 2) {
            PadTypedCode();
            TypedCodeToCentre();
        }
    });
    OnTextChange(TextID1, [this] { codeFieldChanged(TextID1, 3); });
    OnTextChange(TextID3, [this] { codeFieldChanged(TextID3, 5); });
    OnTextChange(TextID4, [this] { codeFieldChanged(TextID4, 6); });
    for (int i = 0; i < 6; ++i) {
        QLineEdit* box = positionBoxes(i);
        const int entry = entryOf(box);
        OnTextChange(box, [this, entry] { positionChanged(entry); });
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ComIdS, ComIdB, TextID1, TextID2, TextID3, TextID4, TextJdD,
                                                     TextJdF, TextJdM, TextWdD, TextWdF, TextWdM})
        w->installEventFilter(this);
    connect(dcButZhuan, &QPushButton::clicked, this, &SheetNumbersWindow::convert);
    connect(dcButDown, &QPushButton::clicked, this, [this] { moveNeighbourhood(dcButDown, 32); });
    connect(dcButLeft, &QPushButton::clicked, this, [this] { moveNeighbourhood(dcButLeft, 33); });
    connect(dcButRight, &QPushButton::clicked, this, [this] { moveNeighbourhood(dcButRight, 34); });
    connect(dcButUp, &QPushButton::clicked, this, [this] { moveNeighbourhood(dcButUp, 35); });
}

QLineEdit* SheetNumbersWindow::positionBoxes(int i) const
{
    QLineEdit* const boxes[6] = {TextJdD, TextJdF, TextJdM, TextWdD, TextWdF, TextWdM};
    return boxes[i];
}

int SheetNumbersWindow::entryOf(QObject* control) const
{
    const QObject* const controls[] = {ComIdS, ComIdB, TextID1, TextID2, TextID3, TextID4,
                                       TextJdD, TextJdF, TextJdM, TextWdD, TextWdF, TextWdM};
    const int entries[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 21, 22, 23};
    for (int i = 0; i < 12; ++i) {
        if (controls[i] == control)
            return entries[i];
    }
    return 0;
}

bool SheetNumbersWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const int entry = entryOf(watched)) {
            ActiveEntry = entry;
            PadTypedCode();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SheetNumbersWindow::HighlightScale(int index)
{
    index = std::clamp(index, 0, SheetScaleCount - 1);
    for (int i = 0; i < SheetScaleCount; ++i) {
        SetForeColour(LabBiLi[i], BgrColour(i == index ? kDarkRed : kGrey));
        SetBackColour(OptBiLi[i], BgrColour(i == index ? kDarkRed : kLightBlue));
    }
}

void SheetNumbersWindow::SetScale(int index)
{
    ActiveEntry = 0;
    engine.SetScale(index);
    const SheetScale& scale = SheetScaleAt(index);
    LabelXinXi->setText(QString::fromUtf16(scale.hint));
    SetBoxText(TextID1, QString());
    SetBoxText(TextID2, scale.codeBoxes ? engine.ScaleLetters[engine.ScaleIndex] : QString());
    TextID2->setVisible(scale.codeBoxes);
    SetBoxText(TextID3, QString());
    TextID3->setVisible(scale.codeBoxes);
    SetBoxText(TextID4, QString());
    TextID4->setVisible(scale.codeBoxes);
    LabTuID->setText(QString::fromUtf16(scale.example));
    LabBeiZhu->setText(QString::fromUtf16(scale.description) + QStringLiteral("\r\n")
                       + QString::fromUtf16(scale.note));
    dcButZhuan->setEnabled(true);
    dcButZhuan->setCaption(QStringLiteral("执行 编码转换"));
    clearNeighbourhood();
}

void SheetNumbersWindow::clearNeighbourhood()
{
    for (int i = 1; i <= 9; ++i) {
        LabXin[i]->clear();
        LabOld[i]->clear();
    }
    for (int k = 1; k <= 3; ++k)
        for (QFrame* line : {LineA[k], LineB[k], LineC[k], LineD[k]})
            line->setVisible(false);
    for (int j = 0; j < 4; ++j) {
        LabWeiDu[j]->clear();
        LabJingDu[j]->clear();
    }
}

int SheetNumbersWindow::codeFieldLimit(QLineEdit* box) const
{
    if (box == TextID1)
        return RowLetterColumnLimit(RowLetterText(ComIdB->currentText()));
    return box == TextID3 ? engine.SheetRows : engine.SheetCols;
}

void SheetNumbersWindow::codeFieldChanged(QLineEdit* box, int entry)
{
    if (ActiveEntry == entry) {
        const QString text = FilterCodeFieldText(box->text());
        SetBoxText(box, text);
        box->setCursorPosition(int(text.size()));
    }
    TypedCodeToCentre();
}

// Typing a position drops a typed code; the text stays exactly as typed, and
// the conversion reads it (ReadPositionBox) and names what it does not take.
void SheetNumbersWindow::positionChanged(int entry)
{
    if (ActiveEntry != entry)
        return;
    ClearTypedCode();
}

void SheetNumbersWindow::ClearTypedCode()
{
    SetListIndex(ComIdS, 0);
    SetListIndex(ComIdB, 0);
    SetBoxText(TextID1, QString());
    SetBoxText(TextID3, QString());
    SetBoxText(TextID4, QString());
}

void SheetNumbersWindow::PadTypedCode()
{
    // Each box is read at its turn: completing one may empty the others.
    QLineEdit* const boxes[3] = {TextID1, TextID3, TextID4};
    const int entries[3] = {3, 5, 6};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = boxes[i];
        if (ActiveEntry == entries[i] || box->text().trimmed().isEmpty())
            continue;
        const QString pattern = box == TextID1 ? QStringLiteral("00") : engine.CodeDigitFormat;
        SetBoxText(box, CompletedCodeFieldText(box->text(), codeFieldLimit(box), pattern));
    }
}

void SheetNumbersWindow::TypedCodeToCentre()
{
    for (int i = 0; i < 6; ++i)
        SetBoxText(positionBoxes(i), QString());
    ResetCalcState();
    // A code that does not read gives no centre: the conversion names what is wrong.
    const CodeFieldReading column = ReadCodeField(TextID1->text());
    const CodeFieldReading row = ReadCodeField(TextID3->text());
    const CodeFieldReading col = ReadCodeField(TextID4->text());
    if (!HemisphereRefusal(ComIdS->currentText()).isEmpty() || !RowLetterRefusal(ComIdB->currentText()).isEmpty()
        || !column.refusal.isEmpty() || !row.refusal.isEmpty() || !col.refusal.isEmpty()
        || !CodeFieldRangeRefusal(row, engine.SheetRows).isEmpty()
        || !CodeFieldRangeRefusal(col, engine.SheetCols).isEmpty())
        return;
    // A blank row letter names no band.
    const QString letter = RowLetterText(ComIdB->currentText());
    if (letter.isEmpty())
        return;
    const int span = RowLetterSpan(letter);
    const int columns = RowLetterColumnLimit(letter);
    const int band = RowLetterIndex(letter);
    const int north = SouthernHemisphere(ComIdS->currentText()) ? 4 - 4 * band : 4 * band;
    SetBoxText(TextWdD, QString::number(north - 2));
    SetBoxText(TextWdF, QStringLiteral("00"));
    SetBoxText(TextWdM, QStringLiteral("00.00"));
    // A number outside its box's range gives no centre either: the
    // conversion names it rather than taking the nearest sheet.
    if (column.empty || !CodeFieldRangeRefusal(column, columns).isEmpty())
        return;

    // An empty row or column box is the first row or column.
    const auto number = [](const CodeFieldReading& box) { return box.empty ? 1.0 : box.number; };
    const double c = number(column);
    const double west = span * (c - 1) - 180;
    const double r = number(row);
    const double lat = north - (r - 0.5) * engine.SheetLatSize;
    const double k = number(col);
    const double lon = west + double(span) / engine.SheetCols * (k - 0.5);

    ResetCalcState();
    const DmsTextParts latText = SplitDmsText(SheetDmsText(lat, true));
    const DmsTextParts lonText = SplitDmsText(SheetDmsText(lon, true));
    SetBoxText(TextWdD, latText.degrees);
    SetBoxText(TextWdF, latText.minutes);
    SetBoxText(TextWdM, latText.seconds);
    SetBoxText(TextJdD, lonText.degrees);
    SetBoxText(TextJdF, lonText.minutes);
    SetBoxText(TextJdM, lonText.seconds);
}

void SheetNumbersWindow::convert()
{
    ResetCalcState();
    ActiveEntry = 31;
    PadTypedCode();
    // A typed code that does not read, or a position box, is named; every box
    // stays as the user left it and the sheets shown stay.
    QString refusal = TypedCodeRefusal(ComIdS->currentText(), ComIdB->currentText(), TextID1->text(),
                                       TextID3->text(), TextID4->text(), engine.SheetRows, engine.SheetCols);
    // Latitude first, then longitude, each degrees, minutes, seconds.
    QLineEdit* const boxes[6] = {TextWdD, TextWdF, TextWdM, TextJdD, TextJdF, TextJdM};
    static const char* const names[6] = {"纬度的度", "纬度的分", "纬度的秒", "经度的度", "经度的分", "经度的秒"};
    const PositionPart parts[6] = {PositionPart::LatitudeDegrees,  PositionPart::Minutes, PositionPart::Seconds,
                                   PositionPart::LongitudeDegrees, PositionPart::Minutes, PositionPart::Seconds};
    std::array<PositionReading, 6> read;
    for (int i = 0; i < 6 && refusal.isEmpty(); ++i) {
        read[size_t(i)] = ReadPositionBox(parts[i], boxes[i]->text());
        refusal = PositionRefusal(QString::fromUtf8(names[i]), boxes[i]->text(), read[size_t(i)]);
    }
    if (!refusal.isEmpty()) {
        ShowMessage(refusal, windowTitle());
        return;
    }
    // Each box as the number it holds; "-" becomes "-0", which keeps the sign
    // of a position less than a degree south of the equator or west of Greenwich.
    for (int i = 0; i < 6; ++i)
        SetBoxText(boxes[i], read[size_t(i)].text());
    CalcValue packedLat, packedLon;
    if (!PackedFromPosition(read[0], read[1], read[2], packedLat)
        || !PackedFromPosition(read[3], read[4], read[5], packedLon))
        return;
    ShowNeighbourhood(DecDmsToDegrees(packedLat).toDouble(), DecDmsToDegrees(packedLon).toDouble());
}

bool SheetNumbersWindow::ShowNeighbourhood(double latitude, double longitude)
{
    try {
        const SheetNeighbourhood view = DescribeNeighbourhood(engine, latitude, longitude);
        for (int i = 1; i <= 9; ++i) {
            LabXin[i]->setText(view.newCodes[i - 1]);
            LabOld[i]->setText(view.oldCodes[i - 1]);
        }
        const auto differ = [&view](int a, int b) { return view.newCodes[a - 1] != view.newCodes[b - 1]; };
        for (int k = 1; k <= 3; ++k) {
            const int first = 3 * (k - 1) + 1; // first cell of row k
            LineA[k]->setVisible(differ(first, first + 1));
            LineB[k]->setVisible(differ(first + 1, first + 2));
            LineC[k]->setVisible(differ(k, k + 3));
            LineD[k]->setVisible(differ(k + 3, k + 6));
        }
        for (int j = 0; j < 4; ++j) {
            LabWeiDu[j]->setText(view.latTexts[j]);
            LabJingDu[j]->setText(view.lonTexts[j]);
        }
        SetBoxText(TextWdD, view.centreLat.degrees);
        SetBoxText(TextWdF, view.centreLat.minutes);
        SetBoxText(TextWdM, view.centreLat.seconds);
        SetBoxText(TextJdD, view.centreLon.degrees);
        SetBoxText(TextJdF, view.centreLon.minutes);
        SetBoxText(TextJdM, view.centreLon.seconds);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SheetNumbersWindow::moveNeighbourhood(DcButton* button, int entry)
{
    ResetCalcState();
    ActiveEntry = entry;
    ClearTypedCode();
    const double h = engine.SheetLatSize, w = engine.NeighbourColumnWidth();
    const double lat = engine.CentreLat, lon = engine.CentreLon;
    DcButton* opposite = nullptr;
    bool refused = false;
    double toLat = lat, toLon = lon;
    if (button == dcButDown) {
        opposite = dcButUp, refused = h - 88 > lat, toLat = lat - h;
    } else if (button == dcButUp) {
        opposite = dcButDown, refused = 88 - h < lat, toLat = lat + h;
    } else if (button == dcButLeft) {
        opposite = dcButRight, refused = w - 180 > lon, toLon = lon - w;
    } else {
        opposite = dcButLeft, refused = 180 - w < lon, toLon = lon + w;
    }
    opposite->setEnabled(true);
    if (refused)
        button->setEnabled(false);
    else
        ShowNeighbourhood(toLat, toLon);
}

} // namespace qy
