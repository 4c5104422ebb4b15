#pragma once
// Pieces the field-tool windows share: their caption and faces, labels placed in twips,
// the coordinate data grid they host (set up for plane grid coordinates and
// read into a point list).
#include <QFont>
#include <QString>
#include <functional>

#include "fieldtools/fieldpoints.h"
#include "platform/ui/controls.h" // CrLfText, SetCrLfText, OnFocusMoves
#include "platform/ui/fonts.h"
#include "platform/ui/dcbutton.h" // PlaceTwips

class QDialog;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace qy {

class FlexGrid;

// A field-tool window: caption, fixed single border without minimise or
// maximise button, the 9-point 宋体 face.
void BeginFieldWindow(QDialog* window, const QString& caption);

// A label placed in twips.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top, int width, int height = 270);

// The two notes on coordinates and angles across the bottom of the windows
// that host a grid (LabelB1 and LabelB2), the first at `top`.
struct GridNotes {
    QLabel* first;
    QLabel* second;
};
GridNotes AddGridNotes(QWidget* window, int top, int width);


// A hosted grid as the field tools use it: its own type choice disabled, no
// coordinate-system name, the grid/text toggle enabled, rows at least 400
// twips high; whenever its type becomes anything but plane grid coordinates,
// a message says so and the type goes back to plane grid coordinates.
void SetUpPointGrid(FlexGrid* grid);

// The grid's point rows as the user left them, read once for a run: the text
// view, when it is shown, is taken in first; the grid's type is set to plane
// grid coordinates; then ReadPointRows of every row. Nothing is rewritten.
PointRowsReading ReadGridRows(FlexGrid* grid);
// After rows that read: the grid tidies its cells (numbers in its patterns,
// generated IDs for rows without one) and copies them into the shared point
// arrays, as every window that computes with its grid leaves them.
void TidyReadGrid(FlexGrid* grid);

} // namespace qy
