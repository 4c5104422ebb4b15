/*
 * Builds a fixed-size dialog of seven linked angle boxes and keeps them in step; each box takes
 * its opening text, typing limit and number from kBoxes. An event filter on every box records the
 * last one to take the focus in ActiveBox, and it turns keys that SymbolOfKey maps into unit signs
 * appended to the symbol box. Each box's text change calls boxChanged with that box's number. Only
 * the active box's change gathers all seven texts, runs ConvertAngleBox and writes the results
 * into the other six boxes and the note label. The global HighPrecision is saved when the window
 * opens and put back, with the calculation state reset, when it closes.
 */
#include "tools/ui/angleconverterwin.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/engine.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "tools/angleconvert.h"

namespace qy {

namespace {

// One row of the box table: the number that box() and boxChanged use, the text the box opens with,
// and its typing limit in characters.
struct BoxDesign {
    int number;
    const char16_t* text;
    int longest;
};

// The design texts form one example, -0°03′00″.
const BoxDesign kBoxes[] = {
    {AngleDegreesBox, u"-0", 30},
    // The design's two characters would refuse the third key of "5.5" or
    // "123" and leave another number: the box takes as many as the others.
    {AngleMinutesBox, u"3", 30},
    {AngleSecondsBox, u"0.0", 28},
    {AnglePackedBox, u"-0.0300", 30},
    {AngleSymbolBox, u"-0°03′00″", 30},
    {AngleDecimalBox, u"-.05", 30},
    {AngleRadianBox, u"-.0008726646259971647884618454", 30},
};

QLabel* Grey(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    SetForeColour(l, BgrColour(0x808080));
    return l;
}

} // namespace

AngleConverterWindow::AngleConverterWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral(" Velmora计算　---　Qy角度转换 "), QStringLiteral("Qy角度转换"));
    SetHelpContext(this, 45);
    SetBackColour(this, BgrColour(0xFFF0E0));

    // Each box gets its design text, its limit and this window's event filter, so eventFilter sees
    // its focus and keys; the switch stores it in its member, and any number not matched falls to
    // Text5.
    for (const BoxDesign& d : kBoxes) {
        auto* b = new QLineEdit(QString::fromUtf16(d.text), this);
        SetTypingLimit(b, d.longest);
        b->installEventFilter(this);
        switch (d.number) {
        case AngleDegreesBox: TextDu = b; break;
        case AngleMinutesBox: TextFen = b; break;
        case AngleSecondsBox: TextMiao = b; break;
        case AnglePackedBox: Text2 = b; break;
        case AngleSymbolBox: Text3 = b; break;
        case AngleDecimalBox: Text4 = b; break;
        default: Text5 = b; break;
        }
    }
    for (QLineEdit* b : {TextDu, TextFen, TextMiao})
        b->setAlignment(Qt::AlignCenter);

    auto* note = new QLabel(QStringLiteral("在某文本框输入已知数据，其它文本框自动显示转换成果"), this);
    grid->addWidget(note, 1, 0, 1, 4);

    // Notation 1: three boxes with their unit signs.
    auto* three = new QGridLayout;
    three->addWidget(TextDu, 0, 0);
    three->addWidget(new QLabel(QStringLiteral("°"), this), 0, 1);
    three->addWidget(TextFen, 0, 2);
    three->addWidget(new QLabel(QStringLiteral("′"), this), 0, 3);
    three->addWidget(TextMiao, 0, 4);
    three->addWidget(new QLabel(QStringLiteral("″"), this), 0, 5);
    three->addWidget(new QLabel(QStringLiteral("数字最大有效长度为28位"), this), 1, 0);
    three->addWidget(new QLabel(QStringLiteral("度分秒③型进行有效舍位"), this), 1, 4);
    three->setColumnStretch(0, 3);
    three->setColumnStretch(2, 1);
    three->setColumnStretch(4, 3);
    TextFen->setMaximumWidth(TwipsToPixels(900));
    grid->addWidget(new QLabel(QStringLiteral("度分秒①"), this), 2, 0);
    grid->addLayout(three, 2, 1, 1, 3);

    struct Row {
        const char16_t* caption;
        QLineEdit* box;
        const char16_t* unit;
        const char16_t* example;
    };
    const Row rows[] = {
        {u"度分秒②", Text2, u"°", u"45.52566879°"},
        {u"度分秒③", Text3, u"", u"45°52′56.6879″"},
        {u"百分度型", Text4, u"", u"45.882413305556"},
        {u"弧 度 型", Text5, u"", u"0.8007991809428"},
    };
    // Grid rows 1 and 2 already hold the note and the three-box notation, so the one-box notations
    // start at row 3. The key hint after Text3 takes a row of its own: Text2 and Text3 land on
    // rows 3 and 4, the hint on 5, Text4 and Text5 on 6 and 7, and LabelNote on 8.
    int row = 3;
    for (const Row& r : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(r.caption), this), row, 0);
        grid->addWidget(r.box, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(r.unit), this), row, 2);
        auto* example = new QHBoxLayout;
        example->addWidget(Grey(this, QStringLiteral("例子:")));
        example->addWidget(new QLabel(QString::fromUtf16(r.example), this));
        example->addStretch(1);
        grid->addLayout(example, row, 3);
        ++row;
        if (r.box == Text3) {
            grid->addWidget(new QLabel(QStringLiteral("上栏输入 45°52′56.6789″方法：45 [F5]  52 [F6]  56.6789 [F7]"), this),
                            row++, 1, 1, 3);
        }
    }
    // What a box that does not read is: its name, the text as typed and why.
    LabelNote = new QLabel(this);
    LabelNote->setWordWrap(true);
    // The window's size is fixed from sizeHint at the end, while the note is still empty, so this
    // two-line minimum is all the room a wrapped note has.
    LabelNote->setMinimumHeight(2 * LabelNote->fontMetrics().lineSpacing());
    SetForeColour(LabelNote, BgrColour(0x0000C0));
    grid->addWidget(LabelNote, row++, 0, 1, 4);
    for (const char16_t* text : {u"度分秒制：用360度代表一周，再把分秒按60进制表示。89.59599999999 接近直角。",
                                 u"百分度制：用360度代表一周，再把一度按100进制表示。89.99999999999 接近直角。",
                                 u"弧度制：用圆周率π= 3.14159265358979代表180度，1.57079632679 接近直角。"}) {
        grid->addWidget(new QLabel(QString::fromUtf16(text), this), row++, 0, 1, 4);
    }
    grid->setColumnMinimumWidth(1, TwipsToPixels(5400));

    for (const BoxDesign& d : kBoxes) {
        const int n = d.number;
        // The number is captured by value, so each box reports its own number to boxChanged; the
        // guard there decides whether the change converts.
        OnTextChange(box(n), [this, n] { boxChanged(n); });
    }

    // Load: the design example stays on show (writing "-0" into the box that
    // holds it converts nothing).
    ActiveBox = AngleDegreesBox;
    // HighPrecision is saved before SetOutputFormats runs, so the destructor can put back the
    // value it had when the window opened.
    SavedHighPrecision = HighPrecision;
    SetOutputFormats();
    SetBoxText(TextDu, QStringLiteral("-0"));
    ResetCalcState();
    setFixedSize(sizeHint());
}

