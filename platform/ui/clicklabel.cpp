/*
 * Runs a label's click action on a left-button release inside it, and loads picture files into
 * labels through QMovie so that animated ones play.
 */
#include "platform/ui/clicklabel.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QMovie>

namespace qy {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label before it is released runs nothing, and a label with no action
    // set ignores clicks.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

bool ShowPictureFile(QLabel* label, const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    auto* movie = new QMovie(path, QByteArray(), label);
    if (!movie->isValid()) {
        delete movie;
        return false;
    }
    label->setMovie(movie);
    movie->start();
    return true;
}

} // namespace qy
