#pragma once
// Printing as the windows do it: straight to the system's default printer,
// without a dialog; where no printer exists nothing is printed and nothing
// fails. Tests (or a machine without a printer) may send every printout to a
// PDF file instead.
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

namespace qy {

// The default printer, ready for a QPainter; null when there is none (and no
// PDF file has been set).
std::unique_ptr<QPrinter> DefaultPrinter();

// From now on every printout goes to this PDF file (each one replacing the
// last); an empty path goes back to the default printer.
void SetPrintToPdf(const QString& path);

// Prints the window's image on one page, scaled to fit the page; false when
// nothing was printed.
bool PrintWindowImage(QWidget* window);

} // namespace qy
