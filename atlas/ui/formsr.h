#pragma once
// The atlas editor (FormSR): one formula record of the selected module at a
// time on the atlas page, to be saved as a new or changed record, deleted,
// given its two pictures and handed back to the formula book. Its side panel
// holds the record's attributes, the record and picture buttons, and either
// the expression keypad or the rich-text toolbar.
#include <QDialog>
#include <QStringList>
#include <array>

#include "atlas/formuladb.h"
#include "atlas/layout.h"
#include "atlas/ui/richtoolbar.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qy {

class AtlasPage;
class DcButton;
class FormulaKeypad;
class RichTextBox;

class FormSR : public QDialog {
    Q_OBJECT
public:
    explicit FormSR(QWidget* parent = nullptr);
    ~FormSR() override;

    // The window while it exists.
    static FormSR* current();
    static constexpr int HelpContext = 60;

    // --- Members ---
    short ReadyFlag = -1;        // 0 while LoadFormulaIntoEditor fills the controls
    short Formula1Height = 2000; // twips
    QString CurrentCategory;
    QString CurrentFormulaId;
    int ListCount = 0; // -1 after a failed list query
    int ListPosition = 0; // ListCount + 1: the header shows a record of another category
    QStringList ListIds, ListNames; // positions 1..ListCount
    int SavedSelStart = 0;  // caret of the program box when it last lost the focus
    int SavedSelLength = 0;
    RichTextBox* RichTarget = nullptr; // the box the toolbar acts on
    bool RichTargetIsLarge = true;

    // --- Routines ---
    bool LoadFormulaIntoEditor(const QString& id);
    bool SaveFormula();
    bool ValidateFormulaId();
    void TrimEditorFields();
    void ClearUnitTexts();
    void ClearParameterNameTexts();
    void LoadUserList();
    int LoadFormulaList(const QString& category);
    void UpdateNavigationButtons();
    bool SaveFormulaPicture(const QString& id, const QString& path, short n);

    // --- Controls ---
    AtlasPage* Page = nullptr;
    QComboBox* Combo类别 = nullptr;
    QComboBox* Combo名称 = nullptr;
    QLineEdit* TxtID = nullptr;
    QComboBox* Combo用户 = nullptr;
    QLineEdit* Txt名称 = nullptr;
    QLineEdit* Txt简介 = nullptr;
    QComboBox* Combo格式 = nullptr;
    QComboBox* Combo参数 = nullptr;
    QComboBox* Combo精度 = nullptr;

    RichTextBox* Txt算式 = nullptr; // the formula program, plain text
    QLabel* LabelDwSm = nullptr;

    DcButton* Command帮助 = nullptr;
    DcButton* Command首页 = nullptr;
    DcButton* Command上一个 = nullptr;
    DcButton* Command当前 = nullptr;
    DcButton* Command下一个 = nullptr;
    DcButton* Command关闭 = nullptr;

    QGroupBox* Frame7 = nullptr;
    QComboBox* Combo角度 = nullptr;
    QComboBox* Combo式1高 = nullptr;
    QLineEdit* Txt关联 = nullptr;
    QComboBox* ComboU币 = nullptr;
    QComboBox* Combo信誉度 = nullptr;
    QLineEdit* Txt修改日期 = nullptr;
    DcButton* Command保存 = nullptr;
    DcButton* Command删除 = nullptr;
    DcButton* Command使用 = nullptr;
    DcButton* Command式1添加 = nullptr;
    DcButton* Command式1清除 = nullptr;
    DcButton* Command式2添加 = nullptr;
    DcButton* Command式2清除 = nullptr;
    RichToolbar* Frame8 = nullptr;
    FormulaKeypad* Frame9 = nullptr;

    // The page's boxes under their design names.
    RichTextBox* RichText1 = nullptr;
    RichTextBox* RichText2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    std::array<RichTextBox*, kRowCount + 1> RtxtBL{};
    std::array<RichTextBox*, kRowCount + 1> RtxtDW{};
    std::array<QLabel*, kRowCount + 3> LabBL{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHeader();
    void buildProgramFrame();
    void buildButtonRow();
    void buildSidePanel();
    void connectHandlers();
    void connectFocusTracking();
    void load();
    void startOnModule();
    void fillRecord(const FormulaRecord& record, const FormulaColumns& skip);
    void showMissingRecord(const QString& id);
    FormulaRecord recordFromControls() const;
    void rememberShown(const QString& id, const FormulaColumns& unshown);
    FormulaSave saveRecord();
    void setRecordButtons(bool on);

    void categoryClick();
    void formatClick();
    void stepList(int delta);
    void keypadPressed(const QString& key);
    void saveClick();
    void deleteClick();
    void useClick();
    void addPictureClick(short n);
    void clearPictureClick(short n);
    bool checkPictureId(bool trimFirst);

    // What the controls showed after the last load (of the record shownId_,
    // empty when none was shown), and the fields that load could not show: a
    // save writes into a stored row only what the user changed since.
    FormulaRecord shown_;
    QString shownId_;
    FormulaColumns unshown_;
};

} // namespace qy
