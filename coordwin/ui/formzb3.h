#pragma once
// The work-area parameter window (FormZB3, "平面坐标 -- 转换参数"): the work areas
// of one datum pair are fitted from one to three control points known in both
// systems, saved, looked up and deleted. The grid coordinate window opens it
// over itself for the pair it stands on (CurrentWorkArea.DatumPairIndex); the
// window works on that pair only.
//
// The fitting is coordwin/workareafit.h, the storage coordwin/workareastore.h;
// this window ties them to its boxes, its lists and the shared record
// CurrentWorkArea, which holds the values of the last fit or of the last row
// shown or deleted when the window closes.
#include <QDialog>
#include <array>

#include "coordwin/workareafit.h" // PackedCentre
#include "geodesy/workarea.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qy {

class ClickLabel;

class FormZB3 : public QDialog {
    Q_OBJECT
public:
    explicit FormZB3(QWidget* parent = nullptr);
    ~FormZB3() override;

    // The window while it exists.
    static FormZB3* current();

    // --- Members ---
    QString WorkAreaDefaultName; // "某省某县某工作区北京54--西安80转换" for pair 0, …
    QString SideATypeCode;       // coordinate type code of the pair's system A

    // --- Controls ---
    QLabel* LabelBiaoTi = nullptr;
    QLabel* LabelTiXing = nullptr;
    QComboBox* ComboLeiXing = nullptr;
    QLabel* LabelID = nullptr;
    QLabel* LabelJingDu = nullptr;
    std::array<QRadioButton*, 4> OptionZB{}; // [1] one, [2] two, [3] three points; [0] unused
    QGroupBox* FrameA = nullptr;
    QGroupBox* FrameB = nullptr;
    // The 18 control-point boxes TextX1A … TextH3B, in the order of their
    // parameters (WpX1A … WpH3B): PointBox(WpY2B) is TextY2B.
    std::array<QLineEdit*, 18> PointBoxes{};
    QLineEdit* PointBox(WorkAreaParameter at) const { return PointBoxes[size_t(at - WpX1A)]; }

    QGroupBox* FrameC = nullptr;
    QLineEdit* TextA1 = nullptr; // △X
    QLineEdit* TextB1 = nullptr; // △Y
    QLineEdit* TextZZ = nullptr; // △H
    QLineEdit* TextA2 = nullptr;
    QLineEdit* TextA3 = nullptr;
    QLineEdit* TextB2 = nullptr;
    QLineEdit* TextB3 = nullptr;

    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    ClickLabel* LabComLeft = nullptr;
    ClickLabel* LabLeft2 = nullptr;
    QLabel* LabelZxY = nullptr;
    QLineEdit* TextZxY = nullptr; // centre longitude, packed degrees
    ClickLabel* LabelZxY2 = nullptr;
    QLabel* LabelZxX = nullptr;
    QLineEdit* TextZxX = nullptr; // centre latitude, packed degrees
    ClickLabel* LabelZxX2 = nullptr;

    QLabel* LabelName = nullptr;
    QLineEdit* TextQuYu = nullptr;  // the name; covers the text part of ComboQuYu
    QComboBox* ComboQuYu = nullptr; // the pair's stored names, its pick list
    QPushButton* Command计算保存 = nullptr;
    QPushButton* Command删除数据 = nullptr;
    QLabel* LabelShuoMing = nullptr;
    QLineEdit* TextShuoMing = nullptr;
    QLabel* LabelBeiZhu1 = nullptr;
    QLabel* LabelBeiZhu2 = nullptr;

    // --- Routines of the window ---
    void SetPairCaptions(int pair);
    void SetPointCountInputs(int count);
    bool ReadControlPoints(int count);
    void FillWorkAreaCentre();
    bool ListWorkAreas(int pair);
    bool ShowWorkArea(const QString& name);
    void ApplyFixedLevel(int level);
    void ClearWorkAreaInputs();

private:
    void buildHeader();
    void buildPointFrames();
    void buildParameters();
    void buildNameAndNotes();
    void wireHandlers();
    void load();

    void ComboLeiXing_Click();
    void ComboLeft_Click();
    void OptionZB_Click(int index);
    void TextQuYu_Change();
    void Command计算保存_Click();
    void Command删除数据_Click();

    // The number of the selected point-count option, 1..3 (1 when none is).
    int ChosenPointCount() const;
    void ShowParameterTexts(int count);
    // The centre of the side-A mean point in the centre boxes.
    PackedCentre ShowAreaCentre(double meanX, double meanY);
};

} // namespace qy
