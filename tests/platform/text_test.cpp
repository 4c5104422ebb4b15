#include <gtest/gtest.h>

#include "platform/text.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(Text, TrimBlanksTrimsSpacesOnly)
{
    struct Row { const char16_t* in; const char16_t* out; };
    const Row rows[] = {
        {u"", u""},
        {u"   ", u""},
        {u"  a b  ", u"a b"},
        {u"\ta\t", u"\ta\t"},
        {u"　a　", u"　a　"}, // full-width blanks stay
    };
    for (const Row& r : rows)
        EXPECT_EQ(TrimBlanks(QString::fromUtf16(r.in)), QString::fromUtf16(r.out));
}

TEST(Text, PositionOfCountsFromOneAndGivesZeroWhenAbsent)
{
    const QString s = QStringLiteral("a=b=c");
    EXPECT_EQ(PositionOf(s, u'='), 2);
    EXPECT_EQ(PositionOf(s, u'=', 2), 2);
    EXPECT_EQ(PositionOf(s, u'=', 3), 4);
    EXPECT_EQ(PositionOf(s, u'=', 5), 0);
    EXPECT_EQ(PositionOf(s, u'=', 6), 0);  // past the end
    EXPECT_EQ(PositionOf(s, u'=', -3), 2); // below 1 counts as 1
    EXPECT_EQ(PositionOf(s, u'x'), 0);
    EXPECT_EQ(PositionOf(s, QStringLiteral("b=")), 3);
    EXPECT_EQ(PositionOf(s, QStringLiteral("c=")), 0);
}

TEST(Text, LinesEndingCrLfEndsEveryLineWithCrLf)
{
    struct Row { const char16_t* in; const char16_t* out; };
    const Row rows[] = {
        {u"", u""},
        {u"a", u"a\r\n"},
        {u"a\r\n", u"a\r\n"},
        {u"a\rb", u"a\r\nb\r\n"},
        {u"a\nb", u"a\nb\r\n"}, // a lone LF stays inside its line
        {u"\r\r\n\r", u"\r\n\r\n\r\n"},
        {u"a\r\n\nb", u"a\r\n\nb\r\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(LinesEndingCrLf(QString::fromUtf16(r.in)), QString::fromUtf16(r.out));
}
