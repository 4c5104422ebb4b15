#include "platform/ui/pendingtext.h"

#include <utility>

namespace qy {

PendingBoxText::PendingBoxText(QLineEdit* box, QString text)
    : box_(box), text_(std::move(text)), outer_(&Host())
{
    SetHost(this);
}

PendingBoxText::~PendingBoxText() { SetHost(outer_); }

void PendingBoxText::show()
{
    if (shown_)
        return;
    shown_ = true;
    if (box_)
        box_->setText(text_);
}

MessageAnswer PendingBoxText::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                         MessageIcon icon)
{
    show();
    return outer_->messageBox(text, title, buttons, icon);
}

QString PendingBoxText::openFileName(const QString& title, const QString& filter, const QString& folder)
{
    show();
    return outer_->openFileName(title, filter, folder);
}

QString PendingBoxText::saveFileName(const QString& title, const QString& filter, const QString& folder)
{
    show();
    return outer_->saveFileName(title, filter, folder);
}

bool PendingBoxText::openWithShell(const QString& target)
{
    show();
    return outer_->openWithShell(target);
}

QDate PendingBoxText::today() { return outer_->today(); }

double PendingBoxText::secondsSinceMidnight() { return outer_->secondsSinceMidnight(); }

} // namespace qy
