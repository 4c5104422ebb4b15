#include "shell/toolsupport.h"

#include <QApplication>
#include <QDialog>
#include <QShortcut>
#include <cmath>

#include "core/numbers.h"
#include "platform/doubles.h"
#include "shell/settings.h"

namespace qy {

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

void SetHelpContext(QDialog* window, int context)
{
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, window, [context] { ShowHelpFile(context); });
}

QString NumberWithSignBlank(const CalcValue& value)
{
    QString t = value.isEmpty() ? QStringLiteral("0") : ValueText(value);
    if (t.isEmpty())
        t = QStringLiteral("0");
    if (!t.startsWith(QLatin1Char('-')))
        t.prepend(QLatin1Char(' '));
    return t;
}

double WholeNumberOfText(const QString& text)
{
    // std::nearbyint rounds in the default mode: half to even.
    return std::nearbyint(LeadingNumber(text));
}

QString WholeNumberText(double whole)
{
    return DoubleToText(whole);
}

} // namespace qy
