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

// The grid's points: plane grid type, every cell tidied, copied into the
// shared point arrays and read as numbers (rows with X and Y, at most 999,
// blank IDs made "D" and the row number).
FieldPoints ReadGridPoints(FlexGrid* grid);
// UnreadPointCell of the grid's cells as shown: the message naming the first
// coordinate or height cell that does not read as one number; empty when all do.
QString UnreadGridCell(const FlexGrid* grid);

} // namespace qy
