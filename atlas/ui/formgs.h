#pragma once
// The formula book of the selected atlas module (FormGS): its categories and
// their formulas, one formula at a time on the atlas page, stepping through the
// category and through the related formulas of the shown one, computing it from
// the parameter rows, and handing it to the editor.
#include <QDialog>
#include <QStringList>
#include <array>

#include "atlas/editing.h"    // UnshownField
#include "atlas/evaluation.h" // PageRows
#include "atlas/layout.h"
#include "atlas/ui/resultbox.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qy {

class AtlasPage;
class DcButton;
struct FormulaRecord;
class RichTextBox;

class FormGS : public QDialog {
    Q_OBJECT
public:
    explicit FormGS(QWidget* parent = nullptr);
    ~FormGS() override;

    // The window while it exists.
    static FormGS* current();
    static constexpr int HelpContext = 60;

    // --- Members ---
    short Formula1Height = 2000; // twips: 15 × 式1高 of the shown record
    short ReadyFlag = -1;        // 0 while ShowFormula fills the controls
    QString CurrentCategory;
    QString CurrentFormulaId;
    QStringList ListIds, ListNames; // positions 1..ListCount
    int ListCount = 0;
    int ListPosition = 0;
    QStringList RelatedIds, RelatedNames; // positions 1..RelatedCount
    int RelatedCount = 0;
    int RelatedPosition = 0;

    // Shows the formula with this ID: true when shown whole, false when it is
    // missing (the missing-record state), could not be read (the page stays as
    // it was) or was shown without fields it cannot show (named in a message).
    bool ShowFormula(const QString& id);
    int LoadFormulaList(const QString& category);
    void UpdateNavigationButtons();
    int FindRelatedFormulas(const QString& key, const QString& id);
    void ClearParameterInputs();
    // The compute button.
    void ComputeFormula();

    // --- Controls ---
    AtlasPage* Page = nullptr;
    QComboBox* Combo类别 = nullptr;
    QComboBox* Combo名称 = nullptr;
    QComboBox* Combo精度 = nullptr;
    QComboBox* Combo小数 = nullptr;
    QLabel* Lab编号 = nullptr;
    QLabel* Lab简介 = nullptr;
    QLabel* Lab用户 = nullptr;
    QComboBox* Combo角度 = nullptr;
    QComboBox* Combo格式 = nullptr; // hidden
    QComboBox* Combo参数 = nullptr; // hidden
    QLineEdit* Txt式1高 = nullptr;   // hidden boxes holding fields of the shown record
    QLineEdit* Txt修改日期 = nullptr;
    QLineEdit* Txt信誉度 = nullptr;
    QLineEdit* TxtU币 = nullptr;
    QLineEdit* Txt算式 = nullptr;
    QLineEdit* Txt关联 = nullptr;

    DcButton* dcBut计算 = nullptr;
    ResultBox* TxtSc = nullptr;
    QLabel* LabSc = nullptr;

    DcButton* dcBut工具 = nullptr;
    DcButton* dcBut升级 = nullptr;
    DcButton* dcBut帮助 = nullptr;
    DcButton* dcBut编辑 = nullptr;
    DcButton* dcBut关联 = nullptr;
    DcButton* dcBut上一个 = nullptr;
    DcButton* dcBut当前 = nullptr;
    DcButton* dcBut下一个 = nullptr;
    DcButton* dcBut关闭 = nullptr;

    // The page's rows and formula boxes under their design names.
    RichTextBox* RichText1 = nullptr;
    RichTextBox* RichText2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    std::array<QLineEdit*, kRowCount + 1> TxtBL{};
    std::array<RichTextBox*, kRowCount + 1> RtxtBL{};
    std::array<RichTextBox*, kRowCount + 1> RtxtDW{};

private:
    void buildHeader();
    void buildResultFrame();
    void buildButtonRow();
    void connectHandlers();
    void load();
    void startOnModule();
    // Fills the controls from a found record in the window's order; a field in
    // `skip` (one the page cannot show) leaves its control empty, with no entry
    // chosen, so that no other formula's value stands in its place.
    void fillRecord(const FormulaRecord& record, const FormulaColumns& skip);
    void showMissingRecord(const QString& id);
    // Empties the fields a record fills but the header's labels: the hidden
    // boxes, the formulas, the rows' names and units; the rows' inputs stay.
    void clearRecordFields();
    void setRelatedButton(bool enabled, const QString& caption, const QString& tooltip);
    void showParameterBoxes(const std::array<QString, kRowCount>& shown);
    std::array<QString, kRowCount> parameterTexts() const;
    // The rows as the page shows them: shown or hidden, and their captions.
    PageRows pageRows() const;
    FormulaChoices formulaChoices() const;
    void cleanParameterInput(int row);

    // Fields of the shown formula that a computation needs and the page could
    // not show: the formula is not computed while there are any.
    QList<UnshownField> notReadForComputing_;
    // False while the header names a formula that is not shown (a missing one).
    bool formulaShown_ = false;

    void categoryClick();
    void nameClick();
    void stepList(int delta);
    void relatedClick();
    void editClick();
};

} // namespace qy
