#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/desktophost.h"
#include "shell/startup.h"

using namespace qy;

namespace {

// Presses the button with this caption of the message box once it is shown,
// noting the captions of all its buttons.
void AnswerWhenShown(const QString& caption, QStringList* captions)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            *captions << b->text();
            if (b->text() == caption)
                chosen = b;
        }
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
    timer->start(10);
}

} // namespace

TEST(DesktopHostTest, MessageBoxesHaveChineseButtons)
{
    DesktopHost host;
    QStringList captions;
    AnswerWhenShown(QStringLiteral("否"), &captions);
    EXPECT_EQ(host.messageBox(QStringLiteral("覆盖吗？"), QStringLiteral("工作区"), MessageButtons::YesNo), MessageAnswer::No);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("否"), QStringLiteral("是")}));

    captions.clear();
    AnswerWhenShown(QStringLiteral("确定"), &captions);
    EXPECT_EQ(host.messageBox(QStringLiteral("完成"), {}, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(captions, QStringList{QStringLiteral("确定")});
}

// What the language set-up needs of the machine: the Chinese serif font and Qt's
// own Chinese translation. Without them the test cannot show anything about the
// program, so it says what is missing instead of failing.
namespace {
QStringList MissingLanguageFiles()
{
    QStringList missing;
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Serif CJK SC")))
        missing << QStringLiteral("the font \"Noto Serif CJK SC\" (Debian package fonts-noto-cjk)");
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(translations + QStringLiteral("/qtbase_zh_CN.qm")))
        missing << QStringLiteral("qtbase_zh_CN.qm in ") + translations + QStringLiteral(" (Debian package qt6-translations-l10n)");
    return missing;
}
} // namespace

TEST(DesktopHostTest, LanguageSetUpGivesChineseFontsAndDialogs)
{
    const QStringList missing = MissingLanguageFiles();
    if (!missing.isEmpty())
        GTEST_SKIP() << "not installed: " << missing.join(QStringLiteral("; ")).toStdString();
    SetUpLanguage(*qApp);
    // Qt keeps substitutes in lower case.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("宋体")).contains(QStringLiteral("Noto Serif CJK SC"), Qt::CaseInsensitive));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("宋体"))).family(), QStringLiteral("Noto Serif CJK SC"));
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("取消"));
}

TEST(DesktopHostTest, TheApplicationKeepsCaptionsAsTheyAreAndEscClosesNoWindow)
{
    SetUpApplication(*qApp);
    // A display name of its own would be appended to every caption on X11.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    QDialog plain;
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(&plain, Qt::Key_Escape);
    EXPECT_TRUE(plain.isVisible());
    EXPECT_EQ(plain.result(), 0);

    // Qt's own boxes keep theirs.
    QMessageBox box;
    box.addButton(QMessageBox::Ok);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}
