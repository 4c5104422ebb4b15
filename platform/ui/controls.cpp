#include "platform/ui/controls.h"

#include <QApplication>
#include <QPlainTextEdit>

#include "platform/ui/cascade.h"

namespace qy {

QString CrLfText(const QPlainTextEdit* box)
{
    QString t = box->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void SetCrLfText(QPlainTextEdit* box, const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    SetBoxText(box, t);
}

void OnFocusMoves(QWidget* control, std::function<void()> entered, std::function<void()> left)
{
    auto inside = [control](const QWidget* w) { return w == control || control->isAncestorOf(w); };
    QObject::connect(qApp, &QApplication::focusChanged, control,
                     [control, inside, entered = std::move(entered), left = std::move(left)](QWidget* old, QWidget* now) {
                         if (!old || !now || old->window() != control->window() || now->window() != control->window())
                             return;
                         const bool was = inside(old), is = inside(now);
                         if (!was && is && entered)
                             entered();
                         else if (was && !is && left)
                             left();
                     });
}

} // namespace qy