AngleConverterWindow::~AngleConverterWindow()
{
    HighPrecision = SavedHighPrecision;
    ResetCalcState();
}

// Maps a box number to its box; any number other than the six named ones gives Text5, the radian
// box.
QLineEdit* AngleConverterWindow::box(int number) const
{
    switch (number) {
    case AngleDegreesBox: return TextDu;
    case AngleMinutesBox: return TextFen;
    case AngleSecondsBox: return TextMiao;
    case AnglePackedBox: return Text2;
    case AngleSymbolBox: return Text3;
    case AngleDecimalBox: return Text4;
    default: return Text5;
    }
}

bool AngleConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Numbers 1 to 7 are checked against the watched object; focus on an object that matches
        // none of them leaves ActiveBox unchanged.
        for (int n = 1; n <= 7; ++n) {
            if (watched == box(n))
                ActiveBox = n;
        }
    } else if (event->type() == QEvent::KeyPress && watched == Text3) {
        // F5, F6 and F7 put "°", "′" and "″" at the end, wherever the caret stands.
        const QString symbol = SymbolOfKey(static_cast<QKeyEvent*>(event)->key());
        if (!symbol.isEmpty()) {
            SetBoxText(Text3, Text3->text() + symbol);
            // Returning true swallows the key, so the box does not also handle it; keys that
            // SymbolOfKey maps to an empty text fall through to normal typing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AngleConverterWindow::boxChanged(int number)
{
    if (number != ActiveBox)
        return;
    // Every box's current text goes in under its number, slots 1 to 7, so ConvertAngleBox sees the
    // whole window and learns from number which box to read.
    AngleTexts texts;
    for (int n = 1; n <= 7; ++n)
        texts[static_cast<std::size_t>(n)] = box(n)->text();
    const AngleConversion c = ConvertAngleBox(number, texts);
    LabelNote->setText(c.note);
    // The active box keeps what was typed, and its caret.
    for (int n = 1; n <= 7; ++n) {
        if (n != number)
            SetBoxText(box(n), c.texts[static_cast<std::size_t>(n)]);
    }
}

} // namespace qy
