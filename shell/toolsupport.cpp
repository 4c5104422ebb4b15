#include "shell/toolsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QValidator>
#include <QShortcut>
#include <cmath>
#include <memory>
#include <utility>

#include "core/inputclean.h"
#include "core/numbers.h"
#include "platform/ui/cascade.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "shell/helpwindow.h"
#include "shell/settings.h"
#include "platform/ui/fonts.h"
#include "platform/ui/windowframe.h"

namespace qy {

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

namespace {

// `box` is a text box or an editable list, `edit` its edit field.
// Gives back the mask's record of the box's text.
template <class Box>
std::shared_ptr<MaskedBoxText> AttachMask(Box* box, QLineEdit* edit, const QString& pattern, int integerCharacters,
                                          std::function<void()> then)
{
    // What the box shows and how much of it was typed (MaskNumberEdit).
    auto state = std::make_shared<MaskedBoxText>();
    state->shown = edit->text();
    state->typed = state->shown.size();
    auto writing = std::make_shared<bool>(false);
    OnTextChange(box, [box, edit, pattern, integerCharacters, then = std::move(then), state, writing] {
        if (*writing) {
            // The masked text written back below: a change the mask lets stand.
            if (then)
                then();
            return;
        }
        const QString text = edit->text();
        *state = MaskNumberEdit(*state, text, edit->cursorPosition(), pattern, integerCharacters);
        if (state->shown == text) {
            if (then)
                then();
            return;
        }
        *writing = true;
        SetBoxText(box, state->shown);
        *writing = false;
        if (edit->text() != state->shown) {
            // The window's own handling wrote another text: all of it counts as typed.
            *state = {edit->text(), edit->text().size(), edit->cursorPosition()};
            return;
        }
        edit->setCursorPosition(int(state->caret));
    });
    return state;
}

} // namespace

void AttachNumberBoxMask(QLineEdit* box, const QString& pattern, int integerCharacters, std::function<void()> then)
{
    AttachMask(box, box, pattern, integerCharacters, std::move(then));
}

void AttachNumberBoxMask(QComboBox* editableCombo, const QString& pattern, int integerCharacters,
                         std::function<void()> then)
{
    if (!editableCombo->isEditable())
        editableCombo->setEditable(true);
    QLineEdit* edit = editableCombo->lineEdit();
    const auto state = AttachMask(editableCombo, edit, pattern, integerCharacters, std::move(then));
    // A list entry chosen is shown without a change of the text: what the
    // field then shows is all typed.
    QObject::connect(editableCombo, &QComboBox::currentIndexChanged, edit, [edit, state] {
        if (edit->text() != state->shown)
            *state = {edit->text(), edit->text().size(), edit->cursorPosition()};
    });
}

void SetHelpContext(QDialog* window, int context)
{
    window->setProperty(HelpContextProperty, context);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [context] { ShowHelpFile(context); });
}

namespace {

// QLineEdit's own maximum length also cuts text set by code; a validator is
// consulted for edits only. A paste (or drop, or a word of the input method)
// that would go beyond the limit is refused whole and said; a key typed into a
// full box is not.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int length, std::function<bool(const QString&)> takes)
        : QValidator(box), length_(length), takes_(std::move(takes)), shown_(box->text().size())
    {
        // The box already holds an edit when it asks; the length before it is kept here.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
        connect(box, &QLineEdit::inputRejected, this, [this] {
            if (const qsizetype n = std::exchange(refusedLength_, 0); n > 0)
                ShowMessage(QStringLiteral("粘贴后此栏会有 %1 个字符，此栏最多只能有 %2 个字符，没有粘贴。").arg(n).arg(length_),
                            QStringLiteral("粘贴的内容太长："));
        });
    }
    State validate(QString& input, int&) const override
    {
        refusedLength_ = 0;
        if (input.size() > length_ && input.size() > shown_) {
            if (input.size() > shown_ + 1)
                refusedLength_ = input.size();
            return Invalid;
        }
        return !takes_ || takes_(input) ? Acceptable : Invalid;
    }

private:
    int length_;
    std::function<bool(const QString&)> takes_;
    qsizetype shown_;
    mutable qsizetype refusedLength_ = 0; // the length a refused paste would have given
};

} // namespace

void SetTypingLimit(QLineEdit* box, int length, std::function<bool(const QString&)> takes)
{
    box->setValidator(new TypingLimit(box, length, std::move(takes)));
}

QString WholeNumberText(double whole)
{
    return DoubleToText(whole);
}

QGridLayout* BeginToolWindow(QDialog* window, const QString& caption, const QString& heading)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(FixedFrameFlags(Qt::Dialog));
    const QFont f = SongTiFont(12);
    window->setFont(f);

    auto* grid = new QGridLayout(window);
    auto* title = new QLabel(heading, window);
    QFont tf = f;
    tf.setPointSizeF(16);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    grid->addWidget(title, 0, 0, 1, 4);
    return grid;
}


QPlainTextEdit* ReadOnlyBox(QWidget* parent, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

ResultRows AddResultRows(QDialog* window, QGridLayout* grid, int row, int noticeLines)
{
    ResultRows r{};
    r.result = new QLineEdit(window);
    r.result->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("计算结果 Y"), window), row, 0);
    grid->addWidget(r.result, row, 1, 1, 3);

    r.error = ReadOnlyBox(window, 2);
    grid->addWidget(new QLabel(QStringLiteral("错 误 信 息"), window), row + 1, 0);
    grid->addWidget(r.error, row + 1, 1, 1, 3);

    r.notice = ReadOnlyBox(window, noticeLines);
    grid->addWidget(new QLabel(QStringLiteral("提 示 信 息"), window), row + 2, 0);
    grid->addWidget(r.notice, row + 2, 1, 1, 3);

    r.calculate = new QPushButton(QStringLiteral("开    始    计    算"), window);
    r.calculate->setAutoDefault(false);
    grid->addWidget(r.calculate, row + 3, 0, 1, 4);
    return r;
}

} // namespace qy
