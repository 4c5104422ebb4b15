#pragma once
// The shift parameters of a handheld GPS receiver's user grid: one control
// point known in grid coordinates of a Chinese coordinate system and measured
// by the receiver in WGS84 latitude, longitude and height. Both are turned into
// earth-centred rectangular coordinates, each on its own ellipsoid; the shifts
// DX, DY, DZ are WGS84 minus local on each axis.
#include <QString>
#include <array>

namespace qy {

// The ten input boxes of the window, in this order.
enum GpsBox {
    GpsLatDegrees, GpsLatMinutes, GpsLatSeconds, // TextA1..TextA3: measured latitude
    GpsLonDegrees, GpsLonMinutes, GpsLonSeconds, // TextA4..TextA6: measured longitude
    GpsMeasuredHeight,                           // TextA7
    GpsKnownX, GpsKnownY, GpsKnownHeight,        // TextB1..TextB3: known grid point
};
inline constexpr int GpsBoxCount = 10;

// How a box takes its text: the mask's pattern and integer characters, the
// limits (texts, none when empty) and the longest text that typing may make.
struct GpsBoxRule {
    const char* pattern;
    int integerDigits;
    const char* upper;
    const char* lower;
    int longest;
};
const GpsBoxRule& GpsBoxRuleOf(int box);

// A text as the box keeps it: masked, then set to the limit it passes; a text
// that the mask would not merely shape (MaskTakesText) stays as typed.
QString GpsBoxText(int box, const QString& text);

// The local coordinate systems of the window's system list (北京54, 西安80,
// 国家2000, 中国WGS84) with the DA and DF hints of each.
inline constexpr int GpsSystemCount = 4;
struct GpsSystem {
    QString code; // passed to SetEllipsoid
    QString da;   // "DA：-108.0"
    QString df;   // "DF：0.00000048"
};
GpsSystem GpsSystemOf(int item);

using GpsBoxTexts = std::array<QString, GpsBoxCount>;

// Before a computation: the message that names every box holding no number
// (empty, not one number, or one its mask does not take, such as a minus in a
// minutes box: OneNumber, MaskTakesText; a lone "-" in a degree box is "-0"),
// by its frame and label, "纬度--北B：(分)" and the like; empty when every
// box reads. The boxes are then left as they are.
QString GpsUnreadBoxes(const GpsBoxTexts& texts);

// The boxes read for a computation: each rewritten as the computation reads it
// (degree boxes as plain numbers, a lone "-" as "-0" so that -0°30′ stays
// south; minutes "00"; seconds "00.000"; heights "0.000"; X "0000000.000"; Y
// "000000.000"), every rewrite then kept as the box keeps it (GpsBoxText).
struct GpsInputs {
    GpsBoxTexts texts;     // the boxes afterwards
    double measuredLat;    // packed degrees: 39, 5 and 7.5 give 39.05075
    double measuredLon;
    double measuredHeight;
    double knownX, knownY, knownHeight;
};
GpsInputs ReadGpsInputs(const GpsBoxTexts& texts);

// The shifts from the boxes as read. The known point goes to latitude and
// longitude on its system's ellipsoid and `meridian` (decimal degrees, zone
// width 0); when the inverse projection cannot take it, `refusal` holds its
// note (beginning with "?") and the shifts stay empty.
struct GpsShift {
    QString refusal;
    QString dx, dy, dz; // "0.0000"
};
GpsShift ComputeGpsShift(const QString& typeCode, double meridian, const GpsInputs& inputs);

} // namespace qy
