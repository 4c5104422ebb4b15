#include "platform/ui/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include "platform/host.h"

namespace qy {
namespace {

QString& pdfPath()
{
    static QString path;
    return path;
}

bool& printerMissing()
{
    static bool missing = false;
    return missing;
}

} // namespace

const QString NoPrinterMessage = QStringLiteral("没有找到可用的打印机，无法打印。\r\n请先安装打印机并把它设为默认打印机，然后再打印。");
const QString PrintFailedMessage = QStringLiteral("打印失败：打印机没有完成这次打印。\r\n请检查打印机后再试。");

void SetPrintToPdf(const QString& path)
{
    pdfPath() = path;
}

void SetPrinterMissing(bool missing)
{
    printerMissing() = missing;
}

std::unique_ptr<QPrinter> DefaultPrinter()
{
    if (!pdfPath().isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfPath());
        return printer;
    }
    if (printerMissing())
        return nullptr;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

PrintJob::PrintJob() : printer_(DefaultPrinter())
{
    if (!printer_) {
        ShowMessage(NoPrinterMessage);
        return;
    }
    painter_ = std::make_unique<QPainter>();
    started_ = painter_->begin(printer_.get());
    if (!started_)
        ShowMessage(PrintFailedMessage);
}

PrintJob::~PrintJob()
{
    if (started_)
        painter_->end();
}

bool PrintJob::finish()
{
    if (!started_)
        return false;
    started_ = false;
    const bool sent = painter_->end() && printer_->printerState() != QPrinter::Error;
    if (!sent)
        ShowMessage(PrintFailedMessage);
    return sent;
}

bool PrintWindowImage(QWidget* window)
{
    if (!window)
        return false;
    const QPixmap image = window->grab();
    PrintJob job;
    if (!job.started())
        return false;
    QPainter& painter = job.painter();
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    if (size.width() > image.width() * 4) // never blow a small window up beyond 4 times
        size = image.size() * 4;
    painter.drawPixmap(QRect(page.topLeft(), size), image);
    return job.finish();
}

} // namespace qy
