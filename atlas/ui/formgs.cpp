#include "atlas/ui/formgs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "atlas/evaluation.h"
#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "atlas/navigation.h"
#include "atlas/ui/atlaspage.h"
#include "core/engine.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/pendingtext.h"
#include "platform/ui/richtextbox.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "platform/ui/fonts.h"

namespace qy {
namespace {

FormGS* g_current = nullptr;

const QColor kDarkBlue(0, 0, 128);
const QColor kButtonFace(210, 209, 228);
const QColor kRelatedFace(255, 128, 128);
const QString kMissingRecord = QStringLiteral(" ----- 当前记录不存在，无法读取公式数据？");
const QString kComputing = QStringLiteral("......正在计算......");
// The ruler under the result: its "." stands in column 31, where the result's
// decimal point is.
const QString kRuler = QStringLiteral("|    +    |    +    |    +    .    +    |    +    |    +");
constexpr int kMaxDecimals = 26;
// Twips: the height of formula 1 in the page's design.
constexpr short kDesignFormula1Height = 2250;

// The result box and its ruler count columns: a fixed pitch whose Chinese
// characters take two columns.
QFont ResultFont()
{
    QFont f = FixedPitchFont(18);
    f.setBold(true);
    return f;
}

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& entries, const QString& tooltip)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    c->setToolTip(tooltip);
    c->setMaxVisibleItems(20);
    return c;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& tooltip, bool boldBlue)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setToolTip(tooltip);
    if (boldBlue) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        SetForeColour(l, kDarkBlue);
    }
    return l;
}

QLineEdit* HiddenBox(QWidget* parent, const QString& name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->hide();
    return b;
}

DcButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int width)
{
    auto* b = new DcButton(caption, parent);
    b->setObjectName(name);
    b->setFaceColor(kButtonFace);
    b->setFont(SongTiFont(14.25));
    b->setTwipGeometry(left, 150, width, 495);
    return b;
}

void SetRich(RichTextBox* box, const QString& rtf)
{
    box->setTextRtf(rtf.toLatin1());
}

QStringList DecimalEntries()
{
    QStringList entries;
    for (int i = 0; i <= kMaxDecimals; ++i)
        entries << QStringLiteral("%1位小数").arg(i);
    return entries;
}

} // namespace

