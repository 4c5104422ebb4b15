// Texts fit their controls and controls their frames on the five pages of the
// text-box window, with the program's faces, and the right box's sample notes
// need no horizontal scrolling.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "tests/support/textfit.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;

namespace {

class TextBoxLayoutFit : public qy::test::WindowTest<FormZB> {
protected:
    void SetUp() override { Open(); }
    test::ScopedProgramLook look;
};

TEST_F(TextBoxLayoutFit, EveryPageAndTheRightBox)
{
    for (int page = 1; page <= 5; ++page) {
        QTest::mouseClick(w->OptionT[size_t(page - 1)], Qt::LeftButton);
        const auto* frame = w->findChild<const QGroupBox*>(QStringLiteral("Frame%1").arg(page));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->isVisible()) << "page " << page;
        EXPECT_EQ(test::FitFaultsUnder(frame), QStringList()) << "page " << page;
        EXPECT_EQ(test::FitFault(frame), QString()) << "page " << page;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Text2->horizontalScrollBar()->maximum(), 0);
}

} // namespace
