// The help window: the HTML help shown by the program itself, its links.
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "helptopic.h"
#include "shell/helpwindow.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shelltestdb.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

class HelpWindowTest : public qy::test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/帮助文档ZovQy.html"), HelpFilePath));
    }
    void TearDown() override
    {
        qy::test::CloseHelpWindow();
        ProgramFolder::TearDown();
    }
    qy::test::ScopedFakeHost host;
};

} // namespace

TEST_F(HelpWindowTest, EveryHelpContextLandsOnItsTopic)
{
    QDialog owner;
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    const struct { int context; const char* heading; } topics[] = {
        {20, "主菜单"}, {30, "坐标转换"}, {40, "科学计算"}, {43, "定积分"}, {0, "Velmora计算 帮助文档"}};
    for (const auto& t : topics) {
        ShowHelpFile(t.context);
        ASSERT_NE(HelpDocumentWindow::current(), nullptr);
        const QUrl source = HelpDocumentWindow::current()->browser()->source();
        EXPECT_EQ(source.toLocalFile(), HelpFilePath);
        if (t.context <= 40) { // later topics end the document and cannot reach the top
            EXPECT_EQ(qy::test::HelpTopLine(), QString::fromUtf8(t.heading)) << t.context;
        }
    }
    EXPECT_EQ(HelpDocumentWindow::current()->windowTitle(), QStringLiteral("Velmora计算 帮助文档"));
}

TEST_F(HelpWindowTest, LinksStayInTheWindowAndWebAddressesGoToTheDesktop)
{
    ShowHelpFile(0);
    HelpDocumentWindow* w = HelpDocumentWindow::current();
    ASSERT_NE(w, nullptr);
    QTextBrowser* b = w->browser();
    Q_EMIT b->anchorClicked(QUrl(QStringLiteral("#40")));
    EXPECT_EQ(qy::test::HelpTopLine(), QStringLiteral("科学计算"));
    Q_EMIT b->anchorClicked(QUrl(QStringLiteral("https://www.velmora.example/")));
    EXPECT_EQ(host->shellOpened, QStringList{QStringLiteral("https://www.velmora.example/")});
    Q_EMIT b->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_EQ(b->source().toLocalFile(), HelpFilePath) << "only the program's own documents";
}

TEST_F(HelpWindowTest, TheContentsSeparateTheirLinks)
{
    ShowHelpFile(0);
    ASSERT_NE(HelpDocumentWindow::current(), nullptr);
    const QTextDocument* doc = HelpDocumentWindow::current()->browser()->document();
    int links = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        QString previous; // the text of the link just passed, while nothing visible followed it
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.charFormat().anchorHref().startsWith(QLatin1Char('#'))) {
                ++links;
                EXPECT_TRUE(previous.isEmpty()) << "links run together: " << qPrintable(previous + f.text());
                previous = f.text();
            } else if (!f.text().trimmed().isEmpty()) {
                previous.clear();
            }
        }
    }
    EXPECT_GE(links, 10) << "the contents link every topic";
}

TEST_F(HelpWindowTest, AMissingDocumentOpensNothing)
{
    QFile::remove(HelpFilePath);
    ShowHelpFile(40);
    EXPECT_EQ(HelpDocumentWindow::current(), nullptr);
    EXPECT_TRUE(host->messages.isEmpty());
}

// A window's help context is found from any control in it, and a window
// without one of its own takes that of the window it belongs to.
TEST(HelpContext, IsFoundOnAControlsParents)
{
    QDialog window;
    SetHelpContext(&window, 40);
    auto* frame = new QFrame(&window);
    auto* button = new QPushButton(frame);
    auto* owned = new QDialog(&window);
    auto* ownedBox = new QLineEdit(owned);
    auto* own = new QDialog(&window);
    SetHelpContext(own, 43);
    auto* ownBox = new QLineEdit(own);
    QWidget lone;
    const struct {
        const char* what;
        const QWidget* widget;
        int context;
    } rows[] = {
        {"the window", &window, 40},
        {"a frame in it", frame, 40},
        {"a button in the frame", button, 40},
        {"a dialog of the window without a context", owned, 40},
        {"a box in that dialog", ownedBox, 40},
        {"a dialog with its own context", own, 43},
        {"a box in that dialog", ownBox, 43},
        {"a widget of no window", &lone, 0},
        {"no widget", nullptr, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(HelpContextOf(r.widget), r.context) << r.what;
}
