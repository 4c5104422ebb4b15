#pragma once
// Work-area passes over the shared point arrays (grid/text/gridtext.h), and the
// passes of a datum-pair conversion of the grid coordinate window.
//
// AreaForwardPass takes every point 1..GridRowCount from system A to system B:
// height by ZZ (a point whose height cell was empty, as GridNumReadings of the
// conversion's reading says, keeps none; a point without a reading has a
// height), then the distance note "R=…km" of the point in system A, then X
// and Y from the untransformed point. AreaInversePass takes them back and
// writes the note of the point it arrived at in system A. When the area's
// inverse does not exist (a zero divisor), the inverse pass cannot take a
// point back: X and Y become 0 and the note is SingularInverseNote.
//
// Passes of a datum pair, A the code of system A (left grid), B of system B
// (right grid), every projection on the area's meridian with the zone width of
// the conversion:
//
//   option                     left to right                      right to left
//   0 经纬度 -- 公里网          to grid (A), forward               inverse, to lat/long (A)
//   1 公里网 -- 经纬度          forward, to lat/long (B)           to grid (B), inverse
//   2 公里网(1) -- 公里网(2)    forward                            inverse
//   3 经纬度 -- 经纬度          to grid (A), forward, to lat/long (B)
//                                                                 to grid (B), inverse, to lat/long (A)
//
// A point that one pass cannot convert (its note begins with "?") is not
// converted further: it keeps X = Y = 0 and that note through the later passes,
// instead of being carried on as if it were a point; when a work-area pass is
// the last, whose distance note every point shows, the point's distance note
// (measured where it stands) comes in front of that note ("R=4428km ?纬度X>90").
//
// The two area passes convert every point 1..GridRowCount; when a shared
// numeric array holds fewer, they log the fault (LogCalcError) and convert
// none.
#include <QString>

#include "coordwin/listconversion.h"
#include "coordwin/workareamodel.h"

namespace qy {

// The note of a point that the inverse of the area in force cannot take back.
extern const QString SingularInverseNote;

void AreaForwardPass(const WorkAreaTransform& area);
void AreaInversePass(const WorkAreaTransform& area);

// Step 9 of the convert frame for a datum pair, through the area in force.
void RunWorkAreaPasses(const ListConversion& conversion, const WorkAreaTransform& area);

} // namespace qy
