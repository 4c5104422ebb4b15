#pragma once
// The points a field-tool window reads from its coordinate data grid: IDs and
// plane grid coordinates in metres (X northing, Y easting, H height), in grid
// order. Point i of the user's numbering is element i - 1.
#include <QString>
#include <vector>

namespace qy {

struct FieldPoints {
    std::vector<QString> ids;
    std::vector<double> x, y, h;

    int count() const { return int(ids.size()); }
    void append(const QString& id, double px, double py, double ph)
    {
        ids.push_back(id);
        x.push_back(px);
        y.push_back(py);
        h.push_back(ph);
    }
};

// The points of the shared numeric point arrays (GridNumIds, GridNumX, ... over
// 1..GridRowCount), as GridTextToNumbers left them.
FieldPoints PointsFromGridArrays();

} // namespace qy
