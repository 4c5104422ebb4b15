#pragma once
// How windows open each other. Each window registers an opener under its name;
// a button whose window is not built into this program stays in place and does
// nothing. Windows are modal dialogs created when shown (exec()).
#include <QString>
#include <functional>

class QWidget;

namespace qy {

enum class WindowId {
    MainMenu,        // Form2
    Calculator,      // Form1
    Variables,       // the calculator's variables window
    Integral,        // FormJiFen
    CumulativeSum,   // FormLeiJi
    Permutations,    // FormPaiLei
    HelpReader,      // Form5
    ModuleHelp,      // Form7
    DeveloperTest,   // FormTest, the character-code window (it leads on to Form6)
    GridCoordinates, // FormZbGrid
    FreeMeridian,    // FormZbZiYou
    ZoneChange,      // FormZB2
    WorkAreaParams,  // FormZB3
    HandheldGps,     // FormZB4
    Atlas,           // FormGS
    AtlasEditor,     // FormSR
    Statistics,      // Form201
    AngleConverter,  // FormDC2
    BaseCalculator,  // Form203
    SheetNumbers,    // FormDC1
    BearingArea,     // FormSSS
    Attitude,        // Form216
};

using WindowOpener = std::function<void(QWidget* parent)>;
// Tells whether the window is shown at the moment (tool windows open only once).
using WindowShownTest = std::function<bool()>;

void RegisterWindow(WindowId id, WindowOpener open, WindowShownTest shown = {});
bool WindowAvailable(WindowId id);
bool WindowShown(WindowId id);
// Opens the window modally and returns when it closes; false when this program
// has no such window or it is already shown.
bool ShowWindow(WindowId id, QWidget* parent = nullptr);

// Registers every window this program has; start-up calls it once.
void RegisterAllWindows();

// Each group of windows registers itself in its own file.
void RegisterMainWindows();        // main menu and calculator
void RegisterCalculatorTools();    // variables, integral, sum, permutation windows
void RegisterHelpWindows();        // help readers and developer windows

} // namespace qy
