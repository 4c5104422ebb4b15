#pragma once
// The free-text conversion window (FormZWX): every coordinate row of a free
// text converted between angle notations (degree-minute-second text, packed
// degrees "角度60型", decimal degrees "百分度型"), or between latitude/longitude
// and grid coordinates on a free central meridian with a free north offset and
// without zone numbers. Its "常规转换" button hands over to the grid
// coordinate window.
#include <QDialog>
#include <QString>
#include <optional>

#include "textwin/freetext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qy {

class DcButton;
enum class WindowId;

class FormZWX : public QDialog {
    Q_OBJECT
public:
    explicit FormZWX(QWidget* parent = nullptr);
    ~FormZWX() override;

    // The window while it exists.
    static FormZWX* current();

    static const QString DefaultLeftText;
    static const QString DefaultRightText;

    // --- Members ---
    QString CoordTypeCode;
    short ChineseType = -1;
    double LeftMeridian = 0; // decimal degrees
    QString LeftOrder;
    QString RightOrder;
    int NumberedOutput = 1;
    QString SavedInputText;  // Text1 at the start of the last conversion
    // Both boxes as they were before the last conversion: what 恢复前值 puts back.
    std::optional<TextBoxes> SavedBoxes;

    // --- Controls ---
    QLabel* LabelName = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* LabelVersion = nullptr;
    QLabel* Label04 = nullptr;
    QComboBox* Combo4 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* TextNsX = nullptr;
    QLabel* LabLeft = nullptr;
    QComboBox* ComboLeft = nullptr;
    QLabel* LabComLeft = nullptr;
    QLabel* Label2 = nullptr;
    QCheckBox* OptionLeft = nullptr;
    QLabel* Label05 = nullptr;
    QComboBox* Combo5 = nullptr;
    QLabel* Label3 = nullptr;
    QCheckBox* OptionRight = nullptr;
    QCheckBox* CheckID = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    DcButton* dcButDu = nullptr;
    DcButton* dcButFen = nullptr;
    DcButton* dcButMiao = nullptr;
    DcButton* dcButHuiFu = nullptr;
    DcButton* dcButTiQu = nullptr;
    DcButton* dcButZhuanHuan = nullptr;
    DcButton* dcButClear = nullptr;
    DcButton* dcButSave = nullptr;
    DcButton* dcButJWD = nullptr;
    DcButton* dcButGLW = nullptr;
    DcButton* dcButAA = nullptr;
    DcButton* dcButBB = nullptr;
    DcButton* dcButCC = nullptr;
    DcButton* dcButDD = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    DcButton* dcButton2 = nullptr; // 常规转换
    DcButton* dcButton7 = nullptr; // 帮助 Ｆ1

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildButtons();
    void wireHandlers();
    void load();

    void Combo4_Click();
    void ComboLeft_Click();
    void Combo5_Click();
    void OrderCheck_Click(QCheckBox* box, QString& order);
    void CheckID_Click();
    void Convert(FreeTextConversion conversion);
    void Restore();
};

} // namespace qy
