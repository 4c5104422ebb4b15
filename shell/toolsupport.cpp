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

// True for what a mask puts behind the caret when it shapes a number being
// typed: the point and zeros (".000"), or zeros ("00").
bool MaskPadding(QStringView tail)
{
    if (tail.startsWith(u'.'))
        tail = tail.mid(1);
    for (QChar c : tail)
        if (c != u'0')
            return false;
    return true;
}

// `box` is a text box or an editable list, `edit` its edit field.
template <class Box>
void AttachMask(Box* box, QLineEdit* edit, const QString& pattern, int integerCharacters, std::function<void()> then)
{
    // The point and zeros the mask last put behind the caret, while they stand
    // there untouched: typed characters go before them.
    auto padding = std::make_shared<QString>();
    OnTextChange(box, [box, edit, pattern, integerCharacters, then = std::move(then), padding] {
        const QString text = edit->text();
        const int caret = edit->cursorPosition();
        const bool paddingStands = !padding->isEmpty() && text.endsWith(*padding)
            && caret <= text.size() - padding->size();
        if (!MaskTakesText(text, pattern, integerCharacters)) {
            if (paddingStands) {
                // What the user typed stays as typed; the mask's zeros behind it go.
                const QString typed = text.chopped(padding->size());
                padding->clear();
                SetBoxText(box, typed); // runs this handler again: kept
                edit->setCursorPosition(caret);
                return;
            }
            padding->clear();
            if (then)
                then();
            return;
        }
        const QString masked = MaskNumberInput(text, pattern, integerCharacters);
        if (masked != text) {
            SetBoxText(box, masked); // runs this handler again on the masked text
            edit->setCursorPosition(masked.endsWith(QLatin1Char('.')) ? int(masked.size())
                                                                       : qMin(caret, int(masked.size())));
            const QString tail = masked.mid(edit->cursorPosition());
            *padding = MaskPadding(tail) ? tail : QString();
            return;
        }
        if (!paddingStands)
            padding->clear();
        if (then)
            then();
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
    TypingLimit(QLineEdit* box, int length) : QValidator(box), length_(length), shown_(box->text().size())
    {
        // The box already holds an edit when it asks; the length before it is kept here.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
    }
    State validate(QString& input, int&) const override
    {
        return input.size() > length_ && input.size() > shown_ ? Invalid : Acceptable;
    }

private:
    int length_;
    qsizetype shown_;
};

} // namespace

void SetTypingLimit(QLineEdit* box, int length)
{
    box->setValidator(new TypingLimit(box, length));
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
