// Help for every window: F1 and the window's help button open the help window
// at the window's own topic of the document shipped beside the program.
#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>

#include "shell/helpwindow.h"
#include "shell/settings.h"
#include "shell/windows.h"
#include "tests/shell/helptopic.h"
#include "tests/shell/shelltestdb.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

// What the help window shows: the anchor it was opened at, the heading that
// anchor stands on, and whether that heading is in view.
struct Landing {
    QString anchor;
    QString heading;
    bool inView = false;
};

QTextBlock AnchorBlock(const QTextDocument* doc, const QString& anchor)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return block;
        }
    }
    return {};
}

Landing HelpLanding()
{
    Landing landing;
    HelpDocumentWindow* w = HelpDocumentWindow::current();
    if (!w || !QTest::qWaitForWindowExposed(w))
        return landing;
    QTextBrowser* b = w->browser();
    landing.anchor = b->source().fragment();
    const QTextBlock block = AnchorBlock(b->document(), landing.anchor);
    if (!block.isValid())
        return landing;
    landing.heading = block.text().trimmed();
    const qreal top = b->document()->documentLayout()->blockBoundingRect(block).top()
        - b->verticalScrollBar()->value();
    landing.inView = top >= -1 && top < b->viewport()->height() / 2;
    return landing;
}

QAbstractButton* ButtonCaptioned(QWidget* window, const QString& caption)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (b->text() == caption && b->isVisible())
            return b;
    }
    return nullptr;
}

class WindowHelpTest : public test::ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(QY_APP_DIR "/帮助文档ZovQy.html"), HelpFilePath));
        RegisterAllWindows();
    }
    void TearDown() override
    {
        test::CloseHelpWindow();
        ProgramFolder::TearDown();
    }
    test::ScopedFakeHost host;
};

} // namespace

TEST_F(WindowHelpTest, F1AndTheHelpButtonOpenEachWindowsOwnTopic)
{
    const struct {
        WindowId id;
        const char* name;
        int context;            // the window's help context number where the design gives one
        const char* heading;    // the heading of the window's topic
        const char* helpButton; // the caption of its help button, if it has one
    } windows[] = {
        {WindowId::Calculator, "Form1", 40, "科学计算", "帮 助 F1"},
        {WindowId::Variables, "variables", 41, "修改变量", nullptr},
        {WindowId::Permutations, "FormPaiLei", 42, "排列组合", nullptr},
        {WindowId::Integral, "FormJiFen", 43, "定积分", nullptr},
        {WindowId::CumulativeSum, "FormLeiJi", 44, "累计求和", nullptr},
        {WindowId::GridCoordinates, "FormZbGrid", 30, "坐标转换", "帮助 Ｆ1"},
        {WindowId::FreeMeridian, "FormZbZiYou", 0, "坐标自由变换", nullptr},
        {WindowId::ZoneChange, "FormZB2", 0, "单点坐标换带", nullptr},
        {WindowId::WorkAreaParams, "FormZB3", 0, "工作区转换参数", nullptr},
        {WindowId::HandheldGps, "FormZB4", 0, "手持GPS设置", "软件的相关帮助"},
        {WindowId::TextCoordinates, "FormZB", 0, "文本框坐标转换", "帮助 Ｆ1"},
        {WindowId::FreeText, "FormZWX", 0, "自由文本坐标转换", "帮助 Ｆ1"},
        {WindowId::Statistics, "Form201", 47, "数理统计", "帮助文档"},
        {WindowId::AngleConverter, "FormDC2", 0, "角度变换", nullptr},
        {WindowId::BaseCalculator, "Form203", 46, "进制换算", nullptr},
        {WindowId::OldAngleConverter, "Form202", 0, "角度变换（旧）", nullptr},
        {WindowId::SheetNumbers, "FormDC1", 0, "地图图幅编号", nullptr},
        {WindowId::BearingArea, "FormSSS", 0, "方位与面积", nullptr},
        {WindowId::Attitude, "Form216", 0, "产状计算", nullptr},
        {WindowId::DistanceBearing, "Form214", 0, "距离与方位计算", nullptr},
        {WindowId::Atlas, "FormGS", 60, "计算图册与图册编辑", "查看帮助"},
        {WindowId::AtlasEditor, "FormSR", 60, "计算图册与图册编辑", "帮助文档"},
    };
    QStringList anchors;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        Landing byKey, byButton;
        bool buttonFound = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window)
                return;
            if (QTest::qWaitForWindowActive(window)) {
                // F1 where the user types: in the box that has the focus.
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
                byKey = HelpLanding();
                test::CloseHelpWindow();
                if (w.helpButton) {
                    if (QAbstractButton* b = ButtonCaptioned(window, QString::fromUtf8(w.helpButton))) {
                        buttonFound = true;
                        b->click();
                        byButton = HelpLanding();
                        test::CloseHelpWindow();
                    }
                }
            }
            window->close();
        });
        ASSERT_TRUE(ShowWindow(w.id));
        EXPECT_FALSE(byKey.anchor.isEmpty()) << "F1 opens at a topic, not at the beginning";
        if (w.context) {
            EXPECT_EQ(byKey.anchor.toStdString(), std::to_string(w.context));
        }
        EXPECT_EQ(byKey.heading.toStdString(), w.heading) << "anchor #" << byKey.anchor.toStdString();
        EXPECT_TRUE(byKey.inView) << "the topic's heading is in view";
        if (w.helpButton) {
            EXPECT_TRUE(buttonFound) << w.helpButton;
            EXPECT_EQ(byButton.anchor.toStdString(), byKey.anchor.toStdString()) << "the help button opens the same topic";
            EXPECT_TRUE(byButton.inView);
        }
        if (!anchors.contains(byKey.anchor))
            anchors << byKey.anchor;
    }
    EXPECT_EQ(anchors.size(), 21) << "every window but the atlas editor has a topic of its own";
}
