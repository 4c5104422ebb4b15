#include "platform/ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace qy {

QFont SongTiFont(qreal points, bool bold)
{
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont FixedPitchFont(qreal points)
{
    QFont f;
    f.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("宋体")});
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    return f;
}

void UseProgramFaces()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"), {QStringLiteral("Noto Serif CJK SC")});
    // Formula texts name Times New Roman: shown in the serif face the formula pictures are drawn in.
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Noto Serif CJK SC")});
    if (QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC"))) {
        QFont f = QApplication::font();
        f.setFamilies({QStringLiteral("Noto Sans CJK SC")});
        QApplication::setFont(f);
    }
}

} // namespace qy
