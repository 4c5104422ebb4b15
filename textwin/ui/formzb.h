#pragma once
// The text-box coordinate window (FormZB): point lists typed, pasted or read
// from text files into the left box are converted within one coordinate system
// (latitude/longitude to grid, grid to latitude/longitude, zone change) or
// between the two systems of a datum pair through a stored work area; the
// results stack up in the right box, newest on top. Either box can be saved;
// commas can be made TAB characters for a spreadsheet; the input can be put
// back as it was before the last conversion. Its buttons replace it by seven
// other windows.
#include <QDialog>
#include <QString>
#include <array>
#include <memory>

#include "textwin/textboxes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qy {

class ClickLabel;
class DcButton;
class WorkAreaPairStep;
class WorkAreaTransform;
struct WorkAreaShown;
enum class WindowId;

class FormZB : public QDialog {
    Q_OBJECT
public:
    explicit FormZB(QWidget* parent = nullptr);
    ~FormZB() override;

    // The window while it exists.
    static FormZB* current();

    static const QString DefaultInputText;  // Text1 when "ReadLeft.TXT" is missing
    static const QString DefaultOutputText; // Text2 when "ReadRight.TXT" is missing

    // --- Members ---
    QString CoordTypeCode;
    short ChineseType = -1;     // -1 for the four Chinese types, 0 for the foreign ones
    double LeftMeridian = 0;    // decimal degrees
    double RightMeridian = 0;
    QString LeftOrder;          // "YXH" or "XYH": input text
    QString RightOrder;         // output rows
    int NumberedOutput = 1;
    QString SavedInputText;     // Text1 at load and at the start of each conversion
    int ConvertButtonWidth = 0; // twips
    int UseCount = 0;           // what counting the window's use at load gave
    // The work area in force on the datum-pair pages (none: not in force).
    const WorkAreaTransform& Area() const;

    // The chosen page: 0 for A (within one system), 1..4 for B..E.
    int Page() const;
    // The settings of the controls for a conversion.
    TextBoxOptions Options() const;

    // --- Controls ---
    ClickLabel* LabelName = nullptr;
    ClickLabel* ImageLogo = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* Label05 = nullptr;
    QComboBox* Combo5 = nullptr;
    QCheckBox* CheckDH = nullptr;
    QCheckBox* CheckID = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, 5> OptionT{}; // OptionT1..OptionT5 at 0..4

    QGroupBox* Frame1 = nullptr;
    QLabel* Label04 = nullptr;
    QComboBox* Combo4 = nullptr;
    std::array<QRadioButton*, 3> OptionA{};
    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    QLabel* LabComLeft = nullptr;
    QLabel* LabRight = nullptr;
    QComboBox* ComboRight = nullptr;
    QLabel* LabComRight = nullptr;
    QLabel* LabelAAA111 = nullptr;
    QLabel* LabelAAA222 = nullptr;

    // Pages B..E (Frame2..Frame5): the area list, the new-area button, boxes
    // 1..7 (6 and 7 hidden) and the zone label 11.
    struct AreaPage {
        QGroupBox* frame = nullptr;
        QComboBox* areas = nullptr;     // ComboQuYuB … ComboQuYuE
        QPushButton* newArea = nullptr; // Command参数1954and1980 …
        std::array<QLineEdit*, 7> boxes{};
        QLabel* zones = nullptr;        // LabelB11 …
    };
    std::array<AreaPage, 4> Pages{};

    QCheckBox* OptionLeft = nullptr;
    QCheckBox* OptionRight = nullptr;
    QCheckBox* CheckLeft = nullptr;
    QCheckBox* CheckRight = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    DcButton* dcButDu = nullptr;
    DcButton* dcButFen = nullptr;
    DcButton* dcButMiao = nullptr;
    DcButton* dcButBaoCun = nullptr;
    DcButton* dcButHuiFu = nullptr;
    DcButton* dcButTiQu = nullptr;
    DcButton* dcButZhuanHuan = nullptr;
    DcButton* dcButClear = nullptr;
    DcButton* dcButSave = nullptr;
    DcButton* dcButJiSuan1 = nullptr;
    DcButton* dcButJiSuan2 = nullptr;
    QLabel* LabelA1 = nullptr;

    DcButton* dcButton0 = nullptr;  // 单点坐标换带
    DcButton* dcButton1 = nullptr;  // 手持GPS设置
    DcButton* dcButton2 = nullptr;  // Qy科学计算
    DcButton* dcButton3 = nullptr;  // 角度变换
    DcButton* dcButton4 = nullptr;  // 坐标自由变换
    DcButton* dcButton5 = nullptr;  // 最新版本
    DcButton* dcButton6 = nullptr;  // 方位与面积
    DcButton* dcButton7 = nullptr;  // 地形图分幅
    DcButton* dcButton9 = nullptr;  // 帮助 Ｆ1
    DcButton* dcButton10 = nullptr; // 退出 ESC

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTop();
    void buildPageA();
    void buildAreaPages();
    void buildBoxes();
    void buildNavigation();
    void wireHandlers();
    void load();

    // Event handlers; code that sets a control runs them through the cascade helpers.
    void Combo4_Click();
    void ComboLeft_Click();
    void ComboRight_Click();
    void Combo5_Click();
    void OptionA_Click(int i);
    void OptionT1_Click();
    void OptionPair_Click(int page);
    void KindCheck_Click();
    void OptionLeft_Click();
    void OptionRight_Click();
    void CheckID_Click();
    void AreaList_Click(int page);
    void NewArea_Click(int page);
    void ConvertForward();
    void ConvertReverse();

    void ShowPage(int page);
    bool SixDegreeRuleHolds(const QComboBox* combo);
    int SelectedOptionA() const;
    // The datum-pair pages' work areas (formzb_areas.cpp).
    void LoadPageAreas(int page);
    void ConvertPair(int page, bool forward);
    void ShowAreaOnPage(int page, const WorkAreaShown& shown);

    std::unique_ptr<WorkAreaPairStep> areas_; // the work area in force and the pair it was stored under
    void ReplaceBy(WindowId next);
    TextBoxes Boxes() const;
    void SetBoxes(const TextBoxes& boxes);
};

} // namespace qy
