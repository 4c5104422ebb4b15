// The text-box coordinate window gives the texts that the plain program
// (tests/plain) gets from the text-box conversion alone.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "platform/ui/dcbutton.h"
#include "tests/plain/windowtexts.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;

namespace {

using TextBoxWindowTexts = qy::test::WindowTest<FormZB>;

} // namespace

TEST_F(TextBoxWindowTexts, LatitudeLongitudeToGrid)
{
    // Settings an earlier window may have left: the window's load puts its own.
    HighPrecision = 0;
    DmsSecondsFormat = QStringLiteral("00");
    Open();
    w->dcButClear->click();
    test::Paste(w->Text1, windowtexts::TextBoxInput);
    w->dcButJiSuan1->click();
    EXPECT_EQ(Left(), windowtexts::TextBoxListing);
    EXPECT_EQ(Right(), windowtexts::TextBoxResult);
    EXPECT_TRUE(host->messages.isEmpty());
}
