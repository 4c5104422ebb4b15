#include "platform/ui/cascade.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qy {
namespace {

// The handler of one kind, kept as a child of its control so that it lives and
// dies with it.
class HandlerSlot : public QObject {
public:
    HandlerSlot(QObject* control, const char* kind) : QObject(control) { setObjectName(QString::fromLatin1(kind)); }
    Handler run;
};

constexpr const char* kClick = "qy-click-handler";
constexpr const char* kText = "qy-text-handler";

HandlerSlot* slotOf(QObject* control, const char* kind)
{
    return control->findChild<HandlerSlot*>(QString::fromLatin1(kind), Qt::FindDirectChildrenOnly);
}

// Attaches (or replaces) the handler; true when the slot is new and its signal
// still has to be connected.
HandlerSlot* attach(QObject* control, const char* kind, Handler handler, bool& isNew)
{
    HandlerSlot* s = slotOf(control, kind);
    isNew = s == nullptr;
    if (isNew)
        s = new HandlerSlot(control, kind);
    s->run = std::move(handler);
    return s;
}

void runHandler(QObject* control, const char* kind)
{
    if (HandlerSlot* s = slotOf(control, kind); s && s->run) {
        const Handler h = s->run; // the handler may replace itself
        h();
    }
}

} // namespace

void OnListClick(QComboBox* combo, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(combo, kClick, std::move(handler), isNew);
    if (isNew)
        QObject::connect(combo, &QComboBox::activated, s, [combo] { runHandler(combo, kClick); });
}

void SetListIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    runHandler(combo, kClick);
}

bool SetListText(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    SetListIndex(combo, index);
    return true;
}

void OnClick(QAbstractButton* button, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(button, kClick, std::move(handler), isNew);
    if (isNew)
        QObject::connect(button, &QAbstractButton::clicked, s, [button] { runHandler(button, kClick); });
}

void SetOption(QAbstractButton* option, bool on)
{
    if (!on) {
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(exclusive);
        return;
    }
    option->setChecked(true);
    runHandler(option, kClick);
}

void SetCheck(QAbstractButton* check, bool on)
{
    if (check->isChecked() == on)
        return;
    check->setChecked(on);
    runHandler(check, kClick);
}

void OnTextChange(QLineEdit* box, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(box, kText, std::move(handler), isNew);
    if (isNew)
        QObject::connect(box, &QLineEdit::textChanged, s, [box] { runHandler(box, kText); });
}

void OnTextChange(QPlainTextEdit* box, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(box, kText, std::move(handler), isNew);
    if (isNew)
        QObject::connect(box, &QPlainTextEdit::textChanged, s, [box] { runHandler(box, kText); });
}

void OnTextChange(QTextEdit* box, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(box, kText, std::move(handler), isNew);
    if (isNew)
        QObject::connect(box, &QTextEdit::textChanged, s, [box] { runHandler(box, kText); });
}

void OnTextChange(QComboBox* editableCombo, Handler handler)
{
    bool isNew = false;
    HandlerSlot* s = attach(editableCombo, kText, std::move(handler), isNew);
    if (!isNew)
        return;
    // Typing, pasting and undoing in the edit field change the text; choosing an
    // entry of the list shows that entry, which is the list's click, not a change.
    if (QLineEdit* edit = editableCombo->lineEdit())
        QObject::connect(edit, &QLineEdit::textEdited, s, [editableCombo] { runHandler(editableCombo, kText); });
    else
        QObject::connect(editableCombo, &QComboBox::editTextChanged, s,
                         [editableCombo] { runHandler(editableCombo, kText); });
}

void SetBoxText(QLineEdit* box, const QString& text)
{
    // QLineEdit signals a change only when the text differs.
    box->setText(text);
}

void SetBoxText(QPlainTextEdit* box, const QString& text)
{
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

void SetBoxText(QComboBox* editableCombo, const QString& text)
{
    if (editableCombo->currentText() == text)
        return;
    editableCombo->setEditText(text);
    if (editableCombo->lineEdit())
        runHandler(editableCombo, kText);
}

} // namespace qy
