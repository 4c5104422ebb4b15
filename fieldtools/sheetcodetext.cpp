/*
 * Turns sheet codes and 1:1,000,000 identifiers, as typed or pasted, into their canonical text.
 * Both entry points first use the shared helpers to drop half-width and ideographic blanks and to
 * fold full-width letters and digits to ASCII. NormaliseSheetCodeText then maps punctuation
 * variants and keeps only the code alphabet. NormaliseSheetIdText instead picks out the band
 * letter, the southern mark and up to two column digits.
 */
#include "fieldtools/sheetcodetext.h"

#include <algorithm>

namespace qy {

namespace {

// Full-width letters and digits to ASCII.
QChar Narrow(QChar c)
{
    const char16_t u = c.unicode();
    // The three ranges are the full-width capitals, small letters and digits, each at a fixed
    // offset from ASCII: 0xFF21 - 0xFF00 + 0x20 gives 0x41, "A".
    if ((u >= 0xFF21 && u <= 0xFF3A) || (u >= 0xFF41 && u <= 0xFF5A) || (u >= 0xFF10 && u <= 0xFF19))
        return QChar(char16_t(u - 0xFF00 + 0x20));
    return c;
}

bool IsBandLetter(QChar c)
{
    return c >= u'A' && c <= u'V';
}

QString WithoutBlanks(const QString& text)
{
    QString s = text;
    s.remove(u' ');
    s.remove(QChar(0x3000));
    return s;
}

} // namespace

QString NormaliseSheetCodeText(const QString& text)
{
    QString s = WithoutBlanks(text);
    if (s.isEmpty())
        return {};
    s = s.toUpper();
    QString result;
    result.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        switch (c.unicode()) {
        case u'_': case 0xFF0D: case 0x2015: case 0xFE63: case 0x2010: case 0xFF3F:
            c = u'-';
            break;
        case u'{': case 0xFF3B: case 0x3014: case 0xFF5B: case 0xFE5B:
            c = u'[';
            break;
        case u'}': case 0xFF3D: case 0x3015: case 0xFF5D: case 0xFE5C:
            c = u']';
            break;
        case 0xFF08: case 0xFE59: case 0xFE5D:
            c = u'(';
            break;
        case 0xFF09: case 0xFE5A: case 0xFE5E:
            c = u')';
            break;
        default:
            // Full-width small letters come out of Narrow as ASCII small letters, so upper-casing
            // again is needed before the filter below.
            c = Narrow(c).toUpper();
            break;
        }
        // Anything outside this set is dropped silently, not refused, so stray marks in a paste
        // simply vanish.
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || c == u'-' || c == u'(' || c == u')'
            || c == u'[' || c == u']')
            result += c;
    }
    return result;
}

QString NormaliseSheetIdText(const QString& text)
{
    QString s = WithoutBlanks(text);
    for (QChar& c : s)
        c = Narrow(c);
    s = s.toUpper();
    if (s.isEmpty() || s.at(0) < u' ' || !IsBandLetter(s.at(0)))
        return {};
    if (s.size() == 1)
        return s;
    // A band letter in the second place is taken as the southern mark in the first place, whatever
    // that letter is: "AB5" gives "SB5".
    const bool southern = IsBandLetter(s.at(1));
    const int first = southern ? 1 : 0;
    const QChar band = s.at(first);
    QString digits;
    // Only the two places after the band are looked at, and non-digits among them are skipped:
    // "JX5" gives "J5", and a third digit is ignored.
    for (int i = first + 1; i <= first + 2 && i < s.size(); ++i) {
        if (s.at(i) >= u'0' && s.at(i) <= u'9')
            digits += s.at(i);
    }
    QString result = southern ? QStringLiteral("S") : QString();
    result += band;
    if (!digits.isEmpty()) {
        // Out-of-range digits are held, not refused: "J00" gives "J01", and "J75" gives "J60". Two
        // typed digits keep two places.
        const int v = std::clamp(digits.toInt(), 1, 60);
        result += digits.size() == 1 ? QString::number(v) : QString::number(v).rightJustified(2, u'0');
    }
    return result;
}

} // namespace qy
