/*
 * Holds the grid's cells for a Qt view: `points` has one five-cell row per point, and `header`
 * holds the column titles, which the view shows as its horizontal header rather than as a row. The
 * grid addresses cells through cell and setCell in its own numbering: row 0 is the header and row
 * r is the point at view row r-1. Changes in row count go through resizePoints, insertPoint and
 * removePoint. Code that writes many cells straight into the vectors calls refresh afterwards.
 */
#pragma once
// The cells of the coordinate data grid control (grid/flexgrid.h).
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

#include "grid/text/gridrows.h"

namespace qy {

// ---------------------------------------------------------------------------
// The cells: row 0 is the header row (shown as the view's header), rows 1.. the
// points (the view's rows 0..).
class FlexGridModel : public QAbstractTableModel {
public:
    using Row = GridRow;
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The table is flat: only the invisible root has children, one row per point, and the
        // header row is not counted.
        return parent.isValid() ? 0 : int(points.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= points.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return points[size_t(index.row())][size_t(index.column())];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alignment(index.column()));
        // A note of the fifth column, or an ID (never cut), wider than its cell
        // shows whole under the mouse.
        if (role == Qt::ToolTipRole && (index.column() == 4 || index.column() == 0)) {
            const QString& text = points[size_t(index.row())][size_t(index.column())];
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && section >= 0 && section < 5) {
            if (role == Qt::DisplayRole)
                return header[size_t(section)];
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        // The vertical header numbers points from 1, so view row 0 shows 1.
        if (o == Qt::Vertical && role == Qt::DisplayRole)
            return section + 1;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // There is no ItemIsEditable, so the view does not offer its own editing; cells change
        // only through setCell or direct writes.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static Qt::Alignment Alignment(int col)
    {
        // Column 0 is centred, column 4 is left-aligned, and columns 1 to 3 are right-aligned.
        const Qt::Alignment h = col == 0 ? Qt::AlignHCenter : col == 4 ? Qt::AlignLeft : Qt::AlignRight;
        return h | Qt::AlignVCenter;
    }

    QString cell(int row, int col) const
    {
        if (col < 0 || col > 4)
            return {};
        if (row == 0)
            return header[size_t(col)];
        // Grid row r maps to points[r-1]; for example, row 1 is the first point, which is view row
        // 0.
        if (row < 1 || size_t(row) > points.size())
            return {};
        return points[size_t(row - 1)][size_t(col)];
    }

    void setCell(int row, int col, const QString& text)
    {
        if (col < 0 || col > 4)
            return;
        if (row == 0) {
            if (header[size_t(col)] != text) {
                header[size_t(col)] = text;
                Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
            }
            return;
        }
        if (row < 1 || size_t(row) > points.size())
            return;
        QString& c = points[size_t(row - 1)][size_t(col)];
        // The signal goes out only on a real change, so writing the same text again triggers no
        // repaint.
        if (c != text) {
            c = text;
            const QModelIndex i = index(row - 1, col);
            Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
        }
    }

    // Many cells were written directly into `points`/`header`.
    void refresh()
    {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 4);
        // With no points, index(-1, 4) would be invalid, so only the header is signalled.
        if (!points.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(points.size()) - 1, 4), {Qt::DisplayRole});
    }

    void resizePoints(size_t n)
    {
        if (n > points.size()) {
            // For example, growing from 3 rows to 5 announces view rows 3 to 4 before the vector
            // grows; the new rows are default-constructed.
            beginInsertRows({}, int(points.size()), int(n) - 1);
            points.resize(n);
            endInsertRows();
        } else if (n < points.size()) {
            beginRemoveRows({}, int(n), int(points.size()) - 1);
            points.resize(n);
            endRemoveRows();
        }
    }

    void insertPoint(int at, const Row& row)
    {
        // `at` must lie in 0..points.size(); it is not checked here.
        beginInsertRows({}, at, at);
        points.insert(points.begin() + at, row);
        endInsertRows();
    }

    void removePoint(int at)
    {
        // `at` must name an existing row.
        beginRemoveRows({}, at, at);
        points.erase(points.begin() + at);
        endRemoveRows();
    }

    std::vector<Row> points;
    Row header;
};

} // namespace qy