FormGS::FormGS(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    setObjectName(QStringLiteral("FormGS"));
    setWindowTitle(QStringLiteral(" 计 算 图 册"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    SetBackColour(this, Qt::white);
    setAutoFillBackground(true);
    setFont(SongTiFont(10.5));
    setFixedSize(TwipsToPixels(15270), TwipsToPixels(10590));

    Page = new AtlasPage(AtlasPage::Kind::Book, this);
    RichText1 = Page->RichText1;
    RichText2 = Page->RichText2;
    Image1 = Page->Image1;
    Image2 = Page->Image2;
    TxtBL = Page->TxtBL;
    RtxtBL = Page->RtxtBL;
    RtxtDW = Page->RtxtDW;
    for (RichTextBox* box : {RichText1, RichText2})
        box->setReadOnly(true);
    for (int i = 0; i <= kRowCount; ++i) {
        RtxtDW[size_t(i)]->setReadOnly(true);
        if (i > 0)
            RtxtBL[size_t(i)]->setReadOnly(true); // the number boxes take every character typed: none is cut
    }
    buildHeader();
    buildResultFrame();
    buildButtonRow();
    connectHandlers();
    SetHelpContext(this, HelpContext);
    load();
}

FormGS::~FormGS()
{
    if (g_current == this)
        g_current = nullptr;
}

FormGS* FormGS::current()
{
    return g_current;
}

// --- controls ----------------------------------------------------------------

void FormGS::buildHeader()
{
    QWidget* f = Page->Frame1;
    Combo类别 = MakeList(f, QStringLiteral("Combo类别"), {}, QStringLiteral("类别"));
    SetForeColour(Combo类别, kDarkBlue);
    PlaceTwips(Combo类别, 120, 240, 3375, 360);
    Combo名称 = MakeList(f, QStringLiteral("Combo名称"), {}, QStringLiteral("名称"));
    QFont bold = font();
    bold.setBold(true);
    Combo名称->setFont(bold);
    SetForeColour(Combo名称, kDarkBlue);
    PlaceTwips(Combo名称, 3600, 240, 8055, 360);
    Combo精度 = MakeList(f, QStringLiteral("Combo精度"), {QStringLiteral("0 浮点"), QStringLiteral("1 高精度")},
                         QStringLiteral("精度"));
    PlaceTwips(Combo精度, 11760, 240, 1380, 360);
    Combo小数 = MakeList(f, QStringLiteral("Combo小数"), DecimalEntries(), QStringLiteral("小数"));
    PlaceTwips(Combo小数, 13200, 240, 1860, 360);

    Lab编号 = MakeLabel(f, QStringLiteral("Lab编号"), QStringLiteral("编号"), true);
    PlaceTwips(Lab编号, 120, 720, 2055, 330);
    Lab简介 = MakeLabel(f, QStringLiteral("Lab简介"), QStringLiteral("简介"), false);
    PlaceTwips(Lab简介, 2280, 720, 11415, 330);
    Lab用户 = MakeLabel(f, QStringLiteral("Lab用户"), QStringLiteral("管理员标识"), true);
    PlaceTwips(Lab用户, 13680, 720, 1380, 330);
    Combo角度 = MakeList(f, QStringLiteral("Combo角度"),
                         {QStringLiteral("0 弧度(隐)"), QStringLiteral("1 度分秒"), QStringLiteral("2 百分度"),
                          QStringLiteral("3 弧度制")},
                         QStringLiteral("角度制式"));
    PlaceTwips(Combo角度, 13680, 690, 1380, 360);
    // Locked: it shows the record's angle unit; the user cannot change it.
    Combo角度->setAttribute(Qt::WA_TransparentForMouseEvents);
    Combo角度->setFocusPolicy(Qt::NoFocus);
    Combo角度->hide();

    Combo格式 = MakeList(f, QStringLiteral("Combo格式"), DisplayFormatEntries(), QStringLiteral("格式"));
    Combo格式->hide();
    Combo参数 = MakeList(f, QStringLiteral("Combo参数"), ParameterGroupEntries(), QStringLiteral("参数个数"));
    Combo参数->hide();
    Txt式1高 = HiddenBox(f, QStringLiteral("Txt式1高"));
    Txt修改日期 = HiddenBox(f, QStringLiteral("Txt修改日期"));
    Txt信誉度 = HiddenBox(f, QStringLiteral("Txt信誉度"));
    TxtU币 = HiddenBox(f, QStringLiteral("TxtU币"));
    Txt算式 = HiddenBox(f, QStringLiteral("Txt算式"));
    Txt关联 = HiddenBox(f, QStringLiteral("Txt关联"));
}

void FormGS::buildResultFrame()
{
    QWidget* f = Page->Frame4;
    dcBut计算 = new DcButton(QStringLiteral("综合计算"), f);
    dcBut计算->setObjectName(QStringLiteral("dcBut计算"));
    dcBut计算->setFaceColor(kButtonFace);
    dcBut计算->setFont(SongTiFont(14.25, true));
    dcBut计算->setTwipGeometry(120, 255, 2250, 735);

    // The ruler lies under the result box; its lower part shows below it.
    LabSc = new QLabel(kRuler, f);
    LabSc->setObjectName(QStringLiteral("LabSc"));
    LabSc->setFont(ResultFont());
    SetForeColour(LabSc, QColor(128, 128, 128));
    LabSc->setAttribute(Qt::WA_TranslucentBackground);
    LabSc->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    PlaceTwips(LabSc, 2580, 645, 11775, 360);

    TxtSc = new ResultBox(f);
    TxtSc->setObjectName(QStringLiteral("TxtSc"));
    TxtSc->setFont(ResultFont());
    SetForeColour(TxtSc, kDarkBlue);
    PlaceTwips(TxtSc, 2530, 260, 11655, 580);

    PlaceTwips(RtxtDW[0], 14280, 360, 630, 405);
}

void FormGS::buildButtonRow()
{
    QWidget* f = Page->Frame6;
    dcBut工具 = MakeButton(f, QStringLiteral("dcBut工具"), QStringLiteral("其它工具"), 120, 1290);
    dcBut升级 = MakeButton(f, QStringLiteral("dcBut升级"), QStringLiteral("软件升级"), 1440, 1290);
    dcBut帮助 = MakeButton(f, QStringLiteral("dcBut帮助"), QStringLiteral("查看帮助"), 2760, 1290);
    dcBut编辑 = MakeButton(f, QStringLiteral("dcBut编辑"), QStringLiteral("编辑算式"), 4080, 1290);
    // Four characters at 14.25 points fill a 1290-twip button border to border: a smaller face.
    for (DcButton* b : {dcBut工具, dcBut升级, dcBut帮助, dcBut编辑})
        b->setFont(SongTiFont(12));
    dcBut关联 = MakeButton(f, QStringLiteral("dcBut关联"), QStringLiteral("关联计算"), 5520, 1605);
    dcBut关联->setFaceColor(kRelatedFace);
    dcBut关联->setEnabled(false);
    dcBut上一个 = MakeButton(f, QStringLiteral("dcBut上一个"), QStringLiteral("上一个"), 7200, 1845);
    dcBut当前 = MakeButton(f, QStringLiteral("dcBut当前"), QStringLiteral("当前记录"), 9120, 2565);
    dcBut下一个 = MakeButton(f, QStringLiteral("dcBut下一个"), QStringLiteral("下一个"), 11760, 1605);
    dcBut关闭 = MakeButton(f, QStringLiteral("dcBut关闭"), QStringLiteral("关闭"), 13440, 1610);
}

void FormGS::connectHandlers()
{
    OnListClick(Combo类别, [this] {
        if (ReadyFlag == -1)
            categoryClick();
    });
    OnListClick(Combo名称, [this] {
        if (ReadyFlag == -1)
            nameClick();
    });
    OnListClick(Combo参数, [this] {
        if (ReadyFlag == -1)
            Page->LayoutParameterRows(qMax(0, Combo参数->currentIndex()), Formula1Height);
    });
    OnListClick(Combo格式, [this] {
        if (Combo格式->currentIndex() >= 0)
            Page->ApplyDisplayFormat(LeadingEntryNumber(Combo格式->currentText()));
    });
    for (int row = 1; row <= kRowCount; ++row)
        OnTextChange(TxtBL[size_t(row)], [this, row] { cleanParameterInput(row); });

    OnClick(dcBut计算, [this] { ComputeFormula(); });
    OnClick(dcBut上一个, [this] { stepList(-1); });
    OnClick(dcBut当前, [this] { stepList(0); });
    OnClick(dcBut下一个, [this] { stepList(1); });
    OnClick(dcBut关联, [this] { relatedClick(); });
    OnClick(dcBut编辑, [this] { editClick(); });
    OnClick(dcBut工具, [this] { close(); });
    OnClick(dcBut关闭, [this] { close(); });
    OnClick(dcBut升级, [] { OpenWithShell(HomePageUrl); });
    OnClick(dcBut帮助, [] { ShowHelpFile(); });
}

// --- load and start ----------------------------------------------------------

void FormGS::load()
{
    ReadyFlag = -1;
    ResetCalcState();
    RichText1->makeTransparent();
    RichText2->makeTransparent();
    for (int i = 0; i <= kRowCount; ++i) {
        RtxtDW[size_t(i)]->makeTransparent();
        if (i > 0)
            RtxtBL[size_t(i)]->makeTransparent();
    }
    setWindowTitle(ModuleTitle);
    // Decimals beyond the list's 0..26 show as the nearest entry.
    SetListIndex(Combo小数, qBound(0, DecimalPlaces, kMaxDecimals));
    Combo类别->clear();
    if (CategoryCount <= 0) {
        for (DcButton* b : {dcBut计算, dcBut上一个, dcBut当前, dcBut下一个})
            b->setEnabled(false);
        ShowMessage(NoCategoriesMessage);
        TxtSc->setText(NoCategoriesMessage);
        return;
    }
    Combo类别->addItems(CategoryNames.mid(1, CategoryCount));
    Combo类别->setCurrentIndex(-1); // no category chosen until the start chooses one
    startOnModule();
}

void FormGS::startOnModule()
{
    const AtlasStart start = TakeAtlasStart();
    CurrentCategory = start.category;
    CurrentFormulaId = start.formulaId;
    switch (start.kind) {
    case AtlasStart::Formula: ShowFormula(CurrentFormulaId); break;
    case AtlasStart::Category: SetListIndex(Combo类别, start.categoryIndex); break;
    case AtlasStart::Nothing: break;
    }
}

// --- showing a formula -------------------------------------------------------

bool FormGS::ShowFormula(const QString& id)
{
    ReadyFlag = 0;
    ResetCalcState();
    FormulaRecord record;
    DbFault fault = DbFault::None;
    const FormulaRead read = ReadFormula(id, record, &fault);
    if (read == FormulaRead::Missing) {
        showMissingRecord(id);
        return false;
    }
    if (read == FormulaRead::Failed) {
        ReadyFlag = -1; // nothing was filled: the page shows the formula it showed
        ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n公式 %1 没有读出，图册仍显示原来的公式。").arg(id),
                    QStringLiteral("读取失败："));
        return false;
    }
    const QList<UnshownField> unshown = FieldsTheBookCannotShow(record);
    FormulaColumns skipped;
    for (const UnshownField& f : unshown)
        skipped.set(f.column);
    fillRecord(record, skipped);
    notReadForComputing_ = FieldsComputingNeeds(unshown);
    ReadyFlag = -1;
    FindRelatedFormulas(Txt关联->text(), CurrentFormulaId);
    if (!unshown.isEmpty())
        ShowMessage(BookUnshownFieldsMessage(record.id, unshown), QStringLiteral("公式没有完整显示："));
    return unshown.isEmpty();
}

void FormGS::fillRecord(const FormulaRecord& r, const FormulaColumns& skip)
{
    const auto shows = [&skip](int column) { return !skip.test(column); };
    const auto rich = [&shows](RichTextBox* box, int column, const QString& rtf) {
        if (shows(column))
            SetRich(box, rtf);
        else
            box->setText(QString());
    };
    const auto entry = [&shows](QComboBox* combo, int column, short value) {
        SetListIndex(combo, shows(column) ? value : -1);
    };

    CurrentFormulaId = r.id;
    if (r.readable(FcCategory))
        CurrentCategory = r.category;
    const int k = int(CategoryIds.indexOf(CurrentCategory, 1));
    if (k >= 1 && k <= CategoryCount)
        SetListIndex(Combo类别, k - 1); // none of the module's: the chosen category stays

    Lab编号->setText(CurrentFormulaId);
    Lab用户->setText(shows(FcUser) ? r.user : QString());
    Txt信誉度->setText(shows(FcCredibility) ? QString::number(r.credibility) : QString());
    Txt修改日期->setText(shows(FcChangeDate) ? r.changeDate.toString(QStringLiteral("yyyy-MM-dd")) : QString());

    LoadFormulaList(CurrentCategory);
    const int position = int(ListIds.indexOf(CurrentFormulaId, 1));
    ListPosition = position >= 1 && position <= ListCount ? position : 0;
    if (ListPosition > 0)
        SetListIndex(Combo名称, ListPosition - 1);

    SetBoxText(Txt关联, shows(FcRelation) ? r.relation : QString());
    if (Txt关联->text() <= QStringLiteral(" "))
        ClearParameterInputs(); // without a relation key the inputs start empty
    Lab简介->setText(shows(FcDescription) ? r.description : QString());

    // An offered height (100 to 300 points) fits; another lays formula 1 out
    // at the page's design height.
    Formula1Height = shows(FcFormula1Height) ? short(qRound(15.0 * r.formula1Height)) : kDesignFormula1Height;
    Txt式1高->setText(shows(FcFormula1Height) ? QString::number(Formula1Height) : QString());

    entry(Combo精度, FcPrecision, r.precision);
    entry(Combo格式, FcFormat, r.format); // its click shows each formula as text or picture
    entry(Combo角度, FcAngle, r.angle);
    Combo角度->setVisible(!shows(FcAngle) || r.angle != 0); // an unknown unit shows as no entry
    TxtU币->setText(shows(FcUCoins) ? QString::number(r.uCoins) : QString());

    rich(RichText1, FcFormula1Text, r.formula1Rtf);
    rich(RichText2, FcFormula2Text, r.formula2Rtf);
    Page->ShowPicture(1, r.formula1Picture);
    Page->ShowPicture(2, r.formula2Picture);
    if (!shows(FcFormat))
        Page->ApplyDisplayFormat(DisplayFormatOfPictures(!Image1->pixmap().isNull(), !Image2->pixmap().isNull()));

    SetBoxText(Txt算式, shows(FcProgram) ? r.program : QString());
    rich(RtxtDW[0], FcResultUnit, r.resultUnitRtf);
    for (int i = 1; i <= kRowCount; ++i) {
        rich(RtxtBL[size_t(i)], FcParameterName1 + i - 1, r.parameterNames[size_t(i - 1)]);
        rich(RtxtDW[size_t(i)], FcParameterUnit1 + i - 1, r.parameterUnits[size_t(i - 1)]);
    }

    // Groups that cannot be shown show no rows: none is guessed.
    entry(Combo参数, FcParameters, r.parameters);
    Page->LayoutParameterRows(shows(FcParameters) ? r.parameters : 0, Formula1Height);
    Page->FitRowLabels();
    formulaShown_ = true;
    UpdateNavigationButtons();
    TxtSc->clear();
}

void FormGS::showMissingRecord(const QString& id)
{
    CurrentFormulaId.clear();
    ListCount = 0;
    ListPosition = 0;
    ShowNavigation(NavigationFor(0, 0), dcBut上一个, dcBut当前, dcBut下一个);
    Lab用户->clear();
    Lab编号->setText(id);
    Lab简介->clear();
    TxtSc->setText(kMissingRecord);
    clearRecordFields();
    ReadyFlag = -1;
    RelatedCount = 0;
    RelatedPosition = 0;
    setRelatedButton(false, QStringLiteral("关联计算"), QStringLiteral("无"));
}

void FormGS::clearRecordFields()
{
    formulaShown_ = false;
    notReadForComputing_.clear();
    for (QLineEdit* box : {Txt式1高, Txt修改日期, Txt信誉度, TxtU币, Txt算式, Txt关联})
        SetBoxText(box, QString());
    Page->ClearFormulas();
    for (int i = 0; i <= kRowCount; ++i) {
        RtxtDW[size_t(i)]->setText(QString());
        if (i > 0)
            RtxtBL[size_t(i)]->setText(QString());
    }
    Combo角度->hide();
    // The rows without names hide; the frames keep their places.
    Page->LayoutParameterRows(qMax(0, Combo参数->currentIndex()), Formula1Height);
}

int FormGS::LoadFormulaList(const QString& category)
{
    ListCount = LoadCategoryFormulas(category, ListIds, ListNames);
    Combo名称->clear();
    if (ListCount < 0) {
        ListIds = ListNames = QStringList{QString()}; // a failed list counts as an empty one
        return ListCount;
    }
    Combo名称->addItems(ListNames.mid(1, ListCount));
    Combo名称->setCurrentIndex(-1);
    return ListCount;
}

void FormGS::UpdateNavigationButtons()
{
    const NavigationButtons b = NavigationFor(ListCount, ListPosition);
    ShowNavigation(b, dcBut上一个, dcBut当前, dcBut下一个);
    ListPosition = b.position;
    if (ListCount > 0)
        return;
    ListCount = 0;
    Lab用户->clear();
    Lab编号->clear();
    Lab简介->clear();
    TxtSc->setText(kMissingRecord);
    Page->ClearFormulas();
}

int FormGS::FindRelatedFormulas(const QString& key, const QString& id)
{
    const RelatedFormulas r = qy::FindRelatedFormulas(key, id);
    RelatedIds = r.ids;
    RelatedNames = r.names;
    RelatedCount = r.count;
    RelatedPosition = r.position;
    const RelatedButton b = RelatedButtonFor(r);
    setRelatedButton(b.enabled, b.caption, b.tooltip);
    return RelatedCount;
}

void FormGS::setRelatedButton(bool enabled, const QString& caption, const QString& tooltip)
{
    dcBut关联->setEnabled(enabled);
    dcBut关联->setCaption(caption);
    dcBut关联->setToolTip(tooltip);
}

void FormGS::ClearParameterInputs()
{
    for (int i = 1; i <= kRowCount; ++i)
        SetBoxText(TxtBL[size_t(i)], QString());
    TxtSc->clear();
}

// --- events ------------------------------------------------------------------

void FormGS::categoryClick()
{
    CurrentCategory = CategoryIds.value(Combo类别->currentIndex() + 1);
    LoadFormulaList(CurrentCategory);
    CurrentFormulaId = ListCount >= 1 ? ListIds.value(1) : QString();
    ShowFormula(CurrentFormulaId);
}

void FormGS::nameClick()
{
    const int k = Combo名称->currentIndex() + 1;
    CurrentFormulaId = k <= ListCount ? ListIds.value(k) : QString();
    ShowFormula(CurrentFormulaId);
}

void FormGS::stepList(int delta)
{
    if (delta < 0)
        ListPosition = qMax(ListPosition - 1, 1);
    else if (delta > 0)
        ListPosition = qMin(ListPosition + 1, ListCount);
    ShowFormula(ListIds.value(ListPosition));
}

void FormGS::relatedClick()
{
    if (RelatedCount < 2)
        return;
    RelatedPosition = NextRelatedPosition({RelatedIds, RelatedNames, RelatedCount, RelatedPosition});
    ShowFormula(RelatedIds.value(RelatedPosition));
}

void FormGS::editClick()
{
    // Until the program has the editor, the button does nothing.
    if (!WindowAvailable(WindowId::AtlasEditor))
        return;
    ModuleFormulaId = Lab编号->text();
    ReplaceWindow(this, WindowId::AtlasEditor);
}

// --- computing ---------------------------------------------------------------

void FormGS::ComputeFormula()
{
    if (Lab编号->text() <= QStringLiteral("  "))
        return; // no formula shown
    // The header names a formula that is not there: nothing of the formula
    // shown before is computed under its name.
    if (!formulaShown_) {
        TxtSc->setText(kMissingRecord);
        return;
    }
    if (!notReadForComputing_.isEmpty()) {
        TxtSc->setText(QStringLiteral("公式没有完整读出，不能计算。"));
        ShowMessage(BookCannotComputeMessage(Lab编号->text(), notReadForComputing_), QStringLiteral("不能计算："));
        return;
    }
    BusyPointer busy;
    // Every row is read before any box is rewritten or any variable set: a
    // refused row stops the run and the boxes stay as typed. Until the result is
    // in, the result box says the formula is being computed whenever the window
    // can paint: behind a message or question the run opens (a long loop asks
    // whether to go on).
    std::array<QString, kRowCount> boxes = parameterTexts();
    FormulaOutcome outcome;
    {
        const PendingBoxText computing(TxtSc, kComputing);
        outcome = ComputeParameterRows(Txt算式->text(), boxes, pageRows(), formulaChoices());
    }
    showParameterBoxes(boxes);
    TxtSc->setText(outcome.resultText);
    TxtSc->setCursorPosition(0);
    if (outcome.failed())
        ShowMessage(outcome.errorMessage);
}

std::array<QString, kRowCount> FormGS::parameterTexts() const
{
    std::array<QString, kRowCount> rows;
    for (int i = 1; i <= kRowCount; ++i)
        rows[size_t(i - 1)] = TxtBL[size_t(i)]->text();
    return rows;
}

PageRows FormGS::pageRows() const
{
    const std::array<QString, kRowCount> captions = Page->ParameterNames();
    PageRows rows;
    for (int i = 1; i <= kRowCount; ++i) {
        const bool shown = TxtBL[size_t(i)]->isVisibleTo(this);
        rows[size_t(i - 1)] = {shown, captions[size_t(i - 1)], shown && UnitTakesAngle(RtxtDW[size_t(i)]->text())};
    }
    return rows;
}

void FormGS::showParameterBoxes(const std::array<QString, kRowCount>& shown)
{
    // A box that already holds its text is left alone: writing it again would
    // only lay the text out again and move the caret.
    for (int i = 1; i <= kRowCount; ++i)
        if (TxtBL[size_t(i)]->text() != shown[size_t(i - 1)])
            SetBoxText(TxtBL[size_t(i)], shown[size_t(i - 1)]);
}

FormulaChoices FormGS::formulaChoices() const
{
    FormulaChoices choices;
    choices.decimals = LeadingEntryNumber(Combo小数->currentText());
    choices.angle = LeadingEntryNumber(Combo角度->currentText());
    choices.precision = LeadingEntryNumber(Combo精度->currentText());
    return choices;
}

void FormGS::cleanParameterInput(int row)
{
    QLineEdit* box = TxtBL[size_t(row)];
    const QString text = box->text();
    const CleanedInput cleaned = CleanParameterInput(row, text, box->cursorPosition());
    if (cleaned.text != text)
        SetBoxText(box, cleaned.text);
    box->setCursorPosition(cleaned.caret);
}

} // namespace qy
