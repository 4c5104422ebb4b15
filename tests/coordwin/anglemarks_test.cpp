// Angles written with 度分秒 or d m s in the grid window convert as the same
// angles written with ° ′ ″; they were refused as no angle.
#include "coordwin/coordtables.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::Points;
using qy::test::Rows;

TEST_F(GridWindowTest, AnglesWrittenWithChineseOrLetterMarksConvert)
{
    const Rows written[] = {
        {{"D01", "117°45′14.1234\"", "39°39′26\"", "23.441", ""}},
        {{"D01", "117度45分14.1234秒", "39度39分26秒", "23.441", ""}},
        {{"D01", "117d45m14.1234s", "39d39m26s", "23.441", ""}},
    };
    for (const Rows& rows : written) {
        SCOPED_TRACE(rows[0][1].toStdString());
        Open();
        SetListIndex(w->Combo4, TypeBJ);
        SetOption(w->OptionA[0], true);
        Fill(w->FlexGrid1, rows);
        w->dcButJiSuan1->click();
        EXPECT_EQ(Points(w->FlexGrid2), (Rows{{"D01", "00564702.598", "4391819.315", "23.441", ""}}));
        EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
    }
}
