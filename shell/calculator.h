#pragma once
// The scientific calculator window (Form1): an expression box, the result box
// with its fixed-column layout and ruler, the status box, the 60-key keypad, a
// history of up to 999 expressions that starts with 18 worked examples, the
// decimals and angle-unit choices, and the buttons that open the calculator's
// companion windows. All arithmetic is the calculation core's.
#include <QDialog>
#include <QStringList>

#include "core/resultlayout.h" // LayoutResultText, shared with the atlas
#include "shell/windows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qy {

class DcButton;
class ClickLabel;
class CalculatorResultBox;
class ResultRuler;

// The code word that, typed alone into the expression box, makes a click on the
// version label open the developer test window instead of the home page.
extern QString DeveloperCodeWord; // "Kqe"

class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The calculator shown at the moment, if any.
    static Form1* current();

    static constexpr int HistorySlots = 999;
    static constexpr int HelpContext = 40;

    // Window state, read by tests and the keypad.
    int historyLastSlot() const { return historyLastSlot_; }
    int historyCurrentSlot() const { return historyCurrentSlot_; }
    QString historySlot(int slot) const;
    int savedSelStart() const { return savedSelStart_; }
    int savedSelLength() const { return savedSelLength_; }

    // The history check value of a slot for the back ("<--") or forward ("-->") button.
    static QString HistoryCheckValue(int slot, bool forward);
    static QString WorkedExample(int slot); // slots 1..18

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void load();
    void activated();
    void openTool(WindowId id, bool onlyWhenHidden);

    // Handlers.
    void calculate();
    void clearAndStore();
    void browse(bool forward);
    void decimalsChosen(int index);
    void cycleAngleUnit();
    void keypadClicked(int index);
    void versionLabelClicked();
    void text1Changed();
    void saveCaret();
    void focusExpression();
    void putCaretAtSaved();

    QPlainTextEdit* text1_ = nullptr;
    CalculatorResultBox* text2_ = nullptr;
    QPlainTextEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* command5_ = nullptr;
    ClickLabel* label1_ = nullptr;
    ClickLabel* label4_ = nullptr;
    ResultRuler* ruler_ = nullptr;
    DcButton* calculateButton_ = nullptr; // dcButton10
    DcButton* clearButton_ = nullptr;     // dcButton9

    QStringList history_; // positions 1..999 (0 unused)
    int historyLastSlot_ = 18;
    int historyCurrentSlot_ = 18;
    int historyBrowseCount_ = 0;
    int savedSelStart_ = 0;
    int savedSelLength_ = 0;
    QString workingResult_;
    bool approximateResult_ = false;
    bool shownOnce_ = false;
};

} // namespace qy
