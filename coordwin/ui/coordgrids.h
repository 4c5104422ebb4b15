#pragma once
// What the coordinate windows share around their coordinate data grids: the
// grid as the convert frame sees it, the cell editor hidden when the focus
// leaves a grid, the window font and the four note lines under the grids.
#include <QFont>
#include <QStringList>

#include "coordwin/listconversion.h"
#include "platform/ui/fonts.h"

class QWidget;

namespace qy {

class FlexGrid;

// A coordinate data grid as source or target of the convert frame.
class FlexGridConversionSide : public ConversionGrid {
public:
    explicit FlexGridConversionSide(FlexGrid* grid) : grid_(grid) {}
    void HideCellEditor() override;
    void ClearCells() override;
    void SetSystemName(const QString& name) override;
    short Form() const override;
    bool XFirst() const override;
    void TakeTextView() override;
    const std::vector<GridRow>& Rows() const override;
    void Tidy(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>& written) override;
    void Table(GridTable& into) const override;
    void ShowTable(const GridTable& table) override;

private:
    FlexGrid* grid_;
};

// When the focus moves from the grid to another control of its window, the
// grid hides its cell editor (the editor has stored its text by then).
void HideEditorWhenFocusLeaves(FlexGrid* grid);


// The four note lines under the grids of the coordinate windows (①..④).
const QStringList& CoordNoteLines();

} // namespace qy
