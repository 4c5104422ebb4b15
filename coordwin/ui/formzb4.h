#pragma once
// The handheld-GPS parameter window (FormZB4): the shifts DX, DY, DZ of a
// receiver's user grid from one control point known in grid coordinates of a
// Chinese coordinate system and measured in WGS84 latitude, longitude and
// height, beside the other user-grid parameters (DA, DF, meridian, scale,
// false easting and northing). It closes through its frame.
#include <QDialog>
#include <array>

#include "coordwin/gpsshift.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qy {

class ClickLabel;
class DcButton;

class FormZB4 : public QDialog {
    Q_OBJECT
public:
    explicit FormZB4(QWidget* parent = nullptr);

    // --- Members ---
    QString TypeCode;          // "BJ", "XA", "2K" or "WGS"
    double CentralMeridian = 0; // decimal degrees
    // The values of the last computation (see ReadGpsInputs and ComputeGpsShift).
    double KnownX = 0, KnownY = 0, KnownHeight = 0;
    double MeasuredLat = 0, MeasuredLon = 0, MeasuredHeight = 0;

    // The ten input boxes in the order of GpsBox: TextA1..TextA7, TextB1..TextB3.
    QLineEdit* InputBox(int box) const { return inputs_[size_t(box)]; }

    // --- Controls ---
    QLabel* LabelName = nullptr;
    QLabel* LabelSBZ = nullptr;
    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    QLabel* LabComLeft = nullptr;
    QComboBox* ComboWGS = nullptr;
    QComboBox* ComboZB = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* TextA1 = nullptr;
    QLineEdit* TextA2 = nullptr;
    QLineEdit* TextA3 = nullptr;
    QLineEdit* TextA4 = nullptr;
    QLineEdit* TextA5 = nullptr;
    QLineEdit* TextA6 = nullptr;
    QLineEdit* TextA7 = nullptr;
    QLineEdit* TextB1 = nullptr;
    QLineEdit* TextB2 = nullptr;
    QLineEdit* TextB3 = nullptr;
    QLineEdit* TextC1 = nullptr;
    QLineEdit* TextC2 = nullptr;
    QLineEdit* TextC3 = nullptr;
    std::array<QLabel*, 6> LabelE{}; // LabelE1 .. LabelE6
    DcButton* dcButton4 = nullptr;
    DcButton* dcButton帮助 = nullptr;
    std::array<QLabel*, 8> StaticLines{}; // LabelD01 .. LabelD05, Label17, Label18, Label19

private:
    void build();
    void buildMeasuredFrame();
    void buildKnownFrame();
    void buildResultFrame();
    void buildNotes();
    void wireHandlers();
    void load();

    void ComboZB_Click();
    void ComputeGpsShift();
    void ClearResults();

    std::array<QLineEdit*, GpsBoxCount> inputs_{};
};

} // namespace qy
