/*
 * Finds the consecutive bracket groups of formula statements by 1-based positions.
 * FindBracketGroups chains PositionOf and MatchingBracket group after group and stores all eight
 * positions in the shared BracketGroups. BracketGroupsEnd and BracketGroupText only read that
 * record, so they describe the text searched last.
 */
#include "core/brackets.h"

#include <algorithm>

#include "platform/text.h"

namespace qy {

BracketGroupPositions BracketGroups;

int FindIntegralSign(const QString& text, int start)
{
    return PositionOf(text, QChar(u'∫'), start);
}

int MatchingBracket(const QString& text, int position)
{
    // The "(" at position opens depth 1 and is skipped itself: "(a(b))" from 1 reaches depth 2 at
    // 3 and closes at 6.
    if (position < 1)
        position = 1;
    int depth = 1;
    for (int i = position; i <= text.size(); ++i) {
        const QChar c = text.at(i - 1);
        if (c == u'(' && i > position) {
            ++depth;
        } else if (c == u')') {
            if (--depth < 1)
                return i;
        }
    }
    return 0;
}

bool FindBracketGroups(const QString& text, int start)
{
    if (start < 1)
        start = 1;
    BracketGroupPositions g;
    g.open1 = PositionOf(text, u'(', start);
    g.close1 = g.open1 ? MatchingBracket(text, g.open1) : 0;
    // Each group is searched after the previous close. A missing group leaves 0 in every later
    // field.
    g.open2 = g.close1 ? PositionOf(text, u'(', g.close1 + 1) : 0;
    g.close2 = g.open2 ? MatchingBracket(text, g.open2) : 0;
    g.open3 = g.close2 ? PositionOf(text, u'(', g.close2 + 1) : 0;
    g.close3 = g.open3 ? MatchingBracket(text, g.open3) : 0;

    if (g.close3 > g.open3 && g.open3 >= 5) {
        // A fourth group only when a "(" comes after the third group before any ")";
        // a "(" with no ")" after it at all is no group.
        const int nextOpen = PositionOf(text, u'(', g.close3 + 1);
        const int nextClose = PositionOf(text, u')', g.close3 + 1);
        if (nextOpen >= 7 && nextClose > 0 && nextOpen < nextClose) {
            g.open4 = nextOpen;
            g.close4 = MatchingBracket(text, nextOpen);
        }
    }
    BracketGroups = g;
    // The strict order fails whenever a field is 0: "(a)(b)" has no open3, so the result is false.
    return g.open1 >= start && g.open1 < g.close1 && g.close1 < g.open2 && g.open2 < g.close2
        && g.close2 < g.open3 && g.open3 < g.close3;
}

int BracketGroupsEnd(const QString& text, int start)
{
    if (!FindBracketGroups(text, start))
        return 0;
    return std::max(BracketGroups.close3, BracketGroups.close4);
}

QString BracketGroupText(const QString& text, int group)
{
    int open = 0, close = 0;
    switch (group) {
    case 1: open = BracketGroups.open1; close = BracketGroups.close1; break;
    case 2: open = BracketGroups.open2; close = BracketGroups.close2; break;
    case 3: open = BracketGroups.open3; close = BracketGroups.close3; break;
    case 4: open = BracketGroups.open4; close = BracketGroups.close4; break;
    default: return {};
    }
    if (open < 1 || close <= open || close > text.size())
        return {};
    // With a 1-based open, index open is the character after "(": "(ab)" with open 1 and close 4
    // gives mid(1, 2), which is "ab".
    return text.mid(open, close - open - 1);
}

} // namespace qy
