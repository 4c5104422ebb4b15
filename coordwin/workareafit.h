#pragma once
// Fitting a work area from one, two or three control points known as grid
// coordinates on both sides of a datum pair (X northing, Y easting without zone
// number, H height, metres), and the confidence (精度, 0..100) of their geometry.
//
//   one point     A1 = X1B − X1A, B1 = Y1B − Y1A, ZZ = H1B − H1A; confidence 80
//   two points    the five-parameter model solved exactly through both points,
//                 eliminating along the longer of the two coordinate differences;
//                 confidence DistanceWeight(100 m, 20 km)
//   three points  the affine model solved exactly through the three points;
//                 confidence TriangleWeight(100 m, 20 km)
//
// For two and three points ZZ is the mean height difference to three decimals
// (as the window's box shows it).
//
// The tests for degenerate geometry (a pair on a 45° line or closer than 1 m in
// both X and Y; three points with equal X for points 2 and 3, or on one line;
// the exchange of points 1 and 2 when points 2 and 3 lie close in X) compare the
// coordinate differences rounded to the millimetre grid of the input, in exact
// integer arithmetic, so that realistic coordinates (X ≈ 4 400 000 m) decide
// them as their digits say and not by the rounding of their doubles.
//
// The routines show nothing: the messages a fit brings (warnings and refusals,
// OK boxes without a title of their own) come back in order in WorkAreaFit.
#include <QString>
#include <QStringList>
#include <array>

#include "coordwin/numberboxes.h"
#include "coordwin/workareamodel.h"
#include "geodesy/workarea.h"
#include "platform/calcvalue.h"

namespace qy {

struct ControlPoint {
    double x = 0, y = 0, h = 0;
};

// Points 1..3 on side A and side B.
struct ControlPoints {
    std::array<ControlPoint, 3> a{}, b{};

    static ControlPoints FromRecord(const WorkAreaRecord& record);
    void ToRecord(WorkAreaRecord& record) const; // X1A … H3B
};

// Confidence of a pair of points: 100 between `minimum` and `maximum` apart
// (clamped to 0.01 .. 3 000 000 m), less in proportion below and above; 0 for
// points less than 0.001 m apart, 0.001 below 0.01 m; three decimals, halves to
// even; −1 when the arithmetic fails.
double DistanceWeight(double minimum, double maximum, double x1, double y1, double x2, double y2);
// Confidence of a triangle: (a/L)·(b/L)·100 with L its longest side, scaled by
// side/minimum for each side shorter than the minimum and maximum/side for each
// longer than the maximum; 0 when all sides are below 0.01 m, 0.001 when one or
// two are; three decimals, halves to even; −1 when the arithmetic fails.
double TriangleWeight(double minimum, double maximum, double x1, double y1, double x2, double y2, double x3,
                      double y3);

// What a control-point box takes (coordwin/numberboxes.h), by its coordinate
// 0 X, 1 Y, 2 H: X a minus and seven integer digits, Y (without zone number)
// no minus and six, H a minus and four; no exponent; at most three decimals.
CoordNumberBox ControlPointBox(int coordinate);
// A box's name in the messages, by its index in the record's order X1A …
// H3B: "左侧坐标点01 北X", "右侧坐标点03 高H".
QString ControlPointBoxName(int index);

// Reading the 18 control-point boxes for a fit, in the record's order X1A …
// H3A, X1B … H3B (the box texts in, the values and the texts the boxes show
// out): each box of a point up to `count` is read once (ReadNumberBox with its
// ControlPointBox), the boxes of the other points read 0; every value is
// shown again with "0.000". For three points the exchange of points 1 and 2
// (ExchangeClosePoints) follows.
// When a box of a point up to the count does not hold a number it takes,
// nothing is read: `ok` is false, `refusal` names each such box with its text
// and why ("左侧坐标点01 北X“439177O.000”不是一个数"), and every box and the
// record keep what they held, so that nothing is fitted or saved.
struct ControlPointReading {
    static constexpr int Boxes = 18;
    std::array<double, Boxes> values{};  // after the exchange
    std::array<QString, Boxes> texts{};  // after the exchange
    std::array<QString, Boxes> echoed{}; // as read, before the exchange
    std::array<bool, Boxes> read{};      // false: box and record keep what they held
    bool ok = true;
    QString refusal;                     // the message when a box does not read
    bool exchanged = false;              // the caller shows ExchangeMessage
};
ControlPointReading ReadControlPoints(const std::array<QString, ControlPointReading::Boxes>& boxes, int count);

// Before a three-point fit: when |X3A − X2A| is below 500 m and below
// |X3A − X1A|, points 1 and 2 change places (both sides), so that the fit
// divides by the larger X distance from point 3. True (and the points
// exchanged) when it applied; `count` below 3 never exchanges.
bool ExchangeClosePoints(ControlPoints& points, int count);
extern const QString ExchangeMessage;

struct WorkAreaFit {
    bool ok = false;            // false: refused, the coefficients are 0
    double confidence = 0;      // 精度
    WorkAreaCoefficients coefficients;
    bool zzComputed = false;    // false: ZZ (and its box) keep what they held
    QStringList messages;       // message boxes of the fit, in order

    // What the parameter boxes show after the fit; ZZ empty when it keeps its text.
    struct Texts {
        QString A1, B1, ZZ, A2, A3, B2, B3;
    } texts;
};

WorkAreaFit SolveThreeParameters(const ControlPoints& points);
WorkAreaFit SolveFiveParameters(const ControlPoints& points);
WorkAreaFit SolveSevenParameters(const ControlPoints& points);
// The solver of the point count (1, 2 or 3; any other count fits one point).
WorkAreaFit FitWorkArea(int count, const ControlPoints& points);

// The mean side-A point of the control points up to `count` from their boxes
// (the record's order, as ReadControlPoints takes them): the X and Y boxes of
// side A read once each; `refusal` as ReadControlPoints words it when one of
// them does not read (the mean is then 0, 0).
struct MeanPoint {
    double x = 0, y = 0;
    QString refusal;
};
MeanPoint ReadSideAMean(const std::array<QString, ControlPointReading::Boxes>& boxes, int count);

// The centre of a work area: the mean grid point of its side-A control points
// (`meanX`, `meanY`, Y without zone number) on the ellipsoid of side A's
// coordinate type code and the area's meridian (decimal degrees), as packed
// degree numbers (117.4515857 is 117°45′15.857″); 0 and 0 when the projection
// fails. Calls SetEllipsoid.
struct PackedCentre {
    CalcValue latitude{0.0};
    CalcValue longitude{0.0};
};
PackedCentre WorkAreaCentre(const QString& sideACode, double meridian, double meanX, double meanY);
// A centre coordinate as its box shows it: 4 to 10 decimals ("0.0000######"),
// seconds and minutes that round to 60 carried (30.2959999999999 is 30.3000).
QString PackedCentreText(const CalcValue& packed);
// The number that text shows: the centre coordinate as a work area stores it.
double PackedCentreValue(const CalcValue& packed);

// The fit's arguments of the confidence: 100 m and 20 km.
inline constexpr double ConfidenceMinimum = 100;
inline constexpr double ConfidenceMaximum = 20000;

} // namespace qy
