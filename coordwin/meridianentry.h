#pragma once
// The typed central meridian of the free meridian, handheld-GPS and free-text
// windows: an editable meridian list whose text the user may type in packed
// degrees ("117.4515" is 117°45′15″, masked like a coordinate box) or as an
// angle with its marks ("117°45′15″"), held within -177..177.
#include <QString>

namespace qy {

// The box's mask: one leading minus, at most three integer digits, four decimals.
inline const QString MeridianEntryPattern = QStringLiteral("-0.0000");
inline constexpr int MeridianEntryDigits = 3;

// The box's text read for a conversion: a list entry ("117度 <6>", "70.30度")
// as the list means it; else an angle the reader takes (ReadAngle, packed for a
// plain number: minutes and seconds below 60; a plain number as the box takes
// it, a minus, at most three integer digits, no exponent), held within ±177,
// in decimal degrees. A text that is none of
// these is refused with the reader's or the box's words ("不是一个数",
// "整数部分最多 3 位", "的分或秒不小于 60"), to follow the box's name and the
// quoted text; a blank box with "没有输入数值".
struct MeridianEntryReading {
    double meridian = 0; // decimal degrees
    QString words;       // empty when it reads

    bool reads() const { return words.isEmpty(); }
};
MeridianEntryReading ReadMeridianEntry(const QString& text);

struct TypedMeridian {
    QString text;    // the box's text: as typed, or "177.0000" / "-177.0000" beyond ±177
    double meridian; // decimal degrees; 0 while the text does not read (a lone "-", a typo)
};
// Reads a text as it is typed (after the mask): "177.0000" in the box for a
// meridian beyond +177, "-177.0000" below -177; a text that does not read as
// ReadMeridianEntry reads it stays as typed.
TypedMeridian ReadTypedMeridian(const QString& maskedText);

// What the zone label shows while a meridian is being typed.
QString TypedMeridianHint();

} // namespace qy
