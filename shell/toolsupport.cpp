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

#include "core/inputclean.h"
#include "core/numbers.h"
#include "platform/ui/cascade.h"
#include "platform/doubles.h"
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
template <class Box>
void AttachMask(Box* box, QLineEdit* edit, const QString& pattern, int integerCharacters, std::function<void()> then)
{
    // The point and zeros the mask last put behind what was typed.
    auto padding = std::make_shared<QString>();
    auto writing = std::make_shared<bool>(false);
    OnTextChange(box, [box, edit, pattern, integerCharacters, then = std::move(then), padding, writing] {
        if (*writing) {
            // The masked text written back below: a change the mask lets stand.
            if (then)
                then();
            return;
        }
        const QString text = edit->text();
        const int caret = edit->cursorPosition();
        // The padding stands while the caret is in front of it: what was typed
        // is the rest. Once the caret has passed into it, or a paste or a
        // code write replaced the text, it is part of the text like any other.
        const bool paddingStands = !padding->isEmpty() && text.endsWith(*padding)
            && caret <= text.size() - padding->size();
        const QString typed = paddingStands ? text.chopped(padding->size()) : text;
        // The typed text, padded where it reads ("0439180" shows "0439180.000");
        // a typo typed in front of the padding takes it away.
        const QString masked = MaskNumberInput(typed, pattern, integerCharacters);
        // The padding of this text: none after a paste or a code write that
        // the mask leaves as it stands, whatever stood before.
        *padding = masked.mid(typed.size());
        if (masked == text) {
            if (then)
                then();
            return;
        }
        *writing = true;
        SetBoxText(box, masked);
        *writing = false;
        if (edit->text() != masked) {
            padding->clear(); // the window's own handling wrote another text
            return;
        }
        edit->setCursorPosition(qMin(caret, int(typed.size())));
    });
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
    AttachMask(editableCombo, editableCombo->lineEdit(), pattern, integerCharacters, std::move(then));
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
// consulted for edits only.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int length, std::function<bool(const QString&)> takes)
        : QValidator(box), length_(length), takes_(std::move(takes)), shown_(box->text().size())
    {
        // The box already holds an edit when it asks; the length before it is kept here.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
    }
    State validate(QString& input, int&) const override
    {
        if (input.size() > length_ && input.size() > shown_)
            return Invalid;
        return !takes_ || takes_(input) ? Acceptable : Invalid;
    }

private:
    int length_;
    std::function<bool(const QString&)> takes_;
    qsizetype shown_;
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
