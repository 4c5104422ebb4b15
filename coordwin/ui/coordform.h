#pragma once
// Pieces of the free meridian, zone change and handheld-GPS windows: controls
// placed by the twips of their designs, the meridian lists (chosen, or typed in
// packed degrees), and the fixed frame of a small coordinate window.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/dcbutton.h" // PlaceTwips

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace qy {

class FlexGrid;

// A coordinate window: caption, fixed size in twips, a close button only, the
// 9-point 宋体 face.
void BeginCoordWindow(QDialog* window, const char* objectName, const QString& caption, int width, int height);

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                 int height = 300);
// A drop-down list (entries can only be chosen) with no entry chosen yet.
QComboBox* AddList(QWidget* parent, const char* name, const QStringList& items, int left, int top, int width);
// A text box; `locked` boxes show results and take no typing.
QLineEdit* AddBox(QWidget* parent, const char* name, int left, int top, int width, bool rightAligned,
                  bool locked = false);

// A coordinate data grid of the coordinate windows: 7620 by 4800 twips, the
// 宋体 face, rows at least 400 twips high, its cell editor hidden when the
// focus leaves it.
FlexGrid* AddPointGrid(QWidget* parent, const char* name, int left, int top);

// The 108 central meridians (coordwin/coordtables.h) as a drop-down list.
QComboBox* AddMeridianList(QWidget* parent, const char* name, int left, int top, int width);
// The same as an editable list: a meridian may be typed in packed degrees.
// Typing is masked ("-0.0000", three integer digits: a number is padded to
// four decimals, anything else stays as typed); each typed change gives the
// meridian in decimal degrees to `typed`, held within ±177, and the zone label
// shows how to type one, or, beyond ±177, that ±177 is taken (the box keeps
// what was typed). Choosing an entry is the list's click.
QComboBox* AddMeridianEntry(QWidget* parent, const char* name, int left, int top, int width, QLabel* zoneLabel,
                            std::function<void(double)> typed);

// The meridian of the list's text (an entry or a typed packed-degree text) in
// decimal degrees, and its zone numbers in `zoneLabel`.
double ShowChosenMeridian(const QComboBox* list, QLabel* zoneLabel, bool gaussNumbering);

} // namespace qy
