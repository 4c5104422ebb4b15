#pragma once
// Bracket groups of the formula statements: the conditional "IF(c)(s1)(s2)(s3)",
// the sum "F=Σ(m)(n)(f)" and the integral "∫(A)(B)(f)(N)" carry their parts in
// consecutive bracket groups. The search leaves the positions of the groups it
// found in `BracketGroups`, which the callers read afterwards.
//
// Positions are 1-based and count UTF-16 code units; 0 means "absent".
#include <QString>

namespace qy {

struct BracketGroupPositions {
    int open1 = 0, close1 = 0;
    int open2 = 0, close2 = 0;
    int open3 = 0, close3 = 0;
    int open4 = 0, close4 = 0;
};

// The groups of the text searched last; every search writes all eight fields.
extern BracketGroupPositions BracketGroups;

// Position of the first "∫" at or after start (start below 1 counts as 1); 0 when none.
int FindIntegralSign(const QString& text, int start);
// Position of the ")" that closes the "(" at position; 0 when there is none.
int MatchingBracket(const QString& text, int position);
// True when three groups follow one another from start; fills BracketGroups in any case.
// A fourth group is taken when a "(" follows the third group before any ")" does.
bool FindBracketGroups(const QString& text, int start);
// The larger of close 3 and close 4 when FindBracketGroups succeeds, else 0.
int BracketGroupsEnd(const QString& text, int start);

// The text strictly between open k and close k of BracketGroups (k = 1..4); empty
// when that group is absent.
QString BracketGroupText(const QString& text, int group);

} // namespace qy
