#pragma once
// The single-point zone change: one grid point of a Chinese coordinate type
// moved from one central meridian to another (inverse projection on the source
// meridian, forward projection on the target one, both without zone numbers),
// so that points of neighbouring zones can be drawn on one sheet.
#include <QString>

#include "coordwin/numberboxes.h"

namespace qy {

struct ZoneChangeInput {
    QString typeCode;       // "BJ", "XA", "2K" or "WGS"
    QString xText, yText;   // the input boxes: northing, and easting without zone number
    double sourceMeridian;  // decimal degrees
    double targetMeridian;
    QString xFormat, yFormat; // patterns of the output boxes
};

struct ZoneChangeResult {
    enum class Focus { None, X, Y };

    QString xText, yText;   // the input boxes rewritten as plain numbers (as read)
    QString x2Text, y2Text; // the output boxes: the point, or "Error"
    bool ok = false;        // the point was converted ("OK!" shown)
    QString message;        // the message line; empty: hidden
    Focus focus = Focus::None; // the input box that is refused
};

// The input boxes: X takes a minus and eight integer digits, Y (without zone
// number) no minus and six; neither an exponent (coordwin/numberboxes.h).
inline constexpr CoordNumberBox ZoneChangeXBox = NorthingBox8;
inline constexpr CoordNumberBox ZoneChangeYBox = EastingBox;
BoxNumber ReadZoneChangeX(const QString& text);
BoxNumber ReadZoneChangeY(const QString& text);

// In this order: SetEllipsoid(typeCode); X and Y are read (ReadZoneChangeX,
// ReadZoneChangeY); a box that does not hold a number it takes is refused,
// named and kept as typed ("错误?原始公里网(Y)“656 256.123”中间有空格，不是一个数，请修改!",
// "错误?原始公里网(Y)“-5”不能为负数，请修改!", "错误?原始公里网(X)没有输入数值，请修改!");
// X outside MinNorthing..MaxNorthing is refused
// ("错误?原始公里网(X)值太小!" / "错误?原始公里网(X)值超大!"), X on either limit is
// the pole (X kept, Y 500000, no projection); Y must lie strictly between 0
// and 1000000 ("错误?公里网(Y)应取值 0 至 1000000 之内!"); a projection that fails
// gives "无法完成计算！ " and its note; the notes of a conversion that succeeds
// (such as "跨带 ") stand in the message, joined by two spaces.
ZoneChangeResult ChangeZoneSinglePoint(const ZoneChangeInput& input);

} // namespace qy
