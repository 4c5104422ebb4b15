#include "fieldtools/ui/fieldwindow.h"

#include <QDialog>
#include <QLabel>

#include "grid/flexgrid.h"
#include "grid/text/gridtext.h"
#include "platform/host.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/windowframe.h"

namespace qy {

void BeginFieldWindow(QDialog* window, const QString& caption)
{
    window->setWindowTitle(caption);
    window->setWindowFlags(FixedFrameFlags(Qt::Dialog));
    window->setFont(SongTiFont(9));
}

QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* label = new QLabel(text, parent);
    PlaceTwips(label, left, top, width, height);
    return label;
}

GridNotes AddGridNotes(QWidget* window, int top, int width)
{
    return {PlaceLabel(window,
                       QStringLiteral("① 公里网坐标北向为正X、东向为正Y； ② 东向Y值无带号时为6位整数，有分带号时为8位整数； 必须统一。"),
                       120, top, width),
            PlaceLabel(window,
                       QStringLiteral("③ 水平方位角以真北方向为0度，顺时针逐步增大至360度； ④ 垂直方向以水平面为0度，向上为正向下为负。"),
                       120, top + 300, width)};
}

void SetUpPointGrid(FlexGrid* grid)
{
    grid->setZovRowsHeight(400);
    grid->setZovZbXingYes(false);
    grid->setZovZbDaLei(QString());
    grid->setZovTextYes(true);
    QObject::connect(grid, &FlexGrid::ZovEventXing, grid, [grid] {
        if (grid->ZovZbXing() == 0)
            return;
        ShowMessage(QStringLiteral("你提取的坐标数据，不是公里网格式！\r\n\r\n本窗体中，将强制使用公里网格式！"),
                    QStringLiteral("坐标格式错误？"));
        grid->setZovZbXing(0);
    });
}

PointRowsReading ReadGridRows(FlexGrid* grid)
{
    if (grid->isTextView())
        grid->ZovGridToText(); // takes in what the user typed there
    grid->setZovZbXing(0);
    GridRow header;
    std::vector<GridRow> rows(size_t(std::max(grid->rows() - 1, 0)));
    for (int c = 0; c < FlexGrid::cols(); ++c) {
        header[size_t(c)] = grid->cellText(0, c);
        for (size_t r = 0; r < rows.size(); ++r)
            rows[r][size_t(c)] = grid->cellText(int(r) + 1, c);
    }
    return ReadPointRows(header, rows, grid->ZovShunXu() == 1);
}

void TidyReadGrid(FlexGrid* grid)
{
    grid->ZovGridMyChuLi();
    grid->ZovGridToShuZu();
    GridTextToNumbers(0);
}

} // namespace qy
