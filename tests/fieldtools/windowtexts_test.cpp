// The attitude and the bearings and area windows give the texts that the plain
// program (tests/plain) gets from their routines alone.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/engine.h"
#include "fieldtools/ui/attitudewindow.h"
#include "fieldtools/ui/bearingareawindow.h"
#include "grid/flexgrid.h"
#include "platform/ui/dcbutton.h"
#include "tests/plain/windowtexts.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString Shown(const QString& crLfText)
{
    return QString(crLfText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Settings an earlier window may have left: the window's load puts its own.
void OtherWindowsSettings()
{
    HighPrecision = 0;
    DecimalPlaces = 3;
    DmsSecondsFormat = QStringLiteral("00");
}

} // namespace

TEST(FieldWindowTexts, AttitudeWindowReport)
{
    test::ScopedFakeHost host;
    OtherWindowsSettings();
    AttitudeWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.FlexGrid1->ZovGridFromText(windowtexts::AttitudeInput);
    w.ComboID->setFocus(); // leaving the grid reads its points
    ASSERT_EQ(w.ComboID->currentIndex(), 0);
    QTest::mouseClick(w.dcBut开始计算, Qt::LeftButton);
    EXPECT_EQ(w.Text2->toPlainText(), Shown(windowtexts::AttitudeReport));
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST(FieldWindowTexts, BearingsAndAreaWindowTable)
{
    test::ScopedFakeHost host;
    OtherWindowsSettings();
    BearingAreaWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.FlexGrid1->ZovGridFromText(windowtexts::BearingInput);
    QTest::mouseClick(w.dcBut开始计算, Qt::LeftButton);
    EXPECT_EQ(w.Text2->toPlainText(), Shown(windowtexts::BearingTable));
    EXPECT_TRUE(host->messages.isEmpty());
}
