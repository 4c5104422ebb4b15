#pragma once
// The readings of what a user types into the boxes of the angle converters,
// each through the one reader of typed text (core/typedreading.h): a plain
// number, a packed degree number ("117.4515857", 117°45′15.857″) and an angle
// text with marks ("45°52′56.6879″"). Each gives the value as a 28-digit
// decimal or the words that say why the text does not read; the value comes
// from the reading that decides.
#include <QString>
#include <QStringView>

#include "core/typedreading.h"
#include "platform/calcvalue.h"

namespace qy {

struct AngleBoxReading {
    CalcValue value;       // the number (a decimal) when it reads
    bool negative = false; // written with a minus in front ("-0" too)
    // Empty when it reads; else the words that follow the quoted text in a
    // message ("不是一个数", "的分或秒不小于 60", "不能有小数").
    QString words;
    bool reads() const { return words.isEmpty(); }
};

// A number in a box whose pattern takes `box` (ReadNumber, NumberBoxRefusal),
// as a 28-digit decimal; a number beyond the decimal's range does not read.
AngleBoxReading ReadNumberBox(QStringView text, const NumberBox& box);

// A minutes or seconds box: a number as ReadNumberBox reads it, whose whole
// part as written is below 60 ("应小于 60" otherwise; 59.99999999999999999999999999999
// is below 60, whatever decimal is nearest).
AngleBoxReading ReadMinutesOrSecondsBox(QStringView text, const NumberBox& box);

// A packed degree number: a number without an exponent whose minutes (the
// first two digits after the point) and seconds (the next two and the rest)
// are below 60 (ReadNumber, then ReadAngle in the packed notation); its value
// is the number itself, signed.
AngleBoxReading ReadPackedNumber(QStringView text);

// An angle text: marked (d°m′s″, the last mark may be left out) or with
// colons, or a packed degree number (ReadAngle); its value is the packed
// degree number of the angle, signed, exact for the pieces as written.
AngleBoxReading ReadAngleText(QStringView text);

} // namespace qy
