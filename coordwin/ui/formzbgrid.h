#pragma once
// The grid coordinate window (FormZbGrid): two coordinate data grids side by side;
// a convert button turns the point list of one into the point list of the other,
// within one coordinate system (latitude/longitude to grid, grid to latitude/
// longitude, zone change) or between the two systems of a datum pair through a
// stored work area. Its buttons replace it by the other coordinate windows and
// tools. The main menu opens it right after start-up and from its coordinate
// button.
#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>

#include "coordwin/gridwindowstate.h"
#include "coordwin/listconversion.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qy {

class ClickLabel;
class DatumPairStep;
struct WorkAreaShown;
class DcButton;
class FlexGrid;
enum class WindowId;

class FormZbGrid : public QDialog {
    Q_OBJECT
public:
    explicit FormZbGrid(QWidget* parent = nullptr);
    ~FormZbGrid() override;

    // The window while it exists.
    static FormZbGrid* current();

    static const QString SampleText; // the two sample points of the left grid

    // --- Members ---
    QStringList CoordinateTypeCodes, CoordinateTypeNames;
    short ChineseType = -1;      // -1 Chinese type, 0 foreign type
    short LeftTypeIndex = 0;     // types of the left and the right grid, 0..9
    short RightTypeIndex = 0;
    short ZoneWidthMode = 0;     // 0, 6, 3 or 1
    double LeftMeridian = 0;     // decimal degrees
    double RightMeridian = 0;

    // The settings a convert button hands to the frame.
    ListConversion ConversionSettings(ConvertDirection direction) const;
    // The first option that is on, 0..3; -1 when none is.
    int ChosenOption() const;

    // --- Controls ---
    QComboBox* ComboDaLei = nullptr;
    std::array<QRadioButton*, 4> OptionA{};
    QLabel* LabelDL03 = nullptr;
    QLabel* LabelDL01 = nullptr;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label04 = nullptr;
    QComboBox* Combo4 = nullptr;
    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    QLabel* LabComLeft = nullptr;
    QLabel* LabRight = nullptr;
    QComboBox* ComboRight = nullptr;
    QLabel* LabComRight = nullptr;
    QLabel* LabelAA11 = nullptr;
    QLabel* LabelAA22 = nullptr;
    QLabel* LabelAA33 = nullptr;

    QGroupBox* Frame2 = nullptr;
    QComboBox* ComboQuYuB = nullptr;
    QPushButton* Command参数设置 = nullptr;
    QLineEdit* TextB1 = nullptr;
    QLineEdit* TextB2 = nullptr;
    QLineEdit* TextB3 = nullptr;
    QLineEdit* TextB4 = nullptr;
    QLineEdit* TextB5 = nullptr;
    QLabel* LabelB11 = nullptr;
    QLabel* LabelB0 = nullptr;

    FlexGrid* FlexGrid1 = nullptr;
    FlexGrid* FlexGrid2 = nullptr;
    QComboBox* ComboFenDai = nullptr;
    DcButton* dcButJiSuan1 = nullptr;
    DcButton* dcButJiSuan2 = nullptr;
    QLabel* LabelA1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    ClickLabel* LabelName = nullptr;
    ClickLabel* ImageLogo = nullptr;
    QLabel* LabelVersion = nullptr;

    DcButton* dcButton0 = nullptr; // 单点坐标换带
    DcButton* dcButton1 = nullptr; // 手持GPS设置
    DcButton* dcButton2 = nullptr; // Qy科学计算
    DcButton* dcButton3 = nullptr; // 角度变换
    DcButton* dcButton4 = nullptr; // 坐标自由变换
    DcButton* dcButton5 = nullptr; // 最新版本
    DcButton* dcButton6 = nullptr; // 方位与面积
    DcButton* dcButton7 = nullptr; // 地形图分幅
    DcButton* dcButton9 = nullptr; // 帮助 Ｆ1

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildTopControls();
    void buildFrame1();
    void buildFrame2();
    void buildGridsAndButtons();
    void buildNavigation();
    void wireHandlers();
    void load();

    // Event handlers; code that sets a control runs them through the cascade helpers.
    void ComboDaLei_Click();
    void OptionA_Click(int k);
    void Combo4_Click();
    void ComboLeft_Click();
    void ComboRight_Click();
    void ComboFenDai_Click();
    void ComboQuYuB_Click();
    void Command参数设置_Click();
    void FitOptionToGridForms(FlexGrid* raised);
    void CheckSystemName(FlexGrid* grid);
    void Convert(ConvertDirection direction);

    void AdjustZoneMode();
    // The six-degree rule of a foreign type: false (after the message) when the
    // item is no six-degree meridian.
    bool SixDegreeRuleHolds(const QComboBox* combo);
    void SelectOption(int k);
    void ShowArea(const QString& name);
    void ShowAreaTexts(const WorkAreaShown& shown);
    void ReplaceBy(WindowId next);

    static bool GridIsEmpty(const FlexGrid* grid);
    // Handlers that can change a grid's data type open a scope; when the
    // outermost one closes, SayOtherKindRows looks at the grids once.
    class FormChangeScope {
    public:
        explicit FormChangeScope(FormZbGrid* w);
        ~FormChangeScope();
        FormChangeScope(const FormChangeScope&) = delete;
        FormChangeScope& operator=(const FormChangeScope&) = delete;

    private:
        FormZbGrid* w_;
    };
    void SayOtherKindRows();
    // The window as the user leaves it, and back (coordwin/gridwindowstate.h).
    GridWindowState State() const;
    void Restore(const GridWindowState& state);
    int formChangeDepth_ = 0;
    bool restoring_ = false;        // no message while the kept state comes back
    QStringList pendingNotes_;      // said with the other-kind rows when the scope closes
    int modeItem_ = 0;              // the conversion mode in force
    std::array<int, 2> resultsMode_{-1, -1}; // the mode a grid's results were converted under; -1 none
    std::array<short, 2> knownForm_{-1, -1}; // each grid's data type when the window last looked; -1 not yet
    std::array<bool, 2> replaced_{};         // a grid's content was replaced since
    std::array<int, 2> replacedBy_{};        // FlexGrid::Replacing: what brought a type with replaced content
    int knownOption_ = -1;                   // the option when the window last looked
    bool inContentEvent_ = false;            // in a grid's content event (the last of a replacement)
    bool converting_ = false;                // a conversion takes in a text view: it names the rows itself

    std::unique_ptr<DatumPairStep> pairStep_;
};

} // namespace qy
