#pragma once
// The free central meridian window (FormZbZiYou): a point list between
// latitude/longitude and grid coordinates on one coordinate type and one
// central meridian that the user chooses from the meridian list or types in
// packed degrees (-177..177), always on that meridian (the grid Y carries no
// zone number), with an editable false northing. The left grid holds the
// input, the right one the results. Its "常规转换" button replaces it by the
// grid coordinate window.
#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qy {

class ClickLabel;
class DcButton;
class FlexGrid;

class FormZbZiYou : public QDialog {
    Q_OBJECT
public:
    explicit FormZbZiYou(QWidget* parent = nullptr);

    // --- Members ---
    QStringList CoordinateTypeCodes, CoordinateTypeNames;
    short TypeIndex = 0;         // 0..7, the type chosen in Combo4
    short ChineseType = -1;      // -1 for the Chinese types 0..3, 0 for the foreign ones
    double CentralMeridian = 0;  // decimal degrees

    // The direction chosen: 0 latitude/longitude to grid, 1 grid to latitude/longitude.
    int Direction() const;

    // --- Controls ---
    ClickLabel* LabelName = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    ClickLabel* LabelVersion = nullptr;
    DcButton* dcButton2 = nullptr; // 常规转换
    QLabel* Label04 = nullptr;
    QComboBox* Combo4 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* TextNsX = nullptr;
    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    QLabel* LabComLeft = nullptr;
    QLabel* LabelAA33 = nullptr;
    std::array<QRadioButton*, 2> OptionA{};
    QComboBox* ComboFenDai = nullptr;
    FlexGrid* FlexGrid1 = nullptr;
    FlexGrid* FlexGrid2 = nullptr;
    DcButton* dcButJWD = nullptr;
    QLabel* LabelA1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Line1 = nullptr;

private:
    void buildTop();
    void buildSettings();
    void buildGrids();
    void wireHandlers();
    void load();

    // Event handlers; code that sets a control runs them through the cascade helpers.
    void Combo4_Click();
    void ComboLeft_Click();
    void OptionA_Click(int i);
    void FollowLeftGridForm();
    void FollowLeftGridSystem();
    void Convert();
};

} // namespace qy
