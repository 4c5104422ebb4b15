#include "core/resultlayout.h"

#include "core/engine.h"
#include "core/numbers.h"
#include "core/rounding.h"
#include "platform/calcvalue.h"
#include "platform/text.h"

namespace qy {

QString LayoutResultText(const QString& result, bool& approximate)
{
    approximate = false;
    QString r = result;
    if (CountSignificantDigits(CalcValue(r)) > ResultSignificantDigits) {
        approximate = true;
        r = TruncateSignificant(CalcValue(r), static_cast<short>(ResultSignificantDigits));
    }
    r = TrimBlanks(RoundToDecimals(CalcValue(r), DecimalPlaces).toText());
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

QString LayoutAtlasResultText(const QString& result)
{
    bool approximate = false;
    QString r = LayoutResultText(result, approximate);
    static const QString fourBlanks(4, QLatin1Char(' '));
    if (approximate && r.startsWith(fourBlanks))
        r = QStringLiteral("约数") + r.mid(4);
    return r;
}

} // namespace qy
