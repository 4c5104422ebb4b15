#pragma once
// The single-point zone change window (FormZB2): one grid point of a Chinese
// coordinate type moved from one central meridian to another, Y entered and
// shown without its zone number. It closes through its frame.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qy {

class DcButton;

class FormZB2 : public QDialog {
    Q_OBJECT
public:
    explicit FormZB2(QWidget* parent = nullptr);

    // --- Members ---
    QString TypeCode;           // "BJ", "XA", "2K" or "WGS"
    double SourceMeridian = 0;  // decimal degrees
    double TargetMeridian = 0;

    // --- Controls ---
    QLabel* LabelName = nullptr;
    QLabel* Label04 = nullptr;
    QComboBox* ComboZB = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* LabCom1 = nullptr;
    QLabel* LabelY1 = nullptr;
    QLineEdit* TextY1 = nullptr;
    QLabel* LabelX1 = nullptr;
    QLineEdit* TextX1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* LabCom2 = nullptr;
    QLabel* LabelY2 = nullptr;
    QLineEdit* TextY2 = nullptr;
    QLabel* LabelX2 = nullptr;
    QLineEdit* TextX2 = nullptr;
    QLabel* Labok = nullptr;
    QLabel* LabelXinXi = nullptr;
    DcButton* dcButton4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;

private:
    void build();
    QGroupBox* buildPointFrame(const char* name, const QString& title, int top, int n, QComboBox*& meridian,
                               QLabel*& zoneLabel, QLabel*& yLabel, QLineEdit*& y, QLabel*& xLabel, QLineEdit*& x,
                               QLabel*& meridianLabel);
    void wireHandlers();
    void load();

    void ComboZB_Click();
    void ClearResults();
    void ChangeZoneSinglePoint();
};

} // namespace qy
