#pragma once
// The main menu (Form2): the window start-up shows and from which every tool
// opens. Its title label, its two large buttons and up to twelve calculation-
// atlas module buttons take their captions, places, sizes and tooltips from the
// menu database; fourteen small buttons open the other tools; a label and the
// logo open web addresses. Right after start-up a timer opens the grid
// coordinate window once.
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <functional>

#include "platform/database.h"
#include "platform/ui/clicklabel.h"
#include "shell/windows.h"

class QTimer;

namespace qy {

class DcButton;

// Module key of the fixed "夹角与厚度" button and the formula it opens first.
extern const QString AngleThicknessModuleKey;   // "E220P100"
extern const QString AngleThicknessFormulaId;   // "DiZhi0700001"

// Fills the selected-module variables from the 表总表 row with this key and adds
// one to its 使用数. The new count; 0 (variables emptied) when there is not
// exactly one such row or when the row cannot be read. `failed` tells a
// database failure apart from a missing row. The count is saved in an operation
// of its own after the row is read: a count that cannot be saved (a read-only
// program folder, a file another program holds) leaves the module chosen, says
// why in `countFault` and returns the count as it stands.
int SelectModule(const QString& key, bool* failed = nullptr, DbFault* countFault = nullptr);

class Form2 : public QDialog {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    ~Form2() override;

    static Form2* current();

    static constexpr int ModuleButtonCount = 12;
    static constexpr int HelpContext = 20;

    // The start-up timer (TimerZB) of windows made from now on; tests switch it off.
    static void SetStartupTimerEnabled(bool on);

    // Keys of the module buttons, positions 1..n in button order (position 0 unused).
    const QStringList& moduleKeys() const { return moduleKeys_; }
    DcButton* moduleButton(int index) const; // 1..12

    // The menu database's message for its own failures (another for a file that
    // another program holds locked).
    static QString MenuDbFailureMessage();

    // The pictures beside the program: the window's background and the logo.
    static const QString BackgroundFile; // "MenuBack.png"
    static const QString LogoFile;       // "ReadLogo.gif"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void load();
    bool LoadTitleButtons();
    int LoadModuleButtons(bool* ok = nullptr);
    void launchModule(const QString& key, bool fixedFormula);
    void open(WindowId id);
    void activated();
    void timerTick();

    ClickLabel* labelTop_ = nullptr;
    ClickLabel* labelShuoMing_ = nullptr;
    ClickLabel* imageLogo_ = nullptr;
    DcButton* butJiSuan_ = nullptr;
    DcButton* butZuoBiao_ = nullptr;
    DcButton* butMod_[ModuleButtonCount] = {};
    QStringList moduleKeys_{QString()};
    QPixmap background_;
    QTimer* timerZB_ = nullptr;
    bool timerBusy_ = false;
};

} // namespace qy
