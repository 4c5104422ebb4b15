#include "core/resultlayout.h"

#include "core/angles.h"
#include "core/brackets.h"
#include "core/engine.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/calcvalue.h"
#include "platform/text.h"

namespace qy {

QString LayoutResultText(const QString& result, bool& approximate, bool packedAngle)
{
    approximate = false;
    QString r = result;
    if (CountSignificantDigits(CalcValue(r)) > ResultSignificantDigits) {
        approximate = true;
        r = TruncateSignificant(CalcValue(r), static_cast<short>(ResultSignificantDigits));
    }
    const CalcValue rounded =
        packedAngle ? RoundPackedAngle(CalcValue(r), DecimalPlaces) : RoundToDecimals(CalcValue(r), DecimalPlaces);
    r = TrimBlanks(rounded.toText());
    if (r.startsWith(QLatin1Char('.')))
        r.prepend(QLatin1Char('0'));
    else if (r.startsWith(QStringLiteral("-.")))
        r = QStringLiteral("-0") + r.mid(1);
    const bool exponent = ExponentPosition(CalcValue(r)) != 0;
    const qsizetype point = r.indexOf(QLatin1Char('.'));
    const qsizetype k = point < 0 ? r.size() : point;
    if (k < 30)
        r.prepend(QString(30 - k, QLatin1Char(' ')));
    if (!exponent) {
        if (DisplayWidth(r) == 30)
            r += QLatin1Char('.');
        const int fill = DecimalPlaces + 31 - DisplayWidth(r);
        if (fill > 0)
            r += QString(fill, approximate ? QLatin1Char(' ') : QLatin1Char('_'));
    }
    return r;
}

QString LayoutAtlasResultText(const QString& result, bool packedAngle)
{
    bool approximate = false;
    QString r = LayoutResultText(result, approximate, packedAngle);
    static const QString fourBlanks(4, QLatin1Char(' '));
    if (approximate && r.startsWith(fourBlanks))
        r = QStringLiteral("约数") + r.mid(4);
    return r;
}

bool PackedAngleCall(const QString& expression)
{
    QString e = TrimBlanks(expression).toUpper();
    // Signs before the call and brackets around it leave it an angle.
    for (;;) {
        if (e.startsWith(u'+') || e.startsWith(u'-'))
            e = TrimBlanks(e.mid(1));
        else if (e.startsWith(u'(') && MatchingBracket(e, 1) == int(e.size()))
            e = TrimBlanks(e.mid(1, e.size() - 2));
        else
            break;
    }
    static const char* const kAlways[] = {"BTD(", "HTD("};
    static const char* const kUnit60[] = {"ASIN(", "ACOS(", "ATAN(", "ACOT(", "ASEC(", "ACSC("};
    int open = 0;
    for (const char* name : kAlways)
        if (e.startsWith(QLatin1String(name)))
            open = int(QLatin1String(name).size());
    if (open == 0 && AngleUnit == 60)
        for (const char* name : kUnit60)
            if (e.startsWith(QLatin1String(name)))
                open = int(QLatin1String(name).size());
    return open > 0 && MatchingBracket(e, open) == int(e.size());
}

} // namespace qy
