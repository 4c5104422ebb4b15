#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include <QString>

#include "core/brackets.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

struct Groups { int o1, c1, o2, c2, o3, c3, o4, c4; };

void ExpectGroups(const Groups& e)
{
    const BracketGroupPositions& g = BracketGroups;
    EXPECT_EQ(g.open1, e.o1);
    EXPECT_EQ(g.close1, e.c1);
    EXPECT_EQ(g.open2, e.o2);
    EXPECT_EQ(g.close2, e.c2);
    EXPECT_EQ(g.open3, e.o3);
    EXPECT_EQ(g.close3, e.c3);
    EXPECT_EQ(g.open4, e.o4);
    EXPECT_EQ(g.close4, e.c4);
}

} // namespace

TEST(BracketGroups, MatchingBracket)
{
    EXPECT_EQ(MatchingBracket(u"((a)b)"_s, 1), 6);
    EXPECT_EQ(MatchingBracket(u"((a)b)"_s, 2), 4);
    EXPECT_EQ(MatchingBracket(u"(a"_s, 1), 0);
    EXPECT_EQ(MatchingBracket(u"((a)b)"_s, 0), 6); // below 1 counts as 1
    EXPECT_EQ(MatchingBracket(u"(a)"_s, 9), 0);    // past the end
    EXPECT_EQ(MatchingBracket(QString(), 1), 0);
}

TEST(BracketGroups, FindIntegralSign)
{
    EXPECT_EQ(FindIntegralSign(u"F=∫(0)(1)(X)"_s, 1), 3);
    EXPECT_EQ(FindIntegralSign(u"F=∫(0)(1)(X)"_s, -4), 3);
    EXPECT_EQ(FindIntegralSign(u"F=∫(0)(1)(X)"_s, 4), 0);
    EXPECT_EQ(FindIntegralSign(u"F=2*X"_s, 1), 0);
}

TEST(BracketGroups, FindsThreeGroupsAndOptionalFourth)
{
    struct Case { QString text; int start; bool found; Groups groups; int end; };
    const Case cases[] = {
        {u"(1)(2)"_s, 1, false, {1, 3, 4, 6, 0, 0, 0, 0}, 0},
        {u"F=Σ(1)(2)(3)"_s, 3, true, {4, 6, 7, 9, 10, 12, 0, 0}, 12},
        {u"∫(0)(1)(X)(50)"_s, 1, true, {2, 4, 5, 7, 8, 10, 11, 14}, 14},
        // A "(" after a stray ")" is no fourth group.
        {u"∫(0)(1)(X))(50)"_s, 1, true, {2, 4, 5, 7, 8, 10, 0, 0}, 10},
        // A "(" with no ")" after it is no fourth group either.
        {u"∫(0)(1)(X)(50"_s, 1, true, {2, 4, 5, 7, 8, 10, 0, 0}, 10},
        // Text between the groups is not looked at.
        {u"IF(A)X(F=1)(F=2)"_s, 1, true, {3, 5, 7, 11, 12, 16, 0, 0}, 16},
        // Nested brackets stay inside their group.
        {u"∫(0)(2*(1+1))(X)"_s, 1, true, {2, 4, 5, 13, 14, 16, 0, 0}, 16},
        // A group that opens before start does not count.
        {u"(1)(2)(3)"_s, 2, false, {4, 6, 7, 9, 0, 0, 0, 0}, 0},
        // Unclosed first group.
        {u"∫(0(1)(X)"_s, 1, false, {2, 0, 0, 0, 0, 0, 0, 0}, 0},
        // Empty groups, the fourth at the earliest place it can stand.
        {u"()()()()"_s, 1, true, {1, 2, 3, 4, 5, 6, 7, 8}, 8},
        {u"x"_s, 1, false, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(FindBracketGroups(c.text, c.start), c.found);
        ExpectGroups(c.groups);
        EXPECT_EQ(BracketGroupsEnd(c.text, c.start), c.end);
    }
}

TEST(BracketGroups, FailedSearchStillOverwritesRecord)
{
    ASSERT_TRUE(FindBracketGroups(u"∫(0)(1)(X)(50)"_s, 1));
    EXPECT_FALSE(FindBracketGroups(u"no groups"_s, 1));
    ExpectGroups({0, 0, 0, 0, 0, 0, 0, 0});
}

TEST(BracketGroups, GroupText)
{
    const QString t = u"∫(0)(2*(1+1))(X*X)(100)"_s;
    ASSERT_TRUE(FindBracketGroups(t, 1));
    EXPECT_EQ(BracketGroupText(t, 1), u"0"_s);
    EXPECT_EQ(BracketGroupText(t, 2), u"2*(1+1)"_s);
    EXPECT_EQ(BracketGroupText(t, 3), u"X*X"_s);
    EXPECT_EQ(BracketGroupText(t, 4), u"100"_s);
    ASSERT_TRUE(FindBracketGroups(u"()()()"_s, 1));
    EXPECT_EQ(BracketGroupText(u"()()()"_s, 1), QString());
    EXPECT_EQ(BracketGroupText(u"()()()"_s, 4), QString());
}
