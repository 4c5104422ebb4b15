// Whether one grid row reads as its grid's data type: the rule a conversion
// applies to every row before it tidies and converts it.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "coordwin/gridrows.h"

using namespace qy;

TEST(GridRowReading, EachRowReadsAsItsGridsForm)
{
    const QString q = QStringLiteral("\"");
    struct Row {
        const char* what;
        short form;
        GridRowTexts row;
        RowReading reading;
    };
    const Row rows[] = {
        {"plane numbers", 0, {"P1", "4391819.316", "20564702.598", "56.2", ""}, RowReading::Reads},
        {"an angle under a plane grid", 0, {"P1", "4391819.316", "117°45′14.1234" + q, "", ""},
         RowReading::CoordinateOfOtherKind},
        {"a colon angle under a plane grid", 0, {"P1", "39:30:00.5", "4391819.316", "", ""},
         RowReading::CoordinateOfOtherKind},
        {"empty coordinates read", 0, {"P1", "", " ", "", "note"}, RowReading::Reads},
        {"marked angles", 1, {"P1", "39°30′00.5" + q, "117°45′14.1234" + q, "", ""}, RowReading::Reads},
        {"a plane number in the first column", 1, {"P1", "4391819.316", "117°45′14.1234" + q, "", ""},
         RowReading::CoordinateOfOtherKind},
        {"a plane number in the second column", 1, {"P1", "39°30′00.5" + q, "4391819.316", "", ""},
         RowReading::CoordinateOfOtherKind},
        {"colon angles", 2, {"P1", "39:30:00.5", "117:45:14.1234", "12", ""}, RowReading::Reads},
        {"colon angles in a grid of marked ones", 1, {"P1", "39:30:00.5", "-117:45:14", "", ""},
         RowReading::Reads},
        {"a plane number in the second column of colon angles", 2, {"P1", "39:30:00.5", "20564702.598", "", ""},
         RowReading::CoordinateOfOtherKind},
        {"a letter among angle marks", 1, {"P1", "39°30′N", "117°45′E", "", ""}, RowReading::CoordinateOfOtherKind},
        {"exactly 360", 3, {"P1", "360", "-360", "", ""}, RowReading::Reads},
        {"exactly 360 as decimal degrees", 4, {"P1", "-360.000", "360", "", ""}, RowReading::Reads},
        {"just beyond 360", 4, {"P1", "39.5", "360.000001", "", ""}, RowReading::CoordinateOfOtherKind},
        {"just beyond -360", 3, {"P1", "-360.000001", "117.45", "", ""}, RowReading::CoordinateOfOtherKind},
        {"full-width digits", 3, {"P1", "３９．３０", "１１７．４５", "", ""}, RowReading::Reads},
        {"a height that is no number", 1, {"P1", "39°30′00.5" + q, "117°45′14.1234" + q, "12m", ""},
         RowReading::HeightNotNumber},
        {"a height that is no number under a plane grid", 0, {"P1", "4391819.316", "20564702.598", "abc", ""},
         RowReading::HeightNotNumber},
        {"the coordinates are said before the height", 4, {"P1", "4391819.316", "117.5", "abc", ""},
         RowReading::CoordinateOfOtherKind},
    };
    for (const Row& r : rows)
        EXPECT_EQ(int(ReadGridRow(r.row, r.form)), int(r.reading)) << r.what;

    EXPECT_EQ(UnreadRowNote(RowReading::CoordinateOfOtherKind, 1), QStringLiteral("?不是经纬度,未转换"));
    EXPECT_EQ(UnreadRowNote(RowReading::CoordinateOfOtherKind, 0), QStringLiteral("?不是平面公里网,未转换"));
    EXPECT_EQ(UnreadRowNote(RowReading::HeightNotNumber, 2), QStringLiteral("?高程不是数字,未转换"));
}
