#pragma once
// Checks that a control's text fits inside it with the face it is drawn in, and
// that the control stays inside its frame (below the frame's caption line).
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace qy::test {

// Empty when `control` shows its whole text and lies inside its parent frame;
// otherwise what does not fit, named after the control.
QString FitFault(const QWidget* control);

// The faults of the controls named in `names` (object names), looked up under
// `window`; a name that finds nothing is a fault too.
QStringList FitFaults(const QWidget* window, const QStringList& names);

// The faults of every visible label, button, box and frame under `root`.
QStringList FitFaultsUnder(const QWidget* root);

// The application's faces and frames as the program sets them up at start-up,
// while the object lives: the faces, their substitutions and the style the
// application had come back when it goes, so that no test after it draws or
// prints in faces it did not choose.
class ScopedProgramLook {
public:
    ScopedProgramLook();
    ~ScopedProgramLook();
    ScopedProgramLook(const ScopedProgramLook&) = delete;
    ScopedProgramLook& operator=(const ScopedProgramLook&) = delete;

private:
    QFont font_;
    QString style_;
    QStringList families_;
    QList<QStringList> substitutes_;
};

} // namespace qy::test
