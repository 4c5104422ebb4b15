/*
 * Builds a fixed-size base calculator dialog whose state is held in the BaseCalculator model.
 * Every key, option and the clickable result caption runs one model action through act, which then
 * calls showModel. showModel copies the model's operands, result, note, caption, visibility,
 * enabled digits and any focus request back into the widgets. The operand and result boxes are
 * LockedBox widgets that refuse edits except through write, so the keypad is the way digits get
 * in. An event filter on the two operand boxes reports focus gained to the model, and focus lost
 * together with the caret or selection; on a plain click it moves the caret to the end.
 */
#include "tools/ui/basecalcwin.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <QVBoxLayout>

#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "platform/ui/fonts.h"

namespace qy {

namespace {

// Digit characters by value: kDigits.at(v) is both the caption of DigitKey[v] and the digit passed
// to the model, so 'B' has value 11.
const QString kDigits = QStringLiteral("0123456789ABCDEF");
const int kBases[] = {2, 8, 10, 16};

// A locked box: it takes the focus, shows its caret and lets the caret move and
// select, but no typing, pasting or dropping changes its text; only the window
// writes it (write()).
class LockedBox : public QLineEdit {
public:
    explicit LockedBox(QWidget* parent);
    void write(const QString& text)
    {
        // Writing the same text is skipped, which leaves the caret and selection where the user
        // put them; showModel writes every box after each action.
        if (text == this->text())
            return;
        writing_ = true;
        setText(text);
        writing_ = false;
    }
    bool writing() const { return writing_; }

private:
    bool writing_ = false;
};

class LockedText : public QValidator {
public:
    explicit LockedText(LockedBox* box) : QValidator(box), box_(box) {}
    // Every edit is judged Invalid unless the box is inside write(), so typing, pasting and
    // dropping are refused while the window's own writes pass.
    State validate(QString&, int&) const override { return box_->writing() ? Acceptable : Invalid; }

private:
    LockedBox* box_;
};

LockedBox::LockedBox(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new LockedText(this));
}

// Eight small tick marks under a box, alternately long and short from its right
// end, one every four characters.
class TickRow : public QWidget {
public:
    TickRow(QLineEdit* box, QWidget* parent) : QWidget(parent), box_(box) { setFixedHeight(6); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // Ticks are four '0' widths apart. With a 7-pixel '0' the step is 28, so on a 300-pixel
        // row the ticks fall at x = 294, 266, ..., 98, moving leftward from 6 pixels inside the
        // right end.
        const int step = box_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 4;
        int x = width() - 6;
        // Even i draws a full-height tick and odd i a half-height one, so long marks come every
        // eight characters with short ones between.
        for (int i = 0; i < 8; ++i, x -= step)
            p.drawLine(x, 0, x, i % 2 == 0 ? height() - 1 : height() / 2);
    }

private:
    QLineEdit* box_;
};

LockedBox* OperandBox(QWidget* parent)
{
    auto* b = new LockedBox(parent);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setFont(SongTiFont(14.25));
    return b;
}

QPushButton* Key(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    b->setFixedSize(TwipsToPixels(840), TwipsToPixels(550));
    return b;
}

} // namespace

