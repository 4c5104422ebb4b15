// The atlas page: parameter groups and rows, frame stacking, display formats and
// pictures from stored bytes.
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "atlas/layout.h"
#include "atlas/ui/picture.h"

using namespace qy;

namespace {

std::array<QString, kRowCount> Names(const QString& each)
{
    std::array<QString, kRowCount> n;
    n.fill(each);
    return n;
}

int VisibleRows(const ParameterRowsLayout& l)
{
    int n = 0;
    for (const auto& r : l.rows)
        n += r.visible ? 1 : 0;
    return n;
}

} // namespace

TEST(AtlasLayout, GroupTableListsEverySubsetBySizeThenDigits)
{
    // none, the five singles, the ten pairs, ten triples, five quadruples, all.
    QStringList expected;
    for (int size = 0; size <= 5; ++size)
        for (int mask = 0; mask < 32; ++mask) {
            QString digits;
            for (int g = 1; g <= 5; ++g)
                if (mask & (1 << (g - 1)))
                    digits += QChar(u'0' + g);
            if (digits.size() == size && size > 0)
                expected << digits;
        }
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    ASSERT_EQ(ParameterGroupEntries().size(), 32);
    EXPECT_EQ(ParameterGroupEntries()[0], QStringLiteral(" 0 行"));
    for (int i = 1; i < 32; ++i) {
        QString digits;
        for (int g = 1; g <= 5; ++g)
            if (ShownGroups(i)[g - 1])
                digits += QChar(u'0' + g);
        EXPECT_EQ(digits, expected[i - 1]) << i;
        EXPECT_TRUE(ParameterGroupEntries()[i].endsWith(QStringLiteral("行")));
    }
    EXPECT_EQ(ParameterGroupEntries()[12], QStringLiteral("25 行"));
    EXPECT_EQ(ParameterGroupEntries()[31], QStringLiteral("12345行"));
    EXPECT_EQ(QString(RowVariable(10)) + RowVariable(16) + RowVariable(21) + RowVariable(22), QStringLiteral("GPUV"));
}

TEST(AtlasLayout, RowsStackByShownGroupsAndTheirNames)
{
    // Index 0: nothing shown, Frame3 15 high, places untouched.
    const auto none = LayoutParameterRows(0, Names(QStringLiteral("a")));
    EXPECT_FALSE(none.placed);
    EXPECT_EQ(VisibleRows(none), 0);
    EXPECT_EQ(none.frame3Height, 15);

    // 31 with every name: 22 rows on five lines.
    const auto all = LayoutParameterRows(31, Names(QStringLiteral("a")));
    EXPECT_EQ(VisibleRows(all), 22);
    EXPECT_EQ(all.frame3Height, 2620);
    const int tops[] = {180, 650, 1120, 1590, 2060};
    for (int row = 1; row <= 22; ++row)
        EXPECT_EQ(all.rows[row - 1].top, tops[GroupOfRow(row) - 1]) << row;
    const ParameterRow& r8 = all.rows[7]; // k = 2 in group 2
    EXPECT_EQ(r8.name, QRect(6120, 670, 720, 405));
    EXPECT_EQ(r8.equals.topLeft(), QPoint(6760, 720));
    EXPECT_EQ(r8.input, QRect(6960, 650, 1455, 450));
    EXPECT_EQ(r8.unit.topLeft(), QPoint(8400, 670));
    // A unit ends 90 twips before the next row's name, so that "m³/d" and "s"
    // do not read as one.
    for (int row = 1; row <= 20; ++row) {
        if (row % 5 != 0) {
            EXPECT_EQ(all.rows[row].name.left() - (all.rows[row - 1].unit.right() + 1), 90) << row;
        }
    }
    EXPECT_EQ(all.rows[0].equals.left(), 750);
    EXPECT_EQ(all.rows[20].input, QRect(960, 2060, 5895, 450));
    EXPECT_EQ(all.rows[20].unit.left(), 6840);
    EXPECT_EQ(all.rows[21].input, QRect(8520, 2060, 5985, 450));

    // Row 22 without a name: row 21 spans the line.
    auto names = Names(QStringLiteral("a"));
    names[21] = QString();
    const auto wide = LayoutParameterRows(31, names);
    EXPECT_EQ(VisibleRows(wide), 21);
    EXPECT_EQ(wide.rows[20].input.width(), 13455);
    EXPECT_EQ(wide.rows[20].unit.left(), 14400);

    // "25 行": group 2 at 180, group 5 at 650.
    const auto g25 = LayoutParameterRows(12, Names(QStringLiteral("a")));
    EXPECT_EQ(g25.rows[5].top, 180);
    EXPECT_EQ(g25.rows[20].top, 650);
    EXPECT_EQ(g25.frame3Height, 1210);
    EXPECT_EQ(VisibleRows(g25), 7);

    // Out of range: 40 lays out like 31, -3 like 0.
    EXPECT_EQ(VisibleRows(LayoutParameterRows(40, Names(QStringLiteral("a")))), 22);
    EXPECT_EQ(LayoutParameterRows(40, Names(QStringLiteral("a"))).frame3Height, 2620);
    EXPECT_FALSE(LayoutParameterRows(-3, Names(QStringLiteral("a"))).placed);

    // A shown group without names takes its line and shows nothing; the editor
    // shows every row of a shown group.
    names = Names(QStringLiteral("a"));
    for (int i = 0; i < 5; ++i)
        names[i] = QStringLiteral("   ");
    const auto blank1 = LayoutParameterRows(6, names);
    EXPECT_EQ(VisibleRows(blank1), 5);
    EXPECT_EQ(blank1.rows[5].top, 650);
    EXPECT_EQ(blank1.frame3Height, 1210);
    EXPECT_EQ(VisibleRows(LayoutParameterRows(6, Names(QString()), false)), 10);
}

