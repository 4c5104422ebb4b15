#pragma once
// The drawing of a block of corner points: the picture box of the bearings
// and area window, and the printout of the same drawing on the default
// printer. Both place everything by LayoutBlock and paint it the same way;
// they differ in the side of the square, the corner circles and the lines of
// text beneath.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "fieldtools/blockdrawing.h"

class QPainter;

namespace qy {

// Everything a drawing shows, in twips of its square.
struct BlockPaint {
    BlockLayout layout;
    std::vector<QString> labels; // one per corner, or none
    double circleRadius = 45;    // twips
    QColor circleColour;
    double lineWidth = 2;        // device pixels
    struct Line { QPointF at; QString text; };
    std::vector<Line> lines;     // texts beneath the block
};

// Paints on a device with `unitsPerTwip` device units to a twip: the outline
// in black through the corners in order and back to the first, each corner's
// label (top left at its label place) and circle, and the text lines, all in
// the painter's font.
void PaintBlock(QPainter& painter, const BlockPaint& paint, double unitsPerTwip);

// The picture box: keeps what was drawn and paints it again when uncovered.
class BlockPicture : public QWidget {
    Q_OBJECT
public:
    explicit BlockPicture(QWidget* parent = nullptr);

    void clear();
    // The drawing of the corners in the box, labelled with their IDs when asked.
    void drawBlock(const FieldPoints& corners, bool withIds);
    const std::optional<BlockPaint>& drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<BlockPaint> m_drawing;
};

// Prints the drawing on one page of the default printer: the square is the
// smaller side of the page, under the block the extremes with the areas
// (hectares and mu as the window shows them). False when nothing was printed
// (no printer, or the printer failed: the user has been told which).
bool PrintBlock(const FieldPoints& corners, bool withIds, const QString& hectares, const QString& mu);

} // namespace qy