BaseCalculatorWindow::BaseCalculatorWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("进制换算"), QStringLiteral(" 数值的进制换算"));

    auto* left = new QVBoxLayout;
    // The base options.
    auto* bases = new QWidget(this);
    auto* baseRow = new QHBoxLayout(bases);
    baseRow->setContentsMargins(0, 0, 0, 0);
    baseRow->addWidget(new QLabel(QStringLiteral("进制类型"), bases));
    const char16_t* baseCaptions[] = {u"二进制", u"八进制", u"十进制", u"十六进制"};
    for (int i = 0; i < 4; ++i) {
        BaseOption[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromUtf16(baseCaptions[i]), bases);
        baseRow->addWidget(BaseOption[static_cast<std::size_t>(i)]);
    }
    baseRow->addStretch(1);
    BaseOption[0]->setChecked(true);
    left->addWidget(bases);

    Text1 = OperandBox(this);
    Text2 = OperandBox(this);
    Text3 = OperandBox(this);
    // Only the two operand boxes get the filter; Text3 is locked too, but its focus and clicks are
    // not reported to the model.
    for (QLineEdit* box : {Text1, Text2}) {
        // Typing on the keyboard changes nothing here: say where the digits come from.
        box->setToolTip(QStringLiteral("请用右边的按键输入数字，键盘输入无效。"));
        box->installEventFilter(this);
    }

    auto operandRow = [this, left](QWidget* label, QLineEdit* box) {
        auto* row = new QGridLayout;
        row->addWidget(label, 0, 0);
        row->addWidget(box, 0, 1);
        row->addWidget(new TickRow(box, this), 1, 1);
        row->setColumnMinimumWidth(0, TwipsToPixels(1100));
        row->setColumnStretch(1, 1);
        left->addLayout(row);
    };
    operandRow(new QLabel(QStringLiteral("数据 1"), this), Text1);

    // The operations.
    Label4 = new QLabel(BaseOperationCaption(BaseOperation::Add), this);
    auto* frame = new QGroupBox(this); // Frame2
    auto* ops = new QGridLayout(frame);
    // Options lie in two rows of six in BaseOperation order; for example, i = 7 goes to row 1,
    // column 1.
    for (int i = 0; i < 12; ++i) {
        auto* o = new QRadioButton(BaseOperationName(static_cast<BaseOperation>(i)), frame);
        OperationOption[static_cast<std::size_t>(i)] = o;
        ops->addWidget(o, i / 6, i % 6);
    }
    OperationOption[0]->setChecked(true);
    auto* opRow = new QHBoxLayout;
    Label4->setMinimumWidth(TwipsToPixels(1500));
    opRow->addWidget(Label4);
    opRow->addWidget(frame, 1);
    left->addLayout(opRow);

    operandRow(new QLabel(QStringLiteral("数据 2"), this), Text2);
    Label6 = new QLabel(this);
    Label6->setVisible(false);
    left->addWidget(Label6);
    Label7 = new ClickLabel(this);
    Label7->setText(QStringLiteral("运算成果"));
    operandRow(Label7, Text3);
    grid->addLayout(left, 1, 0, 1, 3);

    // The keypad: "0".."F" in four rows, then "-" "." "<=删" "清除", then "运算".
    auto* keypad = new QGridLayout;
    // Digit v goes to row v / 4, column v % 4, so 'B' (11) sits at row 2, column 3.
    for (int v = 0; v < 16; ++v) {
        DigitKey[static_cast<std::size_t>(v)] = Key(this, QString(kDigits.at(v)));
        keypad->addWidget(DigitKey[static_cast<std::size_t>(v)], v / 4, v % 4);
    }
    Command18 = Key(this, QStringLiteral("-"));
    Command19 = Key(this, QStringLiteral("."));
    Command20 = Key(this, QStringLiteral("<=删"));
    Command21 = Key(this, QStringLiteral("清除"));
    keypad->addWidget(Command18, 4, 0);
    keypad->addWidget(Command19, 4, 1);
    keypad->addWidget(Command20, 4, 2);
    keypad->addWidget(Command21, 4, 3);
    Command23 = new QPushButton(QStringLiteral("运算"), this);
    Command23->setAutoDefault(false);
    Command23->setMinimumHeight(TwipsToPixels(600));
    keypad->addWidget(Command23, 5, 0, 1, 4);
    keypad->setRowStretch(6, 1);
    grid->addLayout(keypad, 1, 3);

    Text4 = new QPlainTextEdit(this);
    Text4->setReadOnly(true);
    Text4->setFixedHeight(Text4->fontMetrics().lineSpacing() * 6 + 12);
    grid->addWidget(Text4, 2, 0, 1, 4);

    for (int v = 0; v < 16; ++v) {
        const QChar digit = kDigits.at(v);
        // Each digit key captures its own character. The model decides what the key does, and
        // showModel then disables every digit for which digitEnabled is false.
        connect(DigitKey[static_cast<std::size_t>(v)], &QPushButton::clicked, this,
                [this, digit] { act([this, digit] { model.digitKey(digit); }); });
    }
    connect(Command18, &QPushButton::clicked, this, [this] { act([this] { model.minusKey(); }); });
    connect(Command19, &QPushButton::clicked, this, [this] { act([this] { model.pointKey(); }); });
    connect(Command20, &QPushButton::clicked, this, [this] { act([this] { model.deleteKey(); }); });
    connect(Command21, &QPushButton::clicked, this, [this] { act([this] { model.clearKey(); }); });
    connect(Command23, &QPushButton::clicked, this, [this] { act([this] { model.compute(); }); });
    Label7->onClick = [this] { act([this] { model.compute(); }); };
    for (int i = 0; i < 4; ++i) {
        const int base = kBases[i];
        OnClick(BaseOption[static_cast<std::size_t>(i)], [this, base] { act([this, base] { model.chooseBase(base); }); });
    }
    for (int i = 0; i < 12; ++i) {
        const auto op = static_cast<BaseOperation>(i);
        OnClick(OperationOption[static_cast<std::size_t>(i)], [this, op] { act([this, op] { model.chooseOperation(op); }); });
    }

    // Load: high precision and the other output settings; base 2, "加".
    SetHelpContext(this, 46);
    SetOutputFormats();
    showModel();
    Text1->setFocus();
    setFixedSize(sizeHint());
}

