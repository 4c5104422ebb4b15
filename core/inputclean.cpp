#include "core/inputclean.h"

#include "platform/decimal.h"
#include "platform/doubles.h"
#include "platform/format.h"

namespace qy {

namespace {

enum class Cleaner { Number, Scientific, Dms, List, Mask };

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

QString CleanDmsInput(const QString& text)
{
    QString s = text;
    if (!CommonCleaning(s, Cleaner::Dms))
        return {};
    return Filter(s, QStringLiteral("-0.123456789°′″"), Cleaner::Dms);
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

QString MaskNumberInput(const QString& text, const QString& pattern, int integerBudget)
{
    try {
        QString format = pattern.trimmed();
        const qsizetype point = format.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
        const bool hasPoint = point >= 0;
        const bool signedPattern = format.startsWith(u'-');
        if (signedPattern)
            format.remove(0, 1);

        QString s = text;
        if (!CommonCleaning(s, Cleaner::Mask))
            return {};

        QString r;
        long long budget = integerBudget;
        int points = 0, minuses = 0, afterPoint = 0;
        bool pointKept = false;
        for (QChar c : s) {
            const bool allowed = (c >= u'0' && c <= u'9') || (c == u'.' && hasPoint)
                || (c == u'-' && signedPattern);
            if (!allowed)
                continue;
            if (c == u'.') {
                if (++points == 1) {
                    r += c;
                    pointKept = true;
                }
                continue;
            }
            if (c == u'-') {
                if (++minuses == 1) {
                    ++budget;
                    if (r.isEmpty() && r.size() < budget)
                        r += c;
                }
                continue;
            }
            if (!pointKept) {
                if (r.size() < budget)
                    r += c;
            } else if (afterPoint < decimals) {
                ++afterPoint;
                r += c;
            }
        }

        if (r.isEmpty())
            return {};
        if (r == u"0." || r == u".")
            return QStringLiteral("0.");
        if (r == u"-0." || r == u"-.")
            return QStringLiteral("-0.");
        if (r.size() == 1)
            return r;
        const bool negative = r.startsWith(u'-');
        const QString digits = negative ? r.mid(1) : r;
        const QString formatted = FormatNumber(CalcValue(Decimal::fromText(digits)), format);
        return negative ? QStringLiteral("-") + formatted : formatted;
    } catch (...) {
        return {};
    }
}

bool MaskTakesText(const QString& text, const QString& pattern, int integerCharacters)
{
    const QString format = pattern.trimmed();
    const bool hasPoint = format.contains(u'.');
    qsizetype integerDigits = 0;
    const bool signedPattern = format.startsWith(u'-');
    QString s = text;
    if (s.contains(u' ') || s.contains(QChar(0x3000)))
        return false;
    if (!CommonCleaning(s, Cleaner::Mask))
        return true;
    int points = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == u'.') {
            if (!hasPoint || ++points > 1)
                return false;
        } else if (c == u'-') {
            if (!signedPattern || i > 0)
                return false;
        } else if (!(c >= u'0' && c <= u'9')) {
            return false;
        } else if (points == 0) {
            ++integerDigits;
        }
    }
    return integerCharacters < 0 || integerDigits <= integerCharacters;
}

CalcValue ToDecimalOrZero(const QString& text)
{
    try {
        return CalcValue(Decimal::fromText(text));
    } catch (...) {
        return CalcValue(Decimal());
    }
}

QString NormaliseNumberList(const QString& text)
{
    try {
        QString s = text;
        s.remove(QChar(u' '));
        if (s.isEmpty())
            return {};
        if (!s.endsWith(u','))
            s += u',';
        QString result;
        qsizetype start = 0; // 0-based start of the current item
        while (start < s.size()) {
            const qsizetype comma = s.indexOf(u',', start);
            result += ToDecimalOrZero(s.mid(start, comma - start)).decimal().toText();
            start = comma + 1;
            // The list ends when the next item would start at the last character or beyond.
            if (start >= s.size() - 1)
                break;
            result += QStringLiteral(", ");
        }
        return result.trimmed();
    } catch (...) {
        return {};
    }
}

} // namespace qy
