#include "core/inputclean.h"

#include <algorithm>

#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy {

namespace {

enum class Cleaner { Number, Scientific, Dms, List };

constexpr QChar kFullSemicolon(0xFF1B);

// The forms of a number that is still being typed, each followed by "；". A text
// counts as in progress when it occurs in this list followed by "；", so every
// ending of a listed form counts too (runs of zeros such as "000").
const QString& InProgressList()
{
    static const QString list = [] {
        QString s;
        const auto add = [&s](const QString& form) { s += form + kFullSemicolon; };
        for (const char* f : {"0", ".", "-", "-0", "-."})
            add(QString::fromLatin1(f));
        for (int n = 1; n <= 14; ++n)
            add(QStringLiteral("-.") + QString(n, u'0'));
        for (int n = 0; n <= 14; ++n)
            add(QStringLiteral("-0.") + QString(n, u'0'));
        for (int n = 1; n <= 14; ++n)
            add(QStringLiteral(".") + QString(n, u'0'));
        for (int n = 0; n <= 14; ++n)
            add(QStringLiteral("0.") + QString(n, u'0'));
        return s;
    }();
    return list;
}

bool InProgress(const QString& text)
{
    return InProgressList().contains(text + kFullSemicolon);
}

void ReplaceEach(QString& text, QStringView found, QChar becomes)
{
    for (QChar c : found)
        text.replace(c, becomes);
}

// Steps 1 to 6 shared by the cleaners. Returns false when nothing is left after
// the blanks are gone.
bool CommonCleaning(QString& s, Cleaner kind)
{
    s.remove(QChar(u' '));
    s.remove(QChar(0x3000));
    if (s.isEmpty())
        return false;
    ReplaceEach(s, u"_\uFF0D\u2015\uFE63\u2010\uFF3F", u'-');
    ReplaceEach(s, u"\u3002\uFF0E\uFE52\u00B7", u'.');
    for (char16_t d = 0; d < 10; ++d)
        s.replace(QChar(char16_t(0xFF10 + d)), QChar(char16_t(u'0' + d)));
    if (kind == Cleaner::Scientific) {
        s.replace(QChar(0xFF25), QChar(u'E'));
        s.replace(QChar(0xFF45), QChar(u'e'));
    } else if (kind == Cleaner::List) {
        ReplaceEach(s, u"\uFF0C\uFE50", u',');
    }
    s.replace(QStringLiteral("--"), QStringLiteral("-"));
    s.replace(QStringLiteral(".."), QStringLiteral("."));
    if (kind == Cleaner::List) {
        s.replace(QStringLiteral(",,"), QStringLiteral(","));
        s.replace(QStringLiteral(",,"), QStringLiteral(","));
    } else if (kind == Cleaner::Scientific) {
        s = s.toUpper();
    }
    return true;
}

// Step 7 for the number, scientific and degree cleaners: keeps the allowed
// characters that the routine's rules let pass. Counters count every allowed
// occurrence, also those the rules drop. `dropped` (when given) is set when a
// character is left out.
QString Filter(const QString& s, const QString& allowed, Cleaner kind, bool* dropped = nullptr)
{
    QString result;
    int points = 0, minuses = 0, exponents = 0, degrees = 0, minutes = 0, seconds = 0;
    for (QChar c : s) {
        if (!allowed.contains(c)) {
            if (dropped)
                *dropped = true;
            continue;
        }
        bool keep = true;
        if (c == u'.') {
            keep = ++points == 1;
        } else if (c == u'-') {
            ++minuses;
            if (kind == Cleaner::Scientific && exponents > 0)
                keep = minuses <= 2;
            else
                keep = minuses == 1 && result.isEmpty();
        } else if (kind == Cleaner::Scientific && c == u'E') {
            keep = ++exponents == 1;
        } else if (kind == Cleaner::Dms && c == u'°') {
            keep = ++degrees == 1 && !result.isEmpty() && minutes == 0 && seconds == 0;
        } else if (kind == Cleaner::Dms && c == u'′') {
            keep = ++minutes == 1 && !result.isEmpty() && seconds == 0;
        } else if (kind == Cleaner::Dms && c == u'″') {
            keep = ++seconds == 1 && !result.isEmpty();
        }
        if (keep)
            result += c;
        else if (dropped)
            *dropped = true;
    }
    return result;
}

} // namespace

QString CleanNumberInput(const QString& text, const QString& allowed)
{
    try {
        QString s = text;
        if (!CommonCleaning(s, Cleaner::Number))
            return {};
        const QString r = Filter(s, allowed, Cleaner::Number);
        if (r.isEmpty() || InProgress(r))
            return r;
        const Decimal value = Decimal::fromText(r);
        if (r.endsWith(u'0') || r.endsWith(u'.'))
            return r;
        return value.toText();
    } catch (...) {
        return {};
    }
}

QString CleanScientificInput(const QString& text, const QString& allowed, bool* dropped)
{
    if (dropped)
        *dropped = false;
    try {
        QString s = text;
        if (!CommonCleaning(s, Cleaner::Scientific))
            return {};
        const QString r = Filter(s, allowed, Cleaner::Scientific, dropped);
        if (r.isEmpty() || InProgress(r))
            return r;
        const double value = LeadingNumber(r);
        // An exponent still being typed ("1E", "1E-") stays as typed.
        if (r.endsWith(u'0') || r.endsWith(u'.') || r.endsWith(u'E') || r.endsWith(u"E-"))
            return r;
        return DoubleToText(value);
    } catch (...) {
        return {};
    }
}

