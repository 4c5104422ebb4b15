// One reading of a grid cell: what each column takes, what a tidy or the cell
// editor writes of it, and the note and the words for a cell that does not read.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/cellreading.h"
#include "grid/text/gridtext.h"

using namespace qy;

namespace {

class CellReadingTest : public ::testing::Test {
protected:
    void SetUp() override { SetGridFormats(); }
};

} // namespace

// Each typed text read as a coordinate of a grid form: the text written in the
// column's pattern when it reads, else the row note and the message words.
TEST_F(CellReadingTest, CoordinateCellsOfEachForm)
{
    struct Case {
        short form;
        const char16_t* typed;
        const char16_t* written; // when it reads (X pattern)
        const char16_t* note;    // when it does not (as column X)
        const char16_t* words;
    };
    const Case cases[] = {
        // Plane coordinates: a number, nothing else.
        {0, u"4391819.3154", u"4391819.3154", nullptr, nullptr},
        {0, u" ４３９１８１９．３１６ ", u"4391819.316", nullptr, nullptr},
        {0, u"-5.5", u"-0000005.500", nullptr, nullptr},
        {0, u"4.4E6", u"4400000.000", nullptr, nullptr},
        {0, u"+500000", u"0500000.000", nullptr, nullptr},
        {0, u"656 256.123", nullptr, u"?X有空格", u"中间有空格，不是一个数"},
        {0, u"4,391,819.316", nullptr, u"?X有逗号", u"中间有逗号，不是一个数"},
        {0, u"439177O.000", nullptr, u"?X不是数", u"不是一个数"},
        {0, u"4391819.316.2", nullptr, u"?X不是数", u"不是一个数"},
        {0, u"1E309", nullptr, u"?X超范围", u"超出了数值范围"},
        {0, u"117°45′14.1234\"", nullptr, u"?X是经纬度", u"是经纬度，不是平面公里网数据"},
        {0, u"39:39:26", nullptr, u"?X是经纬度", u"是经纬度，不是平面公里网数据"},
        // Marked angles: degrees, then minutes, then seconds, each once and in order.
        {1, u"117°45′14.1234″", u"117°45′14.12340\"", nullptr, nullptr},
        {1, u"117°45.5", u"117°45′30.00000\"", nullptr, nullptr},
        {1, u"-0°00′00.000004\"", u"-00°00′00.000004\"", nullptr, nullptr},
        {1, u"39:59:59.9999999", u"39°59′59.9999999\"", nullptr, nullptr},
        {1, u"39:59:59.999999999999999", u"40°00′00.0000000000000\"", nullptr, nullptr},
        {1, u"39.3926", u"39°39′26.00000\"", nullptr, nullptr},
        {1, u"117°4514″", nullptr, u"?X符号错", u"的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {1, u"39°3926″", nullptr, u"?X符号错", u"的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {1, u"39°39′75″", nullptr, u"?X分秒≥60", u"的分或秒不小于 60"},
        {1, u"117°45′14.1.2″", nullptr, u"?X不是角度", u"的度、分或秒不是一个数"},
        {1, u"1°2°3°", nullptr, u"?X符号错", u"的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {1, u"--117°45′", nullptr, u"?X不是角度", u"的度、分或秒不是一个数"},
        {1, u"45′30", nullptr, u"?X符号错", u"的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"},
        {1, u"39.5°30′", nullptr, u"?X小数位置", u"只有最后的度、分或秒可以带小数"},
        {1, u"39°30′N", nullptr, u"?X不是角度", u"的度、分或秒不是一个数"},
        {1, u"4391819.316", nullptr, u"?X非经纬度", u"超出 ±360，不是经纬度数据"},
        {1, u"656 256.123", nullptr, u"?X不是角度", u"不是一个角度"},
        // Colon-separated, packed and decimal degrees; ±360 is the end of a plain number.
        {2, u"39:39:26", u"39:39:26.00000", nullptr, nullptr},
        {2, u"39°39′26″", u"39:39:26.00000", nullptr, nullptr},
        {3, u"117.4515857", u"117.451585700", nullptr, nullptr},
        {3, u"-360", u"-360.000000000", nullptr, nullptr},
        {3, u"39.6000", nullptr, u"?X分秒≥60", u"的分或秒不小于 60"},
        {3, u"-360.000001", nullptr, u"?X非经纬度", u"超出 ±360，不是经纬度数据"},
        {3, u"３９．３０", u"39.300000000", nullptr, nullptr},
        {4, u"39.999972222", u"39.999972222", nullptr, nullptr},
        {4, u"360", u"360.000000000", nullptr, nullptr},
        {4, u"360.000001", nullptr, u"?X非经纬度", u"超出 ±360，不是经纬度数据"},
        {4, u"39.9O", nullptr, u"?X不是角度", u"不是一个角度"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(testing::Message() << "form " << c.form << ": " << typed.toStdString());
        const GridCellReading r = ReadGridCoordinate(typed, c.form);
        if (c.written) {
            ASSERT_TRUE(r.reads());
            EXPECT_EQ(WriteGridCoordinate(r, c.form, true), QString::fromUtf16(c.written));
        } else {
            ASSERT_TRUE(r.faulty());
            EXPECT_EQ(CellFaultNote(GridCell::X, r, c.form), QString::fromUtf16(c.note));
            EXPECT_EQ(CellFaultWords(r, c.form), QString::fromUtf16(c.words));
        }
    }
    EXPECT_TRUE(ReadGridCoordinate(u" 　 ", 1).empty());
    EXPECT_TRUE(ReadGridCoordinate(u"", 0).empty());
    EXPECT_EQ(WriteGridCoordinate(ReadGridCoordinate(u"564702.5984", 0), 0, false), QStringLiteral("00564702.5984"));
}

TEST_F(CellReadingTest, HeightCellsAndTheirNotes)
{
    double value = 0;
    EXPECT_EQ(WriteGridHeight(ReadGridHeight(u" 23.4415 "), &value), QStringLiteral("23.4415"));
    EXPECT_EQ(value, 23.4415);
    EXPECT_EQ(WriteGridHeight(ReadGridHeight(u"－１２"), &value), QStringLiteral("-12.000"));
    EXPECT_TRUE(ReadGridHeight(u"  ").empty());
    struct Case {
        const char16_t* typed;
        const char16_t* note;
    };
    const Case cases[] = {{u"12m", u"?H不是数"}, {u"2 3.441", u"?H有空格"}, {u"23,441", u"?H有逗号"},
                          {u"1e999", u"?H超范围"}, {u"1O.838", u"?H不是数"}};
    for (const Case& c : cases) {
        const GridCellReading r = ReadGridHeight(QString::fromUtf16(c.typed));
        EXPECT_TRUE(r.faulty()) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(CellFaultNote(GridCell::H, r, 1), QString::fromUtf16(c.note));
    }
}

// The value a conversion computes with is the value of the text the tidy
// writes: the seconds' carry, never a rounding of a typed decimal.
TEST_F(CellReadingTest, TheValueIsThatOfTheWrittenText)
{
    double v = 0;
    WriteGridCoordinate(ReadGridCoordinate(u"4429727.1236", 0), 0, true, &v);
    EXPECT_EQ(v, 4429727.1236);
    WriteGridCoordinate(ReadGridCoordinate(u"10:59:59.999999", 2), 2, true, &v);
    EXPECT_DOUBLE_EQ(v, 10 + (59 + 59.999999 / 60) / 60);
    WriteGridCoordinate(ReadGridCoordinate(u"10:59:59.99999999999999", 2), 2, true, &v);
    EXPECT_EQ(v, 11.0) << "beyond the 13 decimals of seconds a double keeps, the seconds carry";
    WriteGridCoordinate(ReadGridCoordinate(u"-117.4515857", 3), 1, true, &v);
    EXPECT_DOUBLE_EQ(v, -(117.0 + (45.0 + 15.857 / 60.0) / 60.0));
    const QString decimal = WriteGridCoordinate(ReadGridCoordinate(u"39°59′59.9\"", 1), 4, true, &v);
    EXPECT_EQ(decimal, QStringLiteral("39.999972222"));
    // The decimal text read back gives the same value.
    double again = 0;
    WriteGridCoordinate(ReadGridCoordinate(decimal, 4), 4, true, &again);
    EXPECT_EQ(again, v);
    // Writing an angle as a plane coordinate, or a number as an angle, writes nothing.
    EXPECT_EQ(WriteGridCoordinate(ReadGridCoordinate(u"39.5", 4), 0, true), QString());
    EXPECT_EQ(WriteGridCoordinate(ReadGridCoordinate(u"39.5", 0), 1, true), QString());
}

// A row that holds a point but not both coordinates: the empty coordinate is
// missing, named first in the order of the columns (both at once for a row
// with only a height); a row without a point has nothing missing.
TEST_F(CellReadingTest, MissingCoordinatesOfARow)
{
    struct Case {
        const char16_t *x, *y, *h;
        bool xFirst;
        GridCell named;
        const char16_t* note;  // empty: the row reads
        const char16_t* words;
    };
    const Case cases[] = {
        {u"4391819.315", u"", u"", true, GridCell::Y, u"?缺Y", u"没有 Y 坐标"},
        {u"", u"564702.598", u"23.441", true, GridCell::X, u"?缺X", u"没有 X 坐标"},
        {u"", u"", u"23.441", false, GridCell::XY, u"?缺XY", u"没有 X、Y 坐标"},
        {u"", u"abc", u"", false, GridCell::Y, u"?Y不是数", u""}, // the typo in the first column first
        {u"4391819.315", u"564702.598", u"", true, GridCell::None, u"", u""},
        {u"", u"", u"", true, GridCell::None, u"", u""},
    };
    for (const Case& c : cases) {
        GridRowReading row{ReadGridCoordinate(c.x, 0), ReadGridCoordinate(c.y, 0), ReadGridHeight(c.h)};
        MarkMissingCoordinates(row);
        const QString what = QString::fromUtf16(c.x) + u'|' + QString::fromUtf16(c.y) + u'|' + QString::fromUtf16(c.h);
        const GridCell named = FirstFaultyCell(row, c.xFirst);
        EXPECT_EQ(named, c.named) << qPrintable(what);
        EXPECT_EQ(row.reads(), named == GridCell::None) << qPrintable(what);
        if (named == GridCell::None)
            continue;
        EXPECT_EQ(CellFaultNote(named, CellOf(row, named), 0), QString::fromUtf16(c.note)) << qPrintable(what);
        if (CellOf(row, named).verdict == CellVerdict::Missing) {
            EXPECT_EQ(MissingCoordinateWords(named), QString::fromUtf16(c.words)) << qPrintable(what);
        }
    }
}

// A tidy pads to the pattern's decimals and never rounds away a typed one; a
// number of more digits than a double holds is not written at all (its text
// stays as typed); an angle's decimals carry into the other angle forms with
// the same weight.
TEST_F(CellReadingTest, TypedDecimalsAreKept)
{
    struct Case {
        short form, to;
        const char16_t* typed;
        const char16_t* written;
    };
    const Case cases[] = {
        {0, 0, u"4391819.3165", u"4391819.3165"},
        {0, 0, u"4391819.3", u"4391819.300"},
        {0, 0, u"4391819.3160", u"4391819.3160"},
        {0, 0, u"4.3918193165E6", u"4391819.3165"},
        {0, 0, u"1.5E-4", u"0000000.00015"},
        {0, 0, u"4391819.31654321234", u""},
        {1, 1, u"39°59′59.123456″", u"39°59′59.123456\""},
        {1, 2, u"39°59′59.123456″", u"39:59:59.123456"},
        {1, 3, u"39°59′59.123456″", u"39.5959123456"},
        {1, 4, u"39°59′59.123456″", u"39.9997565156"},
        {1, 1, u"39°59.1234567′", u"39°59′07.407402\""},
        {3, 3, u"39.595912345678", u"39.595912345678"},
        {3, 1, u"39.595912345678", u"39°59′59.12345678\""},
        {4, 4, u"39.1234567891", u"39.1234567891"},
        {4, 1, u"39.1234567891", u"39°07′24.444441\""},
        {4, 1, u"39.999972222", u"39°59′59.90000\""},
        // Decimal degrees keep every decimal typed, up to what a double holds.
        {4, 4, u"12.345678901", u"12.345678901"},
        {4, 4, u"117.754321987", u"117.754321987"},
        {4, 4, u"39.12345678", u"39.123456780"},
        {4, 4, u"-0.5", u"-00.500000000"},
        {4, 4, u"39.1234567891234", u"39.1234567891234"},
        {4, 4, u"117.7543219871234", u""},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(testing::Message() << "form " << c.form << " to " << c.to << ": " << typed.toStdString());
        const GridCellReading r = ReadGridCoordinate(typed, c.form);
        ASSERT_TRUE(r.reads());
        double v = 0;
        EXPECT_EQ(WriteGridCoordinate(r, c.to, true, &v), QString::fromUtf16(c.written));
        if (c.form == 0) {
            EXPECT_EQ(v, r.value) << "the conversion takes the full value";
        }
    }
    double h = 0;
    EXPECT_EQ(WriteGridHeight(ReadGridHeight(u"23.44159"), &h), QStringLiteral("23.44159"));
    EXPECT_EQ(h, 23.44159);
    EXPECT_EQ(WriteGridHeight(ReadGridHeight(u"23.4"), &h), QStringLiteral("23.400"));
}
