#pragma once
// Printing as the windows do it: straight to the system's default printer,
// without a dialog. Where no printer exists, or the printer fails, the user is
// told so in a message (through the host) and nothing more is printed. Tests
// (or a machine without a printer) may send every printout to a PDF file
// instead, or act as on a machine without a printer.
#include <QString>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace qy {

// What the user is told when no printer is available, and when a print job
// could not be started or finished.
extern const QString NoPrinterMessage;
extern const QString PrintFailedMessage;

// The default printer, ready for a QPainter; null when there is none (and no
// PDF file has been set). Says nothing: PrintJob does the telling.
std::unique_ptr<QPrinter> DefaultPrinter();

// From now on every printout goes to this PDF file (each one replacing the
// last); an empty path goes back to the default printer.
void SetPrintToPdf(const QString& path);
// From now on act as on a machine without a printer (when no PDF file is set);
// false goes back to the default printer.
void SetPrinterMissing(bool missing);

// One printout on the default printer. Opening it starts the document; when
// there is no printer or it cannot start, the user is told and started() is
// false. finish() ends the document, which sends it to the printer, and tells
// the user when that failed. A job left unfinished is ended when it goes.
class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool started() const { return started_; }
    QPrinter& printer() { return *printer_; }
    QPainter& painter() { return *painter_; }
    // True when the page went to the printer.
    bool finish();

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    bool started_ = false;
};

// Prints the window's image on one page, scaled to fit the page; false (and
// the user told why) when nothing was printed.
bool PrintWindowImage(QWidget* window);

} // namespace qy