TEST(AtlasLayout, ANameShowsItsRowWhenItSortsAfterThreeBlanks)
{
    const struct { const char* name; bool shows; } cases[] = {
        {"", false}, {" ", false}, {"   ", false}, {"\r\n", false}, {"  \t", false},
        {"    ", true}, {"a", true}, {" x", true}, {"α", true}};
    for (const auto& c : cases)
        EXPECT_EQ(RowNameShows(QString::fromUtf8(c.name)), c.shows) << c.name;
}

TEST(AtlasLayout, FramesStackUnderFormulaOne)
{
    // 300-pixel formula 1 with five groups: formula 2 gets its minimum over
    // the top of the button row.
    auto f = LayoutAtlasFrames(4500, 2620);
    EXPECT_TRUE(f.frames34Shown);
    EXPECT_EQ(f.formula1Height, 4500);
    EXPECT_EQ(f.frame2Height, 4635);
    EXPECT_EQ(f.frame3Top, 5845);
    EXPECT_EQ(f.frame4Top, 8465);
    EXPECT_EQ(f.frame5Top, 9800);
    EXPECT_EQ(f.frame5Height, 360);
    EXPECT_EQ(f.formula2Height, 225);
    EXPECT_EQ(f.formulaWidth, 15120);

    // The window's default formula 1 and one group.
    f = LayoutAtlasFrames(2000, 740);
    EXPECT_EQ(f.frame3Top, 3345);
    EXPECT_EQ(f.frame4Top, 4085);
    EXPECT_EQ(f.frame5Top, 5245);
    EXPECT_EQ(f.frame5Height, 4555);
    EXPECT_EQ(f.formula2Height, 4420);

    // No parameter rows: frames 3 and 4 hidden, formula 2 directly below.
    f = LayoutAtlasFrames(2000, 15);
    EXPECT_FALSE(f.frames34Shown);
    EXPECT_FALSE(f.frame3Top.has_value());
    EXPECT_EQ(f.frame5Top, 3345);
    EXPECT_EQ(f.frame5Height, 6455);

    // An oversized formula 1 without rows ends the layout at formula 2's frame;
    // a negative one at once.
    f = LayoutAtlasFrames(9000, 15);
    EXPECT_EQ(f.frame5Top, 10345);
    EXPECT_FALSE(f.frame5Height.has_value());
    EXPECT_FALSE(f.complete());
    f = LayoutAtlasFrames(-15, 740);
    EXPECT_FALSE(f.formula1Height.has_value());
    EXPECT_FALSE(f.frame5Top.has_value());

    // Each limit itself: exactly 360 left for formula 2 keeps it below frame 4;
    // a frame 3 of 30 counts as no rows; a frame 5 of exactly 135 leaves a
    // formula 2 of 0, one of 0 none.
    f = LayoutAtlasFrames(6195, 740);
    EXPECT_EQ(f.frame4Top, 8280);
    EXPECT_EQ(f.frame5Top, 9440);
    EXPECT_EQ(f.frame5Height, 360);
    EXPECT_EQ(f.formula2Height, 225);
    f = LayoutAtlasFrames(2000, 30);
    EXPECT_FALSE(f.frames34Shown);
    EXPECT_EQ(f.frame5Top, 3345);
    f = LayoutAtlasFrames(8320, 15);
    EXPECT_EQ(f.frame5Height, 135);
    EXPECT_EQ(f.formula2Height, 0);
    EXPECT_TRUE(f.complete());
    f = LayoutAtlasFrames(8455, 15);
    EXPECT_EQ(f.frame5Height, 0);
    EXPECT_FALSE(f.formula2Height.has_value());
}

TEST(AtlasLayout, DisplayFormatsShowTextOrPicture)
{
    const struct { const char* entry; bool rt1, im1, rt2, im2; } formats[] = {
        {"0文文", true, false, true, false}, {"1图文", false, true, true, false},
        {"2图图", false, true, false, true}, {"3文图", true, false, false, true}};
    for (int i = 0; i < 4; ++i) {
        const auto& c = formats[i];
        EXPECT_EQ(DisplayFormatEntries()[i], QString::fromUtf8(c.entry));
        const int n = LeadingEntryNumber(QString::fromUtf8(c.entry));
        ASSERT_EQ(n, i);
        const auto d = DisplayFormatFor(n);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ((std::array<bool, 4>{d->richText1, d->image1, d->richText2, d->image2}),
                  (std::array<bool, 4>{c.rt1, c.im1, c.rt2, c.im2})) << c.entry;
    }
    EXPECT_FALSE(DisplayFormatFor(4).has_value());
    EXPECT_FALSE(DisplayFormatFor(-1).has_value());
    EXPECT_EQ(LeadingEntryNumber(QStringLiteral("格式")), 0);
}

TEST(AtlasLayout, PicturesFromStoredBytes)
{
    QImage drawn(40, 10, QImage::Format_RGB32);
    drawn.fill(Qt::red);
    for (const char* format : {"JPEG", "PNG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(drawn.save(&buffer, format));
        const QImage shown = PictureFromBytes(bytes);
        EXPECT_EQ(shown.size(), QSize(40, 10)) << format;
    }
    // Nothing, or a few bytes that are no image: no picture.
    EXPECT_TRUE(PictureFromBytes({}).isNull());
    EXPECT_TRUE(PictureFromBytes("GIF89a\x01").isNull());
    EXPECT_TRUE(PictureFromBytes("\xff\xd8\xff\xe0 not a picture").isNull());
}
