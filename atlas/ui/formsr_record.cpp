// The editor's record side: a formula record loaded into the controls, the
// formula ID rules, saving after the question, deleting, and handing the
// formula to the book.
#include <QComboBox>
#include <QLineEdit>

#include "atlas/editing.h"
#include "atlas/formuladb.h"
#include "atlas/formulatext.h"
#include "core/atlasmodule.h"
#include "atlas/navigation.h"
#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formsr.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "shell/windows.h"

namespace qy {
namespace {

const QString kErrorTitle = QStringLiteral("出错了：");
const QString kSaveFailedTitle = QStringLiteral("保存失败：");

QString RtfText(const RichTextBox* box)
{
    return QString::fromLatin1(box->textRtf());
}

QStringList ListEntries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

// --- loading a record --------------------------------------------------------

bool FormSR::LoadFormulaIntoEditor(const QString& id)
{
    ReadyFlag = 0;
    FormulaRecord record;
    DbFault fault = DbFault::None;
    const FormulaRead read = ReadFormula(id, record, &fault);
    if (read == FormulaRead::Missing) {
        showMissingRecord(id);
        return false;
    }
    if (read == FormulaRead::Failed) {
        ReadyFlag = -1; // every control keeps what it showed
        ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n公式 %1 没有读出，编辑窗口仍显示原来的内容。").arg(id),
                    QStringLiteral("读取失败："));
        return false;
    }
    const QList<UnshownField> unshown = FieldsTheEditorCannotShow(record, ListEntries(Combo用户), CategoryIds);
    FormulaColumns skipped;
    for (const UnshownField& f : unshown)
        skipped.set(f.column);
    fillRecord(record, skipped);
    setRecordButtons(true);
    UpdateNavigationButtons();
    formatClick();
    ReadyFlag = -1;
    rememberShown(record.id, skipped);
    if (!unshown.isEmpty())
        ShowMessage(UnshownFieldsMessage(record.id, unshown), QStringLiteral("公式没有完整显示："));
    return true;
}

void FormSR::rememberShown(const QString& id, const FormulaColumns& unshown)
{
    shown_ = recordFromControls();
    shownId_ = id;
    unshown_ = unshown;
}

void FormSR::showMissingRecord(const QString& id)
{
    CurrentFormulaId.clear();
    ListCount = 0;
    ListPosition = 0;
    ShowNavigation(NavigationFor(0, 0), Command上一个, Command当前, Command下一个);
    SetBoxText(TxtID, id);
    Txt名称->setText(QStringLiteral("当前记录不存在，无法读取数据？"));
    Page->ClearFormulas();
    setRecordButtons(false);
    ReadyFlag = -1;
    rememberShown(QString(), FormulaColumns().set());
}

// Fills the controls from a record in the order of its table; a field in
// `skip` (one the controls cannot show) leaves its control empty, with no
// entry chosen, so that no other record's value stands in its place.
void FormSR::fillRecord(const FormulaRecord& r, const FormulaColumns& skip)
{
    CurrentFormulaId = r.id;
    if (r.readable(FcCategory))
        CurrentCategory = r.category;
    const int k = int(CategoryIds.indexOf(CurrentCategory, 1));
    if (k >= 1 && k <= CategoryCount)
        SetListIndex(Combo类别, k - 1);
    LoadFormulaList(CurrentCategory);
    const int position = int(ListIds.indexOf(CurrentFormulaId, 1));
    ListPosition = position >= 1 && position <= ListCount ? position : 0;

    const auto text = [&skip](QLineEdit* box, int column, const QString& value) {
        box->setText(skip.test(column) ? QString() : value);
    };
    const auto rich = [&skip](RichTextBox* box, int column, const QString& rtf) {
        if (skip.test(column))
            box->setText(QString());
        else
            box->setTextRtf(rtf.toLatin1());
    };
    const auto entry = [&skip](QComboBox* combo, int column, short value) {
        if (skip.test(column))
            combo->setCurrentIndex(-1);
        else
            SetListIndex(combo, value);
    };

    SetBoxText(TxtID, r.id);
    text(Txt名称, FcName, r.name);
    if (skip.test(FcUser) || r.user.isEmpty())
        Combo用户->setCurrentIndex(-1); // an empty mark: saved while no user was chosen
    else
        SetListText(Combo用户, r.user);
    entry(Combo信誉度, FcCredibility, r.credibility);
    text(Txt修改日期, FcChangeDate, r.changeDate.toString(QStringLiteral("yyyy-MM-dd")));
    text(Txt关联, FcRelation, r.relation);
    text(Txt简介, FcDescription, r.description);
    if (skip.test(FcFormula1Height)) {
        Combo式1高->setCurrentIndex(-1);
    } else {
        Formula1Height = short(qRound(15.0 * r.formula1Height)); // an offered height: 1500 to 4500
        SetListText(Combo式1高, DoubleToText(r.formula1Height) + QStringLiteral(" 点"));
    }
    entry(Combo精度, FcPrecision, r.precision);
    entry(Combo格式, FcFormat, r.format);
    entry(Combo角度, FcAngle, r.angle);
    entry(Combo参数, FcParameters, r.parameters);
    entry(ComboU币, FcUCoins, r.uCoins);
    rich(RichText1, FcFormula1Text, r.formula1Rtf);
    rich(RichText2, FcFormula2Text, r.formula2Rtf);
    Page->ShowPicture(1, r.formula1Picture);
    Page->ShowPicture(2, r.formula2Picture);
    Txt算式->setText(skip.test(FcProgram) ? QString() : r.program);
    rich(RtxtDW[0], FcResultUnit, r.resultUnitRtf);
    for (int i = 1; i <= kRowCount; ++i)
        rich(RtxtBL[size_t(i)], FcParameterName1 + i - 1, r.parameterNames[size_t(i - 1)]);
    for (int i = 1; i <= kRowCount; ++i)
        rich(RtxtDW[size_t(i)], FcParameterUnit1 + i - 1, r.parameterUnits[size_t(i - 1)]);
}

// --- saving, deleting, handing over ------------------------------------------

bool FormSR::ValidateFormulaId()
{
    const FormulaIdCheck c = qy::ValidateFormulaId(TxtID->text(), ModulePrefix);
    if (c.valid)
        SetBoxText(TxtID, c.id);
    return c.valid;
}

void FormSR::TrimEditorFields()
{
    SetBoxText(TxtID, TrimBlanks(TxtID->text()));
    Txt名称->setText(TrimBlanks(Txt名称->text()));
    Txt简介->setText(TrimBlanks(Txt简介->text()));
    Txt关联->setText(TrimBlanks(Txt关联->text()));
    Txt修改日期->setText(Host().today().toString(QStringLiteral("yyyy-MM-dd")));
    Txt算式->setText(TrimBlanks(Txt算式->text()));
}

void FormSR::ClearUnitTexts()
{
    for (RichTextBox* box : RtxtDW)
        box->setText(QString());
}

void FormSR::ClearParameterNameTexts()
{
    for (int i = 1; i <= kRowCount; ++i)
        RtxtBL[size_t(i)]->setText(QString());
}

void FormSR::saveClick()
{
    // The program is tidied before any check.
    Txt算式->setText(StoredProgram(Txt算式->text()));
    const QString name = TrimBlanks(Txt名称->text());
    if (name.isEmpty() || name.at(0) < QLatin1Char(' ')) {
        ShowMessage(QStringLiteral("公式标题名称不能为空，请补充数据！"), kErrorTitle);
        return;
    }
    // A formula saved without a category could not be listed again.
    if (Combo类别->currentIndex() < 0) {
        ShowMessage(QStringLiteral("公式类别不能为空，请选择公式类别！"), kErrorTitle);
        return;
    }
    if (!ValidateFormulaId()) {
        ShowMessage(QStringLiteral("存储公式时ID号错误，ID号格式错误，请修改数据！"), kErrorTitle);
        return;
    }
    TrimEditorFields();
    // A save that was refused or failed leaves every box as the user left it,
    // so that nothing typed is lost and the save can be tried again; a stored
    // or declined one shows the stored record.
    const FormulaSave saved = saveRecord();
    if (saved == FormulaSave::IdTooLong || saved == FormulaSave::Failed)
        return;
    LoadFormulaIntoEditor(TxtID->text());
}

FormulaRecord FormSR::recordFromControls() const
{
    FormulaRecord r;
    r.id = TrimBlanks(TxtID->text());
    r.category = CategoryIds.value(Combo类别->currentIndex() + 1);
    r.user = Combo用户->currentText();
    r.credibility = short(Combo信誉度->currentIndex());
    r.changeDate = QDate::fromString(Txt修改日期->text(), QStringLiteral("yyyy-MM-dd"));
    r.relation = TrimBlanks(Txt关联->text());
    r.name = TrimBlanks(Txt名称->text());
    r.description = TrimBlanks(Txt简介->text());
    r.precision = short(Combo精度->currentIndex());
    r.format = short(Combo格式->currentIndex());
    r.angle = short(Combo角度->currentIndex());
    r.parameters = short(Combo参数->currentIndex());
    r.uCoins = short(ComboU币->currentIndex());
    r.formula1Height = Combo式1高->currentIndex() < 0 ? 0.0 : LeadingEntryNumber(Combo式1高->currentText());
    r.formula1Rtf = RtfText(RichText1);
    r.formula2Rtf = RtfText(RichText2);
    r.program = TrimBlanks(Txt算式->text());
    r.resultUnitRtf = RtfText(RtxtDW[0]);
    for (int i = 1; i <= kRowCount; ++i) {
        r.parameterNames[size_t(i - 1)] = RtfText(RtxtBL[size_t(i)]);
        r.parameterUnits[size_t(i - 1)] = RtfText(RtxtDW[size_t(i)]);
    }
    return r;
}

bool FormSR::SaveFormula()
{
    const FormulaSave saved = saveRecord();
    return saved == FormulaSave::Changed || saved == FormulaSave::Added;
}

FormulaSave FormSR::saveRecord()
{
    // A stored row takes only what the user changed since the editor showed
    // it; a new one takes every field, each with a value a later load shows.
    FormulaRecord record = recordFromControls();
    const FormulaColumns change = ColumnsToWrite(shown_, shownId_, unshown_, record, record.id);
    CompleteNewFormula(record, Formula1Height);
    if (record.id.size() > kMaxFormulaIdLength) {
        ShowMessage(QStringLiteral("公式【ID号】长度不能多于20个字符！请修改！"));
        return FormulaSave::IdTooLong;
    }
    DbFault fault = DbFault::None;
    const FormulaSave saved = qy::SaveFormula(record, [this](bool exists) {
        if (exists) {
            const bool yes = ShowMessage(QStringLiteral("是否修改当前公式记录---保存到数据库中？"),
                                         QStringLiteral("修改原有数据："), MessageButtons::YesNo)
                             == MessageAnswer::Yes;
            if (!yes)
                setRecordButtons(true);
            return yes;
        }
        const bool yes = ShowMessage(QStringLiteral("是否将此公式记录---新添加到数据库中？"), QStringLiteral("新添加："),
                                     MessageButtons::YesNo)
                         == MessageAnswer::Yes;
        if (!yes)
            setRecordButtons(false);
        return yes;
    }, &fault, change);
    if (saved == FormulaSave::Failed)
        ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n公式没有保存，各栏仍是你编辑的内容，可以稍后再保存。"),
                    kSaveFailedTitle);
    if (saved != FormulaSave::Changed && saved != FormulaSave::Added)
        return saved;
    CurrentFormulaId = record.id;
    CurrentCategory = record.category;
    setRecordButtons(true);
    return saved;
}

void FormSR::deleteClick()
{
    if (ShowMessage(QStringLiteral("你确定要从数据库中，彻底清除当前的公式吗？"), QStringLiteral("清除"),
                    MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return;
    SetBoxText(TxtID, TrimBlanks(TxtID->text()));
    DbFault fault = DbFault::None;
    const bool exists = FormulaExists(TxtID->text(), &fault);
    if (!exists && fault == DbFault::None) {
        ShowMessage(QStringLiteral("数据库中没有此条数据，无法完成删除任务！"));
        return;
    }
    if (!exists || !DeleteFormula(TxtID->text(), &fault)) {
        if (fault != DbFault::None)
            ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n公式没有删除。"), QStringLiteral("删除失败："));
        return;
    }
    ShowMessage(QStringLiteral("已经顺利完成删除任务！"));
    // The next formula from the list as it was, the deleted one still in it.
    ListPosition = PositionAfterDeletion(ListPosition, ListCount);
    LoadFormulaIntoEditor(ListIds.value(ListPosition));
}

void FormSR::useClick()
{
    ModuleFormulaId = TxtID->text();
    ReplaceWindow(this, WindowId::Atlas);
}

} // namespace qy
