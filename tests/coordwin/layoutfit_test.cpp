// Texts fit their controls and controls their frames in the grid window and the
// work-area window, with the program's faces; and a look at them on a display:
//   QY_LAYOUT_LOOK=grid|pair|zb3 QT_QPA_PLATFORM=xcb tests_coordwin
//       --gtest_also_run_disabled_tests --gtest_filter='CoordLayoutLook.*'   (one command line)
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzbgrid.h"
#include "platform/ui/cascade.h"
#include "tests/support/textfit.h"
#include "tests/support/workareadb.h"

using namespace qy;

namespace {

class CoordLayoutFit : public test::WorkAreaDbTest {
protected:
    void SetUp() override
    {
        WorkAreaDbTest::SetUp();
    }
    test::ScopedProgramLook look;
};

TEST_F(CoordLayoutFit, GridWindowBothModes)
{
    FormZbGrid w;
    w.show();
    EXPECT_EQ(test::FitFaultsUnder(w.Frame1), QStringList());
    SetListIndex(w.ComboDaLei, 1);
    ASSERT_TRUE(w.Frame2->isVisible());
    EXPECT_EQ(test::FitFaultsUnder(w.Frame2), QStringList());
    EXPECT_EQ(test::FitFaults(&w, {QStringLiteral("Command参数设置"), QStringLiteral("Frame1"),
                                   QStringLiteral("Frame2")}),
              QStringList());
}

// The frame's top line runs through the middle of its caption, not below it.
TEST_F(CoordLayoutFit, FrameCaptionStandsOnTheBorder)
{
    FormZbGrid w;
    w.show();
    SetListIndex(w.ComboDaLei, 1);
    const QImage image = w.Frame2->grab().toImage();
    const int column = image.width() - 4;
    const QRgb back = image.pixel(column, image.height() / 2);
    int line = -1;
    for (int y = 0; y < image.height() && line < 0; ++y)
        if (image.pixel(column, y) != back)
            line = y;
    EXPECT_EQ(line, QFontMetrics(w.Frame2->font()).height() / 2);
    EXPECT_LT(line, w.Command参数设置->y());
}

TEST_F(CoordLayoutFit, WorkAreaWindowWithFullCoordinates)
{
    for (short pair : {0, 9}) {
        CurrentWorkArea.DatumPairIndex = pair;
        FormZB3 w;
        w.show();
        for (size_t i = 0; i < 18; ++i)
            SetBoxText(w.PointBoxes[i], i % 3 == 0   ? QStringLiteral("4391819.315")
                                        : i % 3 == 1 ? QStringLiteral("500123.456")
                                                     : QStringLiteral("1234.567"));
        EXPECT_EQ(test::FitFaultsUnder(&w), QStringList()) << "pair " << pair;
        // No empty band below the lowest control.
        int bottom = 0;
        for (const QWidget* c : w.findChildren<const QWidget*>())
            if (c->parentWidget() == &w && c->isVisible())
                bottom = std::max(bottom, c->geometry().bottom());
        EXPECT_LT(w.height() - bottom, 40) << "pair " << pair;
    }
}

TEST_F(CoordLayoutFit, DISABLED_Look)
{
    const QString look = qEnvironmentVariable("QY_LAYOUT_LOOK");
    std::unique_ptr<QDialog> w;
    if (look == QStringLiteral("zb3")) {
        CurrentWorkArea.DatumPairIndex = 0;
        auto* z = new FormZB3;
        for (size_t i = 0; i < 18; ++i)
            SetBoxText(z->PointBoxes[i], i % 3 == 0   ? QStringLiteral("4391819.315")
                                        : i % 3 == 1 ? QStringLiteral("500123.456")
                                                     : QStringLiteral("1234.567"));
        w.reset(z);
    } else if (look == QStringLiteral("grid") || look == QStringLiteral("pair")) {
        auto* g = new FormZbGrid;
        g->show();
        if (look == QStringLiteral("pair"))
            SetListIndex(g->ComboDaLei, 1);
        w.reset(g);
    }
    if (!w)
        GTEST_SKIP() << "QY_LAYOUT_LOOK names no window";
    w->exec();
}

} // namespace
