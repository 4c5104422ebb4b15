#pragma once
// The text-box coordinate windows opened for a test: shown on the offscreen
// platform, messages and file dialogs answered by the scripted host, the
// program's folder a fresh temporary one (none of the window's files in it).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/database.h"
#include "platform/ui/controls.h"
#include "shell/settings.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"
#include "tests/support/sqlfixtures.h"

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

// The user types a text key by key (the signs ° ′ ″ and Chinese as the input
// method gives them).
inline void Type(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The user empties a box and types the lines into it, Return between them.
inline void TypeLines(QPlainTextEdit* box, const QStringList& lines)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        Type(box, lines.at(i));
    }
}

// The user types (pastes) a whole text into a box.
inline void Paste(QPlainTextEdit* box, const QString& text)
{
    SetCrLfText(box, text);
}

// A program folder of its own for the test, with a conversion-data database
// that holds no work area; put back afterwards.
class ScopedAppFolder {
public:
    ScopedAppFolder() : saved_(AppPath)
    {
        SetAppFolder(dir_.path());
        QString error;
        EXPECT_TRUE(CreateDatabaseFromSqlFile(QStringLiteral(QY_TEST_DATA_DIR "/QyZhDate.sql"), database(), &error))
            << qPrintable(error);
        RunSql(database(), QStringLiteral("DELETE FROM \"区域表\""));
    }
    ~ScopedAppFolder() { SetAppFolder(saved_); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }
    QString database() const { return file(QStringLiteral("QyZhDate.db")); }

    // Stores a work area: a shift of A1, B1, ZZ from one control point (X1A,
    // Y1A), its meridian and centre as packed degrees.
    void AddShiftArea(const QString& name, int pair, const QString& date, double a1, double b1, double zz,
                      double meridian = 117, double centreLatitude = 39.3926, double centreLongitude = 117.4518) const
    {
        RunSql(database(), QStringLiteral("INSERT INTO \"区域表\" (\"用户\", \"固化\", \"ID\", \"区域\", \"类型\", \"点数\", "
                                          "\"精度\", \"子午线\", \"中心X\", \"中心Y\", \"ZZ\", \"A1\", \"B1\") "
                                          "VALUES ('Guest', 0, '%1', '%2', %3, 1, 80, %4, %5, %6, %7, %8, %9)")
                                   .arg(date, name)
                                   .arg(pair)
                                   .arg(meridian)
                                   .arg(centreLatitude)
                                   .arg(centreLongitude)
                                   .arg(zz)
                                   .arg(a1)
                                   .arg(b1));
    }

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
