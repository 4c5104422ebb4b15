#pragma once
// The work-area record: one row of the table 区域表 of the conversion-data
// database held in memory. A work area is a plane transformation between the
// grid coordinates of two coordinate systems (a datum pair), fitted from one to
// three control points; the coordinate windows load one, transform point lists
// with it, and fit, save and delete rows.
//
// The coefficients take a point from system A to system B (X, Y in metres,
// without zone number): one point X' = X + A1, Y' = Y + B1; two points
// X' = X + A1 + A2·X + A3·Y, Y' = Y + B1 + A3·X + A2·Y; three points
// X' = X + A1 + A2·X + A3·Y, Y' = Y + B1 + B2·X + B3·Y; always H' = H + ZZ.
#include <QString>
#include <QStringList>
#include <array>

namespace qy {

// Connection text of the conversion-data database ("Dbq=" + AppPath +
// "QyZhDate.db;"), set by start-up.
extern QString CoordDbConnection;

// Positions in WorkAreaParameters.
enum WorkAreaParameter {
    WpPrecision = 0, // 精度
    WpA1, WpB1, WpZZ, WpA2, WpA3, WpB2, WpB3,
    WpMeridian,      // 子午线, packed degrees (70.30 is 70°30′)
    WpCentreY,       // 中心Y, longitude of the centre, packed degrees
    WpCentreX,       // 中心X, latitude of the centre, packed degrees
    WpX1A, WpY1A, WpH1A, WpX2A, WpY2A, WpH2A, WpX3A, WpY3A, WpH3A,
    WpX1B, WpY1B, WpH1B, WpX2B, WpY2B, WpH2B, WpX3B, WpY3B, WpH3B,
    WorkAreaParameterCount // 29
};

struct WorkAreaRecord {
    QString WorkAreaUser;        // 用户
    QString WorkAreaName;        // 区域
    QString WorkAreaNote;        // 说明
    QString WorkAreaId;          // ID: date of the last save, "yyyy-mm-dd"
    short DatumPairIndex = 0;    // 类型, 0..9
    short WorkAreaPointCount = 1; // 点数, 1..3
    short WorkAreaFixed = 0;     // 固化, 0..3
    std::array<double, WorkAreaParameterCount> WorkAreaParameters{};
};

// The record the coordinate windows share.
extern WorkAreaRecord CurrentWorkArea;

// The datum pairs by 类型: "北京54 -- 西安80" … "中国WGS84 -- 地方坐标".
const QStringList& DatumPairNames();

// Texts empty, DatumPairIndex kept when in 0..9 (else 0), WorkAreaPointCount
// kept when in 1..3 (else 1), WorkAreaFixed 0, every parameter 0.
void ResetWorkArea();

// Reads the row of 区域表 whose 区域 equals the name without surrounding blanks
// into CurrentWorkArea. True when the row was read. False when there is no such
// row or anything fails (the file missing or unreadable, a Null in any of the 36
// columns, a value that does not fit its field): the record is then reset
// (ResetWorkArea) from what it held before the load, so its name is empty and no
// area is in force, and nothing of the failed row stands in it, not even its
// datum pair or point count.
bool LoadWorkArea(const QString& name);

// --- The table 区域表 ---------------------------------------------------------
// The 36 columns in the order the queries select them: 用户, 固化, ID, 区域, 类型,
// 点数, 精度, X1A … H3A, X1B … H3B, 子午线, 中心Y, 中心X, ZZ, A1, A2, A3, B1, B2, B3, 说明.
const QStringList& WorkAreaColumns();

// The 29 number columns and their places in WorkAreaParameters, 精度 first, then
// in column order (X1A … H3B, 子午线, 中心Y, 中心X, ZZ, A1, A2, A3, B1, B2, B3).
struct WorkAreaNumberColumn {
    QString column;
    WorkAreaParameter at;
};
const QList<WorkAreaNumberColumn>& WorkAreaNumberColumns();

// The condition that finds a row by its name: 区域 equal to one bound value,
// letter case of ASCII letters ignored (the table's key is case-insensitive).
QString WorkAreaNameCondition();

} // namespace qy
