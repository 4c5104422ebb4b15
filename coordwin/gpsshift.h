#pragma once
// The shift parameters of a handheld GPS receiver's user grid: one control
// point known in grid coordinates of a Chinese coordinate system and measured
// by the receiver in WGS84 latitude, longitude and height. Both are turned into
// earth-centred rectangular coordinates, each on its own ellipsoid; the shifts
// DX, DY, DZ are WGS84 minus local on each axis.
#include <QString>
#include <array>

#include "coordwin/numberboxes.h"

namespace qy {

// The ten input boxes of the window, in this order.
enum GpsBox {
    GpsLatDegrees, GpsLatMinutes, GpsLatSeconds, // TextA1..TextA3: measured latitude
    GpsLonDegrees, GpsLonMinutes, GpsLonSeconds, // TextA4..TextA6: measured longitude
    GpsMeasuredHeight,                           // TextA7
    GpsKnownX, GpsKnownY, GpsKnownHeight,        // TextB1..TextB3: known grid point
};
inline constexpr int GpsBoxCount = 10;

// How a box takes its text: the mask's pattern and integer digits, and the
// limits a computation takes (texts, none when empty). A box takes any number
// of typed characters: what it does not take is named by the computation.
struct GpsBoxRule {
    const char* pattern;
    int integerDigits;
    const char* upper;
    const char* lower;
};
const GpsBoxRule& GpsBoxRuleOf(int box);

// What a box takes (coordwin/numberboxes.h): a minus in the degree boxes, the
// heights and X; no exponent anywhere; whole numbers in the degree and minute
// boxes; at most the rule's integer digits.
NumberBox GpsBoxTakes(int box);
// A text as the box keeps it: as typed, padded to the box's decimals where
// its mask pads it (MaskNumberInput); never held to the box's limits.
QString GpsBoxText(int box, const QString& text);

// A box read for a computation: a number the box takes, within the box's
// limits ("95" latitude degrees are refused "应在 -89 到 89 之间", never taken
// as 89); in a degree box a lone "-" (or "-0") is -0, so that -0°30′ stays
// south or west. Anything else is refused with the box's words.
struct GpsBoxNumber : BoxNumber {
    bool negativeZero = false;
};
GpsBoxNumber ReadGpsBox(int box, const QString& text);

// The name of the typed meridian in the messages.
inline const QString GpsMeridianName = QStringLiteral("自由中央经线");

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

// The boxes and the typed meridian read for a computation, each once
// (ReadGpsBox, ReadMeridianEntry).
//
// When any does not hold a number it takes, `refusal` is the message that
// names each by its frame and label: first the empty ones ("这些输入框中没有输入
// 数值："), then the others with their text and why ("这些输入框中的数据不能计算：",
// "已知公里网坐标 经向--东Y：“5647O2”不是一个数", "经度--东L：(分)“-5”不能为负数");
// the boxes are then left as they are and nothing is computed.
//
// Otherwise each box is rewritten as the computation reads it, in the form the
// boxes have always shown (degree and minute boxes as plain whole numbers, a
// lone "-" as "-0" so that -0°30′ stays south; seconds, heights, X and Y with
// three decimals, "0.000"), every rewrite then kept as the box keeps it
// (GpsBoxText).
struct GpsInputs {
    QString refusal;       // empty when every box reads
    GpsBoxTexts texts;     // the boxes afterwards
    double meridian = 0;   // decimal degrees
    double measuredLat = 0; // packed degrees: 39, 5 and 7.5 give 39.05075
    double measuredLon = 0;
    double measuredHeight = 0;
    double knownX = 0, knownY = 0, knownHeight = 0;
};
GpsInputs ReadGpsInputs(const GpsBoxTexts& texts, const QString& meridianText);

// The shifts from the boxes as read. The known point goes to latitude and
// longitude on its system's ellipsoid and the meridian read (zone width 0);
// when the inverse projection cannot take it, `refusal` holds its note
// (beginning with "?") and the shifts stay empty.
struct GpsShift {
    QString refusal;
    QString dx, dy, dz; // "0.0000"
};
GpsShift ComputeGpsShift(const QString& typeCode, const GpsInputs& inputs);

} // namespace qy
