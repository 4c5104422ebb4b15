#pragma once
// The faces the window designs name: 宋体 (shown as Noto Serif CJK SC through
// the substitution set up at start-up), and a fixed pitch for boxes whose
// columns are aligned by counting characters (an ideograph two Latin cells wide).
#include <QFont>

namespace qy {

// 宋体 in points.
QFont SongTiFont(qreal points, bool bold = false);
// A fixed-pitch face in points for result, table and report boxes.
QFont FixedPitchFont(qreal points);

// Sets the program's faces: 宋体 and SimSun shown as Noto Serif CJK SC, Times New
// Roman as DejaVu Serif (the face of the atlas pictures), and the application
// face Noto Sans CJK SC where it is installed.
void UseProgramFaces();

} // namespace qy
