#pragma once
// The result rows of the text-box coordinate windows: an optional ID column
// padded to the widest ID, the two coordinates in the output order, the height
// when it is not 0, and notes.
#include <QString>
#include <QStringList>
#include <vector>

namespace qy {

// A text counts as present when it sorts after a single blank: an empty text,
// a lone blank and a text that begins with a line break or a TAB are absent.
bool IsPresentText(const QString& text);

// The widest of the trimmed IDs 1..count in display columns (an ideograph
// counts two).
int IdColumnWidth(const std::vector<QString>& ids, int count);

struct RowLayout {
    bool numbered = true;          // the row begins with the ID
    bool xFirst = false;           // output order "XYH": X (northing, latitude) first
    int idWidth = 0;               // IdColumnWidth of the list
    QString idSeparator = QStringLiteral(" , ");
    QString valueSeparator = QStringLiteral(" , "); // between the coordinates and before the height
    QString hFormat = QStringLiteral("###0.000");
};

// One row ending in CR LF: [ID padded with blanks, idSeparator] first and second
// coordinate text, [valueSeparator, height] when the height is not 0, then
// " , " and each note that is present (blanks around it trimmed).
QString ResultRow(const RowLayout& layout, const QString& id, const QString& xText, const QString& yText,
                  double height, const QStringList& notes = {});

// A point that a conversion could not convert: a note of its pass holds a
// failure ("?纬度X>90", FailureOfNote), or a pass of a datum-pair page marked it
// failed ("Err经纬度异常", "公里网异常"). Its result row is written without
// coordinates, as the grid leaves such rows (never 0, 0 read back as a
// point), and the window names it. `line`: the line of the text it stood on.
struct FailedTextPoint {
    int line = 0;
    QString id;
    QString failure;
};
// The failure held by the first of the notes that holds one (FailureOfNote);
// empty when none does.
QString FailureOfNotes(const QStringList& notes);
// The point's result row (ResultRow); without coordinates when `failure` is
// not empty, which then adds the point to `failed`.
QString PointResultRow(const RowLayout& layout, const QString& id, int line, const QString& xText,
                       const QString& yText, double height, const QStringList& notes, const QString& failure,
                       std::vector<FailedTextPoint>& failed);
// What the conversion went through, as its message names it: a coordinate
// type and a meridian, or on a datum-pair page a work area too.
enum class FailedTextScope { OneSystem, WorkArea };
// "左侧栏中有 1 个点无法转换（…），结果中这些行没有坐标，备注注明了原因：…", the first
// five named by line and ID; `box` names the box read ("左侧栏").
QString FailedTextPointsMessage(const std::vector<FailedTextPoint>& points, const QString& box,
                                FailedTextScope scope = FailedTextScope::OneSystem);

// "0000000.000"-style texts of grid coordinates; an unformattable value gives
// its plain text.
QString PatternText(double value, const QString& pattern);
// The same for a packed degree number: seconds and minutes that round to 60
// carry (39.3659999999 with "00.00000000" is 39.37000000).
QString PackedPatternText(double packed, const QString& pattern);
// The degree-minute-second text of decimal degrees (through the packed degree
// number), and of a packed degree number.
QString DegreesDmsText(double degrees);
QString PackedDmsText(double packed);
// A packed degree number of decimal degrees, seconds and minutes of 60 carried.
double DegreesToPacked(double degrees);
// Decimal degrees of a packed degree number.
double PackedToDegrees(double packed);

} // namespace qy
