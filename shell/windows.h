#pragma once
// How windows open each other. Each window registers an opener under its name;
// a button whose window is not built into this program stays in place and does
// nothing. Windows are modal dialogs created when shown (exec()).
#include <QString>
#include <functional>
#include <optional>

class QDialog;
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
    OldAngleConverter, // Form202, the older six-button angle converter
    DistanceBearing, // Form214
    TextCoordinates, // FormZB, the text-box coordinate window
    FreeText,        // FormZWX, the free-text conversion window
};

using WindowOpener = std::function<void(QWidget* parent)>;
// Tells whether the window is shown at the moment (tool windows open only once).
using WindowShownTest = std::function<bool()>;

void RegisterWindow(WindowId id, WindowOpener open, WindowShownTest shown = {});

// True while a visible top-level window passes the test (a window counts as
// shown however it was opened).
bool AnyWindowVisible(const std::function<bool(const QWidget*)>& isKind);

// Registers a window created when it is shown and run modally, which opens only
// when it is not already shown (every window of the program but the main menu):
// the registry asks the shown-test before it opens the window again.
template <class Window>
void RegisterToolWindow(WindowId id)
{
    RegisterWindow(
        id,
        [](QWidget* parent) {
            Window w(parent);
            w.exec();
        },
        [] { return AnyWindowVisible([](const QWidget* w) { return qobject_cast<const Window*>(w) != nullptr; }); });
}
bool WindowAvailable(WindowId id);
bool WindowShown(WindowId id);
// Opens the window modally and returns when it closes; false when this program
// has no such window or it is already shown. When the window closed itself to
// be replaced by another (ReplaceWindow), that window is shown next with the
// same parent, and so on: the stack of modal windows stays one deep however
// long the user walks from window to window.
bool ShowWindow(WindowId id, QWidget* parent = nullptr);

// "Close this window and show another in its place": closes `closing` (its
// close event runs and may refuse) and asks whoever opened it through
// ShowWindow to show `next` once it has gone, unless `next` is shown already.
// When this program has no such window, nothing happens (the button that asked
// stays in place and does nothing). False when nothing happened or the window
// refused to close.
bool ReplaceWindow(QDialog* closing, WindowId next);

// The replacement asked for by the last window that closed through
// ReplaceWindow and was not opened by ShowWindow (tests open windows directly);
// taking it clears it.
std::optional<WindowId> TakeReplacement();

// Registers every window of the program: the shell's and each window folder's.
// Defined beside the program's entry (shell/app/), which links every folder.
void RegisterAllWindows();

// Each group of windows registers itself in its own file.
void RegisterShellWindows();       // the three groups below
void RegisterMainWindows();        // main menu and calculator
void RegisterCalculatorTools();    // variables, integral, sum, permutation windows
void RegisterHelpWindows();        // help readers and developer windows
void RegisterCoordWindows();       // coordwin/ui: grid coordinate window and its companions
void RegisterAtlasWindows();       // atlas/ui: formula book and editor
void RegisterToolWindows();        // tools/ui: statistics, angle converters, base calculator
void RegisterFieldToolWindows();   // fieldtools/ui: sheets, bearings and area, attitude
void RegisterTextWindows();        // textwin/ui: text-box and free-text coordinate windows

} // namespace qy
