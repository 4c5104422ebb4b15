#pragma once
// The map sheet numbering window (FormDC1): for one of twelve scales it shows
// the 3x3 neighbourhood of topographic sheets around a position, with the new
// and the pre-1993 code of each sheet, the parallels and meridians that bound
// the neighbourhood and the centre of its middle sheet. The position is typed
// as latitude and longitude or as the new code of the middle sheet; four
// buttons move the neighbourhood one sheet at a time.
//
// Every write of a text box runs its change handler, the window's own writes
// included; the handlers tell typing from those writes by ActiveEntry, the
// entry the user works in (0 scale choice, 1 and 2 hemisphere and row letter,
// 3 to 6 the code boxes, 11 to 13 longitude and 21 to 23 latitude boxes, 31
// convert, 32 to 35 moves down, left, right, up, 36 a click on the title or
// the notes).
#include <QDialog>

#include "fieldtools/sheetengine.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qy {

class ClickLabel;
class DcButton;

class SheetNumbersWindow : public QDialog {
    Q_OBJECT
public:
    explicit SheetNumbersWindow(QWidget* parent = nullptr);
    ~SheetNumbersWindow() override;

    SheetEngine engine;
    int ActiveEntry = 0;

    // Left part: the neighbourhood. Cells 1..9 run row by row from the north-west
    // sheet; 5 is the middle one (index 0 of these arrays is not used).
    ClickLabel* LabelTop = nullptr;
    QLabel* LabNSWE = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* LabXin[10] = {};
    QLabel* LabOld[10] = {};
    QFrame* LineA[4] = {}; // between the first and second column, rows 1..3
    QFrame* LineB[4] = {}; // between the second and third column
    QFrame* LineC[4] = {}; // between the first and second row, columns 1..3
    QFrame* LineD[4] = {}; // between the second and third row
    QLabel* LabWeiDu[4] = {};   // parallels, south to north
    QLabel* LabJingDu[4] = {};  // meridians, west to east
    DcButton* dcButUp = nullptr;
    DcButton* dcButDown = nullptr;
    DcButton* dcButLeft = nullptr;
    DcButton* dcButRight = nullptr;

    // Right part: scale choice and entry.
    QRadioButton* OptBiLi[12] = {};
    ClickLabel* LabBiLi[12] = {};
    QLabel* LabTuID = nullptr;
    QComboBox* ComIdS = nullptr;
    QComboBox* ComIdB = nullptr;
    QLineEdit* TextID1 = nullptr;
    QLineEdit* TextID2 = nullptr;
    QLineEdit* TextID3 = nullptr;
    QLineEdit* TextID4 = nullptr;
    QLineEdit* TextJdD = nullptr;
    QLineEdit* TextJdF = nullptr;
    QLineEdit* TextJdM = nullptr;
    QLineEdit* TextWdD = nullptr;
    QLineEdit* TextWdF = nullptr;
    QLineEdit* TextWdM = nullptr;
    DcButton* dcButZhuan = nullptr;
    QLabel* LabelXinXi = nullptr;
    ClickLabel* LabBeiZhu = nullptr;

    void HighlightScale(int index);
    void SetScale(int index);
    void ClearTypedCode();
    void PadTypedCode();
    void TypedCodeToCentre();
    bool ShowNeighbourhood(double latitude, double longitude);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildNeighbourhood();
    void buildEntry();
    void attachHandlers();
    void convert();
    void codeFieldChanged(QLineEdit* box, int entry);
    void positionChanged(int entry);
    void moveNeighbourhood(DcButton* button, int entry);
    // Empties the sheet codes, bounds and divider lines of the neighbourhood
    // shown: after a new scale they belong to no sheet of it.
    void clearNeighbourhood();
    int codeFieldLimit(QLineEdit* box) const;
    int entryOf(QObject* control) const;
    QLineEdit* positionBoxes(int i) const;
};


} // namespace qy
