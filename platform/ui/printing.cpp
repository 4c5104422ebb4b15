#include "platform/ui/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace qy {
namespace {

QString& pdfPath()
{
    static QString path;
    return path;
}

} // namespace

void SetPrintToPdf(const QString& path)
{
    pdfPath() = path;
}

std::unique_ptr<QPrinter> DefaultPrinter()
{
    if (!pdfPath().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath());
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool PrintWindowImage(QWidget* window)
{
    std::unique_ptr<QPrinter> printer = DefaultPrinter();
    if (!printer || !window)
        return false;
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    if (size.width() > image.width() * 4) // never blow a small window up beyond 4 times
        size = image.size() * 4;
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return painter.end();
}

} // namespace qy
