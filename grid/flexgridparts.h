#pragma once
// What the files of the coordinate data grid control share: its design sizes,
// the file filter of its texts, and small helpers.
#include <QColor>
#include <QFileInfo>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cmath>
#include <limits>

#include "grid/text/gridtext.h"

namespace qy {

using gridtext::DefaultPointId;
using gridtext::TrimBlanks;

namespace {

constexpr int kDesignWidth = 7620;  // twips
constexpr int kDesignHeight = 3810; // twips
constexpr int kToolRow = 360;       // twips: the grid's top
constexpr int kTypeConversionRows = 1200;
// The view switch and undo carry every row the grid held (the text view and the
// undo ring are written from all of them), not only the 999 that conversions take.
constexpr int kEveryRow = std::numeric_limits<int>::max();

// Places and sizes are twips, 15 to a pixel.
inline int Px(double twips) { return int(std::lround(twips / 15.0)); }

// Changes one colour of a widget's palette.
inline void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

inline const QString kFileFilter = QStringLiteral("文本文件( .txt) (*.txt)");

inline bool Blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

inline QString WithDefaultExtension(const QString& name)
{
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".txt") : name;
}

struct Quiet {
    explicit Quiet(int& q) : q_(q) { ++q_; }
    ~Quiet() { --q_; }
    int& q_;
};

} // namespace

} // namespace qy
