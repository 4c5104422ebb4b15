#pragma once
// The typed texts of the reading table (sametext_test.cpp), for the tests that
// type them into the windows' boxes.
#include <QString>
#include <span>

namespace qy {

// Numbers, typos and the forms around them.
std::span<const QString> TypedTexts();
// Angles in every notation, and their typos.
std::span<const QString> TypedAngles();

} // namespace qy