// Every model action goes through here so the widgets are refreshed right after it; a model call
// made without act would leave the window showing the previous state.
template <class Action>
void BaseCalculatorWindow::act(Action action)
{
    action();
    showModel();
}

void BaseCalculatorWindow::showModel()
{
    // The cast holds because Text1, Text2 and Text3 are all made by OperandBox.
    auto show = [](QLineEdit* box, const QString& text) { static_cast<LockedBox*>(box)->write(text); };
    show(Text1, model.operandText(1));
    show(Text2, model.operandText(2));
    show(Text3, model.resultText());
    QString note = model.noteText();
    // The note's CRLF breaks become LF before the comparison, so an unchanged note is recognised
    // and setPlainText, which replaces the whole document, is skipped.
    note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (Text4->toPlainText() != note)
        Text4->setPlainText(note);
    Label4->setText(model.operationCaption());
    Text1->setVisible(model.firstOperandShown());
    Label6->setText(model.lengthNote());
    Label6->setVisible(model.lengthNoteShown());
    for (int v = 0; v < 16; ++v)
        DigitKey[static_cast<std::size_t>(v)]->setEnabled(model.digitEnabled(kDigits.at(v)));
    // A focus request is taken from the model once; box 2 means Text2 and any other value means
    // Text1, and the caret goes where the model says.
    if (const auto focus = model.takeFocusRequest()) {
        QLineEdit* box = focus->box == 2 ? Text2 : Text1;
        box->setFocus(Qt::OtherFocusReason);
        box->setCursorPosition(focus->caret);
    }
}

bool BaseCalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 || watched == Text2) {
        const int n = watched == Text2 ? 2 : 1;
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::FocusIn) {
            model.gotFocus(n);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // A click (not a drag that selects) puts the caret at the end, where
            // the next key types.
            if (!box->hasSelectedText())
                box->setCursorPosition(static_cast<int>(box->text().size()));
        } else if (event->type() == QEvent::FocusOut) {
            // Tells the model where the edit point was. With "1011" and "01" selected from index
            // 1, it sends start 1 and length 2. With no selection and the caret at the end, it
            // sends 4 and 0.
            const bool selected = box->hasSelectedText();
            model.lostFocus(n, selected ? box->selectionStart() : box->cursorPosition(),
                            selected ? static_cast<int>(box->selectedText().size()) : 0);
        }
    }
    // Every event still reaches the base filter, so none is swallowed and the boxes keep their
    // normal focus and mouse handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace qy
