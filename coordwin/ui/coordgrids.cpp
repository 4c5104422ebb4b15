#include "coordwin/ui/coordgrids.h"

#include <QApplication>
#include <QWidget>

#include "grid/flexgrid.h"

namespace qy {

void FlexGridConversionSide::HideCellEditor()
{
    grid_->ZovText1False();
}

void FlexGridConversionSide::ClearCells()
{
    grid_->ZovGridClear();
}

void FlexGridConversionSide::SetSystemName(const QString& name)
{
    grid_->setZovZbDaLei(name);
}

short FlexGridConversionSide::Form() const
{
    return grid_->ZovZbXing();
}

void FlexGridConversionSide::Tidy(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>& written)
{
    grid_->tidyRows(readings, &written);
}

void FlexGridConversionSide::Table(GridTable& into) const
{
    grid_->tableInto(into, size_t(GridMaxRows));
}

void FlexGridConversionSide::ShowTable(const GridTable& table)
{
    grid_->showTable(table);
}

void FlexGridConversionSide::TakeTextView()
{
    if (grid_->isTextView())
        grid_->ZovGridToShuZu(); // back to the grid view (its text read into the cells) first
}

const std::vector<GridRow>& FlexGridConversionSide::Rows() const
{
    return grid_->pointRows();
}

bool FlexGridConversionSide::XFirst() const
{
    return grid_->ZovShunXu() == 1;
}

void HideEditorWhenFocusLeaves(FlexGrid* grid)
{
    // Focus events reach the old and the new widget before this signal, so the
    // editor has stored its text when it is hidden. Focus that leaves for
    // another window (a message box) is no loss of focus within the window.
    QObject::connect(qApp, &QApplication::focusChanged, grid, [grid](QWidget* old, QWidget* now) {
        if (old && now && grid->isAncestorOf(old) && !grid->isAncestorOf(now) && now->window() == grid->window())
            grid->ZovText1False();
    });
}

const QStringList& CoordNoteLines()
{
    static const QStringList lines{
        QStringLiteral("① 坐标网定义北向为正X（向北增大）、东向为正Y（向东增大）； "
                       "一般东向Y值前两位是分带号，本软件可忽略分带号，自动取后6位整数。"),
        QStringLiteral("② 常规公里网Y值定义中央子午线处为500000米，例：00456123.789位于子午线西侧，"
                       "对于117度子午线，其三度带坐标为 39 456123.789。"),
        QStringLiteral("③ 经纬度四种格式间可相互转换：A、39°59′59.99″度分秒；B、39:59:59.99分号分割；"
                       "C、39.595999六十进制；D、39.999999百分度。"),
        QStringLiteral("④ 提示：输入 117°45′14.789\" (度分秒)的方法： 117 [F5]  45 [F6]  14.789 [F7]，"
                       "F5、F6、F7对应输入度分秒符号；F8可输入分号。"),
    };
    return lines;
}

} // namespace qy