QString CleanNumberListInput(const QString& text, const QString& allowed, bool* dropped)
{
    if (dropped)
        *dropped = false;
    QString s = text;
    if (!CommonCleaning(s, Cleaner::List))
        return {};
    // One point and one minus per item; a minus only at the start of the text or
    // right after a comma of it.
    QString result;
    int points = 0, minuses = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u',') {
            points = minuses = 0;
            result += c;
            continue;
        }
        bool keep = allowed.contains(c);
        if (keep && c == u'.')
            keep = ++points == 1;
        else if (keep && c == u'-')
            keep = ++minuses == 1 && (i == 0 || s.at(i - 1) == u',');
        if (keep)
            result += c;
        else if (dropped)
            *dropped = true;
    }
    result.replace(QStringLiteral(","), QStringLiteral(", "));
    while (result.startsWith(u' '))
        result.remove(0, 1);
    while (result.endsWith(u' '))
        result.chop(1);
    return result;
}

namespace {

// What a character is to the mask: a digit ('0'..'9'), a point ('.'), a minus
// ('-') or anything else (0). Full-width digits and the variant points and
// dashes that the reader takes count as what they stand for.
char MaskCharacter(QChar q)
{
    const char16_t c = q.unicode();
    if (c >= u'0' && c <= u'9')
        return char(c);
    if (c >= 0xFF10 && c <= 0xFF19)
        return char(u'0' + (c - 0xFF10));
    switch (c) {
    case u'.': case 0x3002: case 0xFF0E: case 0xFE52: case 0x00B7:
        return '.';
    case u'-': case 0xFF0D: case 0xFE63: case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2015:
    case 0x2212:
        return '-';
    default:
        return 0;
    }
}

} // namespace

bool MaskTakesText(const QString& text, const QString& pattern, int integerCharacters)
{
    const QString format = pattern.trimmed();
    const bool hasPoint = format.contains(u'.');
    const bool signedPattern = format.startsWith(u'-');
    int significant = 0; // integer digits after the zeros in front
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = MaskCharacter(text.at(i));
        if (c == '.') {
            if (!hasPoint || point)
                return false;
            point = true;
        } else if (c == '-') {
            if (!signedPattern || i > 0)
                return false;
        } else if (c >= '0' && c <= '9') {
            if (!point && (significant > 0 || c != '0'))
                ++significant;
        } else {
            return false; // a blank, a letter, a plus, a comma, an underscore …
        }
    }
    return integerCharacters < 0 || significant <= integerCharacters;
}

QString MaskNumberInput(const QString& text, const QString& pattern, int integerBudget)
{
    if (text.size() <= 1 || !MaskTakesText(text, pattern, integerBudget))
        return text;
    const QString format = pattern.trimmed();
    const qsizetype patternPoint = format.indexOf(u'.');
    const int decimals = patternPoint < 0 ? 0 : int(format.size() - patternPoint - 1);
    if (decimals == 0)
        return text;

    bool digit = false, fullWidth = false;
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = MaskCharacter(text.at(i));
        if (c >= '0' && c <= '9') {
            digit = true;
            fullWidth = fullWidth || text.at(i).unicode() >= 0xFF10;
        } else if (c == '.') {
            point = i;
        }
    }
    if (!digit)
        return text; // "-.", still no number
    const QChar zero = fullWidth ? QChar(0xFF10) : QChar(u'0');
    const int written = point < 0 ? 0 : int(text.size() - point - 1);
    if (written >= decimals)
        return text;
    QString padded = text;
    if (point < 0)
        padded += fullWidth ? QChar(0xFF0E) : QChar(u'.');
    padded += QString(decimals - written, zero);
    return padded;
}

MaskedBoxText MaskNumberEdit(const MaskedBoxText& before, const QString& edited, qsizetype caret,
                             const QString& pattern, int integerBudget)
{
    const QString& shown = before.shown;
    const qsizetype typedLength = std::clamp<qsizetype>(before.typed, 0, shown.size());
    caret = std::clamp<qsizetype>(caret, 0, edited.size());
    // The edit: shown[from, to) became edited[from, caret), the text behind
    // the caret unchanged, the text in front of `from` too.
    const qsizetype to = shown.size() - (edited.size() - caret);
    QString typed;
    if (to < 0 || QStringView(edited).mid(caret) != QStringView(shown).mid(to)) {
        typed = edited; // no edit at the caret: the text is set whole
    } else {
        qsizetype from = 0;
        const qsizetype most = std::min(caret, to);
        while (from < most && edited.at(from) == shown.at(from))
            ++from;
        const QStringView inserted = QStringView(edited).mid(from, caret - from);
        if (from >= typedLength && inserted.isEmpty())
            return {shown, typedLength, caret}; // only padding deleted: the box stays as it was
        // What was typed in front of the edit (with the padding there, when
        // the edit lies behind some of it), what the edit typed, and what was
        // typed behind it; padding behind the edit goes, and the mask pads anew.
        typed = shown.left(from) + inserted.toString();
        if (to <= typedLength)
            typed += QStringView(shown).mid(to, typedLength - to);
    }
    return {MaskNumberInput(typed, pattern, integerBudget), typed.size(), std::min(caret, typed.size())};
}

} // namespace qy
