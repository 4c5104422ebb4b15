#pragma once
// The text-box coordinate windows opened for a test: shown on the offscreen
// platform, messages and file dialogs answered by the scripted host, the
// program's folder a fresh temporary one (none of the window's files in it).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/controls.h"
#include "shell/settings.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

namespace qy::test {

// The user picks an entry of a list.
inline void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

inline void ChooseText(QComboBox* list, const QString& text)
{
    Choose(list, list->findText(text));
}

// The user types (pastes) a whole text into a box.
inline void Paste(QPlainTextEdit* box, const QString& text)
{
    SetCrLfText(box, text);
}

// A program folder of its own for the test; put back afterwards.
class ScopedAppFolder {
public:
    ScopedAppFolder() : saved_(AppPath)
    {
        SetAppFolder(dir_.path());
    }
    ~ScopedAppFolder() { SetAppFolder(saved_); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString saved_;
};

// One window of type W at a time, as the program shows them.
template <class W>
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    void TearDown() override { w.reset(); }
    void Open()
    {
        w.reset();
        w = std::make_unique<W>();
        w->show();
    }
    QString Left() const { return CrLfText(w->Text1); }
    QString Right() const { return CrLfText(w->Text2); }

    ScopedFakeHost host;
    ScopedAppFolder folder;
    std::unique_ptr<W> w;
};

} // namespace qy::test
