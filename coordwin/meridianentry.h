#pragma once
// The typed central meridian of the free meridian and handheld-GPS windows: an
// editable meridian list whose text the user may type in packed degrees
// ("117.4515" is 117°45′15″), masked like a coordinate box and held within
// -177..177.
#include <QString>

namespace qy {

// The box's mask: one leading minus, at most three integer digits, four decimals.
inline const QString MeridianEntryPattern = QStringLiteral("-0.0000");
inline constexpr int MeridianEntryDigits = 3;

struct TypedMeridian {
    QString text;    // the box's text: as masked, or "177.0000" / "-177.0000" beyond ±177
    double meridian; // decimal degrees
};
// Reads a masked text: its leading number, cut to ±177, as packed degrees.
TypedMeridian ReadTypedMeridian(const QString& maskedText);

// What the zone label shows while a meridian is being typed.
QString TypedMeridianHint();

} // namespace qy
