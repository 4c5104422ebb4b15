#pragma once
// What the grid coordinate window leaves behind when it closes, so that its
// next opening in the same run of the program comes back as the user left it:
// the mode, the type, the meridians, the zone mode, the option, the work area
// and both grids' cells exactly as they stood. Nothing of it is saved to a
// file: a new run opens on the two sample points again.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "grid/text/gridrows.h"

namespace qy {

// One coordinate data grid as it stood.
struct GridSideState {
    short form = 0;          // data type 0..4 (ZovZbXing)
    bool xFirst = false;     // X in column 1
    QString systemName;      // ZovZbDaLei
    std::vector<GridRow> points; // rows 1.. as shown, every row of the grid
    bool textView = false;   // the grid showed its text view,
    QString text;            // holding this text
    int resultsMode = -1;    // the mode item its results were converted under; -1: not a conversion's results
};

struct GridWindowState {
    int modeItem = 0;  // ComboDaLei
    int typeItem = 0;  // Combo4
    int leftMeridianItem = 0;
    int rightMeridianItem = 0;
    int zoneItem = 0;  // ComboFenDai
    int option = 0;    // 0..3
    QString areaName;  // the work area chosen in pair mode
    std::array<GridSideState, 2> grids; // left, right
};

// The state the window left at its last closing in this run; none before it
// first closed.
const std::optional<GridWindowState>& LastGridWindowState();
void KeepGridWindowState(GridWindowState state);
// Forgets the kept state: the next opening is a first one (tests start so).
void ForgetGridWindowState();

// The note, at a change of the conversion mode from `resultsMode` to
// `newMode` (items of ConversionModeItems), that a grid still shows results
// converted under the earlier mode.
QString ResultsOfAnotherModeMessage(bool leftGrid, int resultsMode, int newMode);

// What replaced a grid's content: its 回退, a file it loaded, its text view.
enum class ContentSource { Undo, File, TextView };
// The note that replaced content brought a grid's data type `form` (0..4),
// and with it the conversion option captioned `option` (empty: the option
// stayed).
QString TypeBroughtMessage(bool leftGrid, ContentSource source, short form, const QString& option);

} // namespace qy
