#pragma once
// The work-area models: the plane transformations that carry grid coordinates
// from system A of a datum pair to system B, fitted from one to three control
// points (coordwin/workareafit.h) and stored in 区域表 (geodesy/workarea.h).
// With X the northing and Y the easting in metres (Y without zone number):
//
//   points  X'                          Y'                          H'
//   1       X + A1                      Y + B1                      H + ZZ
//   2       X + A1 + A2·X + A3·Y        Y + B1 + A3·X + A2·Y        H + ZZ
//   3       X + A1 + A2·X + A3·Y        Y + B1 + B2·X + B3·Y        H + ZZ
//
// Any point count other than 2 and 3 applies the one-point shift. The two-point
// model scales both axes by the same A2 and couples them by the same A3 with
// the same sign.
//
// The inverse eliminates one unknown: two points k1 = A3/(1+A2), D1 = (1+A2) −
// k1·A3, X = (X' + cX − k1·Y')/D1, Y = (Y' + cY − k1·X')/D1 with cX = k1·B1 − A1,
// cY = k1·A1 − B1; three points k1 = A3/(1+B3), D1 = (1+A2) − k1·B2, cX = k1·B1
// − A1 and k2 = B2/(1+A2), D2 = (1+B3) − k2·A3, cY = k2·A1 − B1, Y = (Y' + cY −
// k2·X')/D2. When a divisor is exactly 0 (1+A2 = 0, 1+B3 = 0, D1 = 0, D2 = 0) or
// the arithmetic fails, the elimination has no result: the coefficients are the
// identity set and inverseExists() is false; the conversions then mark the
// points they cannot take back (coordwin/workareapasses.h).
//
// Zone numbers: a Y that carries a zone number in its millions (39 564 600.000)
// is taken without it (564 600.000) by the models and the distance, and the
// zone number is added back to the resulting Y, forward and inverse.
//
// Both the grid coordinate window and the text-box coordinate windows hold
// their area in force as a WorkAreaTransform.
#include <QString>

#include "geodesy/workarea.h"

namespace qy {

// The fitted parameters of a work area.
struct WorkAreaCoefficients {
    short pointCount = 1; // which model applies: 2, 3, or any other for the one-point shift
    double A1 = 0, B1 = 0, ZZ = 0; // shifts of X, Y and H in metres
    double A2 = 0, A3 = 0, B2 = 0, B3 = 0;

    static WorkAreaCoefficients FromRecord(const WorkAreaRecord& record);
};

// D1, k1, cX, D2, k2, cY of the inverse. The identity set is 1, 0, 0, 1, 0, 0.
struct InverseCoefficients {
    double divisor1 = 1, factor1 = 0, constantX = 0;
    double divisor2 = 1, factor2 = 0, constantY = 0;
    bool exists = true; // false: the elimination has no result, the identity set stands
};

// The inverse coefficients of a model (the one-point shift always has them:
// cX = −A1, cY = −B1).
InverseCoefficients PrepareInverseCoefficients(const WorkAreaCoefficients& c);

// A Y split into its zone number (the whole millions, toward zero, as a 16-bit
// number; 0 when it does not fit) and the easting without it.
struct ZonedEasting {
    short zone = 0;
    double easting = 0;
};
ZonedEasting SplitZone(double y);

// The distance note of a point: "R=" and the distance in whole kilometres,
// halves away from zero ("R=12km" for 12 499 m, "R=13km" for 12 500 m).
QString DistanceNote(double metres);

// A work area in force: its name, model, inverse, central meridian and centre.
// A default-made transform is no area in force: every transformation gives 0.
class WorkAreaTransform {
public:
    WorkAreaTransform() = default;
    // `centreX`, `centreY`: the centre as grid coordinates of system A, Y
    // without zone number. An empty name is no area in force.
    WorkAreaTransform(const QString& name, const WorkAreaCoefficients& coefficients, double meridian,
                      double centreX, double centreY);

    // The area of a record, centred on system A's ellipsoid (`systemACode`, a
    // coordinate type code): the centre's latitude 中心X and longitude 中心Y
    // (packed degrees) projected on the area's meridian 子午线 with no zone
    // number; when that gives X = 0 and Y <= 0 (no usable centre, or the
    // projection failed) the mean of the record's side-A control points up to
    // its point count. Calls SetEllipsoid. A record without a name gives no
    // area in force.
    static WorkAreaTransform FromRecord(const WorkAreaRecord& record, const QString& systemACode);

    bool inForce() const { return !name_.isEmpty(); }
    const QString& name() const { return name_; }
    const WorkAreaCoefficients& coefficients() const { return c_; }
    const InverseCoefficients& inverse() const { return inverse_; }
    bool inverseExists() const { return inverse_.exists; }
    double meridian() const { return meridian_; } // decimal degrees
    double centreX() const { return centreX_; }
    double centreY() const { return centreY_; }

    // One point forward (system A to B) and back. X and Y of a point are given
    // the same untransformed x and y. Each gives 0 when no area is in force or
    // its arithmetic fails.
    double ForwardX(double x, double y) const;
    double ForwardY(double x, double y) const;
    double ForwardH(double h) const;
    double InverseX(double x, double y) const;
    double InverseY(double x, double y) const;
    double InverseH(double h) const;

    // Distance in metres of a grid point of system A from the centre (the zone
    // number taken off Y); 0 when the arithmetic fails.
    double Distance(double x, double y) const;

private:
    QString name_;
    WorkAreaCoefficients c_;
    InverseCoefficients inverse_;
    double meridian_ = 0;
    double centreX_ = 0;
    double centreY_ = 0;
};

} // namespace qy
