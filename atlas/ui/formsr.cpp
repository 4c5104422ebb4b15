#include "atlas/ui/formsr.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "atlas/editing.h"
#include "atlas/formuladb.h"
#include "core/atlasmodule.h"
#include "atlas/navigation.h"
#include "atlas/richformat.h"
#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formulakeypad.h"
#include "platform/doubles.h"
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"

namespace qy {
namespace {

FormSR* g_current = nullptr;

const QColor kButtonFace(210, 209, 228);

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& entries, const QString& tooltip,
                    int left, int top, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(entries);
    c->setCurrentIndex(-1);
    c->setToolTip(tooltip);
    c->setMaxVisibleItems(20);
    PlaceTwips(c, left, top, width, 360);
    return c;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text, const QString& tooltip, int limit,
                   int left, int top, int width)
{
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    b->setToolTip(tooltip);
    if (limit > 0)
        SetTypingLimit(b, limit);
    PlaceTwips(b, left, top, width, 360);
    return b;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    PlaceTwips(l, left, top, width, 300);
    return l;
}

DcButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                     int height)
{
    auto* b = new DcButton(caption, parent);
    b->setObjectName(name);
    b->setFaceColor(kButtonFace);
    b->setTwipGeometry(left, top, width, height);
    return b;
}

QStringList Numbered(int first, int last, const QString& pattern)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << pattern.arg(i);
    return out;
}

} // namespace

FormSR::FormSR(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    setObjectName(QStringLiteral("FormSR"));
    setWindowTitle(QStringLiteral(" 计 算 图 册 -- 输入编辑"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    SetBackColour(this, Qt::white);
    setFont(SongTiFont(10.5));
    setFixedSize(TwipsToPixels(18480), TwipsToPixels(10590));

    Page = new AtlasPage(AtlasPage::Kind::Editor, this);
    RichText1 = Page->RichText1;
    RichText2 = Page->RichText2;
    Image1 = Page->Image1;
    Image2 = Page->Image2;
    RtxtBL = Page->RtxtBL;
    RtxtDW = Page->RtxtDW;
    LabBL = Page->LabBL;
    RichText1->setMaxLength(2000);
    RichText2->setMaxLength(2000);
    RtxtDW[0]->setMaxLength(4);
    RichText1->setText(QStringLiteral("式 1 -- 显示给用户的公式"));
    RichText2->setText(QStringLiteral("式 2 -- 公式的相关解释"));

    buildHeader();
    buildProgramFrame();
    buildButtonRow();
    buildSidePanel();
    connectHandlers();
    connectFocusTracking();
    SetHelpContext(this, HelpContext);
    load();
    if (shownId_.isEmpty()) // no record shown: the design texts stand for no stored value
        rememberShown(QString(), FormulaColumns().set());
    // The window opens with the focus on a button, which shows neither the
    // toolbar nor the keypad: the display format alone decides.
    Command保存->setFocus();
}

FormSR::~FormSR()
{
    // Hidden while the window is whole: the focus leaving a box on the way
    // runs this window's focus handlers.
    hide();
    if (g_current == this)
        g_current = nullptr;
}

FormSR* FormSR::current()
{
    return g_current;
}

// --- controls ----------------------------------------------------------------

void FormSR::buildHeader()
{
    QWidget* f = Page->Frame1;
    Combo类别 = MakeList(f, QStringLiteral("Combo类别"), {}, QStringLiteral("类别"), 120, 240, 3375);
    Combo名称 = MakeList(f, QStringLiteral("Combo名称"), {}, QStringLiteral("名称"), 3600, 240, 6000);
    Combo名称->setEditable(true);
    Combo名称->setInsertPolicy(QComboBox::NoInsert);
    Combo名称->setEditText(QStringLiteral("Combo名称"));
    TxtID = MakeBox(f, QStringLiteral("TxtID"), QString(), QStringLiteral("公式ID号"), kMaxFormulaIdLength, 9720, 240,
                    2400);
    Combo用户 = MakeList(f, QStringLiteral("Combo用户"), {}, QStringLiteral("用户"), 12240, 240, 1200);
    Combo精度 = MakeList(f, QStringLiteral("Combo精度"), {QStringLiteral("0 浮点快速"), QStringLiteral("1 高精度")},
                         QStringLiteral("精度"), 13560, 240, 1500);
    Txt名称 = MakeBox(f, QStringLiteral("Txt名称"), QStringLiteral("公式名称"), QStringLiteral("公式名称"), 30, 120, 690,
                      5400);
    Txt简介 = MakeBox(f, QStringLiteral("Txt简介"), QStringLiteral("公式简介"), QStringLiteral("公式简介"), 50, 5640,
                      690, 6960);
    Combo格式 = MakeList(f, QStringLiteral("Combo格式"), DisplayFormatEntries(), QStringLiteral("图文格式"), 12720, 690,
                         1080);
    Combo参数 = MakeList(f, QStringLiteral("Combo参数"), ParameterGroupEntries(), QStringLiteral("参数个数"), 13920, 690,
                         1140);
}

void FormSR::buildProgramFrame()
{
    QWidget* f = Page->Frame4;
    Txt算式 = new RichTextBox(f);
    Txt算式->setObjectName(QStringLiteral("Txt算式"));
    Txt算式->setAcceptRichText(false);
    Txt算式->setMaxLength(2000);
    Txt算式->setToolTip(QStringLiteral("后台运算表达式"));
    Txt算式->setText(QStringLiteral("后台运算表达式\n"));
    PlaceTwips(Txt算式, 120, 200, 12960, 900);
    LabelDwSm = MakeCaption(f, QStringLiteral("LabelDwSm"), QStringLiteral("公式--输出单位"), 13260, 240, 1800);
    PlaceTwips(RtxtDW[0], 14280, 600, 630, 405);
    RtxtDW[0]->setText(QStringLiteral("CM"));
    RtxtDW[0]->setSelStart(0);
    RtxtDW[0]->setSelLength(2);
    RtxtDW[0]->setSelBold(true);
    RtxtDW[0]->setSelStart(0);
}

void FormSR::buildButtonRow()
{
    QWidget* f = Page->Frame6;
    const auto button = [f](const char* name, const char16_t* caption, int left, int width) {
        DcButton* b = MakeButton(f, QString::fromUtf8(name), QString::fromUtf16(caption), left, 150, width, 495);
        b->setFont(SongTiFont(14.25));
        return b;
    };
    Command帮助 = button("Command帮助", u"帮助文档", 120, 1500);
    Command首页 = button("Command首页", u"返回首页", 1740, 1500);
    Command上一个 = button("Command上一个", u"上一个", 5520, 1845);
    Command当前 = button("Command当前", u"当前记录", 7560, 2565);
    Command下一个 = button("Command下一个", u"下一个", 10320, 1605);
    Command关闭 = button("Command关闭", u"关闭", 13440, 1610);
}

void FormSR::buildSidePanel()
{
    Frame7 = new QGroupBox(QStringLiteral("数据编辑"), this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    PlaceTwips(Frame7, 15240, 120, 3135, 10335);
    QWidget* f = Frame7;
    MakeCaption(f, QStringLiteral("LabelY02"), QStringLiteral("角度格式:"), 120, 330, 1000);
    Combo角度 = MakeList(f, QStringLiteral("Combo角度"),
                         {QStringLiteral("0 不设置"), QStringLiteral("1 度分秒"), QStringLiteral("2 百分度"),
                          QStringLiteral("3 弧度制")},
                         QString(), 1140, 270, 1860);
    MakeCaption(f, QStringLiteral("LabelY06"), QStringLiteral("公式高度:"), 120, 720, 1000);
    Combo式1高 = MakeList(f, QStringLiteral("Combo式1高"), Formula1HeightEntries(), QStringLiteral("左侧公式栏的高度"), 1140, 660, 1860);
    MakeCaption(f, QStringLiteral("LabelY01"), QStringLiteral("相近关联:"), 120, 1110, 1000);
    Txt关联 = MakeBox(f, QStringLiteral("Txt关联"), QString(), QStringLiteral("公式相近，参数完全一样的组合。"), 20, 1140,
                      1050, 1860);
    MakeCaption(f, QStringLiteral("LabelY03"), QStringLiteral("U币"), 120, 1500, 420);
    ComboU币 = MakeList(f, QStringLiteral("ComboU币"), Numbered(0, 9, QStringLiteral("%1 U币")), QString(), 540, 1440,
                        990);
    MakeCaption(f, QStringLiteral("LabelY04"), QStringLiteral("信度"), 1545, 1500, 480)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Combo信誉度 = MakeList(f, QStringLiteral("Combo信誉度"),
                           QStringList{QStringLiteral("0无")} + Numbered(1, 9, QStringLiteral("%1级")), QString(), 2040,
                           1440, 960);
    MakeCaption(f, QStringLiteral("LabelY05"), QStringLiteral("修改日期:"), 120, 1890, 1000);
    Txt修改日期 = MakeBox(f, QStringLiteral("Txt修改日期"), QStringLiteral("2012-01-23"), QString(), 0, 1140, 1830, 1860);

    Command保存 = MakeButton(f, QStringLiteral("Command保存"), QStringLiteral("保存公式"), 120, 2280, 1400, 390);
    Command删除 = MakeButton(f, QStringLiteral("Command删除"), QStringLiteral("删除公式"), 1600, 2280, 1400, 390);
    Command使用 = MakeButton(f, QStringLiteral("Command使用"), QStringLiteral("使用新公式"), 120, 2700, 2880, 390);

    Frame8 = new RichToolbar(f, [this] { return ToolbarTarget{RichTarget, RichTargetIsLarge}; });
    PlaceTwips(Frame8, 120, 3150, 2890, 4155);
    Frame9 = new FormulaKeypad(f, [this](const QString& key) { keypadPressed(key); });
    PlaceTwips(Frame9, 120, 5250, 2895, 3525);
    Frame9->hide();

    Command式1添加 = MakeButton(f, QStringLiteral("Command式1添加"), QStringLiteral("添加图片1"), 120, 8880, 1400, 390);
    Command式1清除 = MakeButton(f, QStringLiteral("Command式1清除"), QStringLiteral("清除图片1"), 1600, 8880, 1400, 390);
    Command式2添加 = MakeButton(f, QStringLiteral("Command式2添加"), QStringLiteral("添加图片2"), 120, 9330, 1400, 390);
    Command式2清除 = MakeButton(f, QStringLiteral("Command式2清除"), QStringLiteral("清除图片2"), 1600, 9330, 1400, 390);
}

void FormSR::connectHandlers()
{
    OnListClick(Combo类别, [this] {
        if (ReadyFlag == -1)
            categoryClick();
    });
    OnListClick(Combo名称, [this] {
        if (Combo名称->currentIndex() < 0)
            return; // Enter on a typed text that names no entry: typing has no effect
        ListPosition = Combo名称->currentIndex() + 1;
        LoadFormulaIntoEditor(ListIds.value(ListPosition));
    });
    OnTextChange(TxtID, [this] { setRecordButtons(false); });
    OnListClick(Combo格式, [this] { formatClick(); });
    OnListClick(Combo参数, [this] { Page->LayoutParameterRows(qMax(0, Combo参数->currentIndex()), Formula1Height); });
    OnListClick(Combo式1高, [this] {
        try {
            Formula1Height = DoubleToInt16(15.0 * LeadingEntryNumber(Combo式1高->currentText()));
        } catch (const NumberError&) {
            return;
        }
        Page->LayoutAtlasFrames(Formula1Height);
    });
    for (int i = 1; i <= kRowCount; ++i)
        connect(RtxtBL[size_t(i)], &RichTextBox::clicked, this, [this, i] {
            if (const auto name = DefaultParameterName(i, RtxtBL[size_t(i)]->text()))
                RtxtBL[size_t(i)]->setText(*name);
        });

    OnClick(Command上一个, [this] { stepList(-1); });
    OnClick(Command当前, [this] { stepList(0); });
    OnClick(Command下一个, [this] { stepList(1); });
    OnClick(Command帮助, [] { ShowHelpFile(); });
    OnClick(Command首页, [this] { close(); });
    OnClick(Command关闭, [this] { close(); });
    OnClick(Command保存, [this] { saveClick(); });
    OnClick(Command删除, [this] { deleteClick(); });
    OnClick(Command使用, [this] { useClick(); });
    OnClick(Command式1添加, [this] { addPictureClick(1); });
    OnClick(Command式2添加, [this] { addPictureClick(2); });
    OnClick(Command式1清除, [this] { clearPictureClick(1); });
    OnClick(Command式2清除, [this] { clearPictureClick(2); });
}

// The side panel shows the toolbar while a rich-text box has the focus, the
// keypad while the program box has it, and neither for the plain inputs; the
// toolbar acts on the rich-text box that lost the focus last.
void FormSR::connectFocusTracking()
{
    const auto track = [this](RichTextBox* box, bool large) {
        connect(box, &RichTextBox::gotFocus, this, [this] {
            Frame9->hide();
            Frame8->show();
        });
        connect(box, &RichTextBox::lostFocus, this, [this, box, large] {
            RichTarget = box;
            RichTargetIsLarge = large;
        });
    };
    track(RichText1, true);
    track(RichText2, true);
    for (int i = 0; i <= kRowCount; ++i) {
        track(RtxtDW[size_t(i)], false);
        if (i > 0)
            track(RtxtBL[size_t(i)], false);
    }
    connect(Txt算式, &RichTextBox::gotFocus, this, [this] {
        Frame8->hide();
        Frame9->show();
    });
    connect(Txt算式, &RichTextBox::lostFocus, this, [this] {
        SavedSelStart = Txt算式->selStart();
        SavedSelLength = Txt算式->selLength();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{TxtID, Txt名称, Txt简介, Txt修改日期, Txt关联, Combo类别, Combo用户,
                                                      Combo名称, Combo名称->lineEdit(), Combo精度, Combo参数, Combo格式,
                                                      Combo角度, ComboU币, Combo信誉度, Combo式1高})
        w->installEventFilter(this);
}

bool FormSR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        Frame8->hide();
        Frame9->hide();
    }
    return QDialog::eventFilter(watched, event);
}

// --- load and start ----------------------------------------------------------

void FormSR::load()
{
    ReadyFlag = -1;
    RichTarget = RichText1;
    RichTargetIsLarge = true;
    setWindowTitle(ModuleTitle);
    Combo类别->clear();
    Combo类别->addItems(CategoryNames.mid(1, qMax(0, CategoryCount)));
    Combo类别->setCurrentIndex(-1);
    LoadUserList();
    SetListIndex(Combo信誉度, 1);
    SetListIndex(Combo精度, 0);
    SetListIndex(Combo格式, 1);
    SetListIndex(Combo角度, 0);
    SetListIndex(Combo参数, 1);
    SetListIndex(ComboU币, 0);
    if (CategoryCount <= 0) {
        for (DcButton* b : {Command上一个, Command当前, Command下一个, Command式1添加, Command式1清除, Command式2添加,
                            Command式2清除, Command保存, Command删除, Command使用})
            b->setEnabled(false);
        ShowMessage(NoCategoriesMessage);
        Txt算式->setText(NoCategoriesMessage);
        return;
    }
    startOnModule();
}

void FormSR::startOnModule()
{
    const AtlasStart start = TakeAtlasStart();
    CurrentCategory = start.category;
    CurrentFormulaId = start.formulaId;
    switch (start.kind) {
    case AtlasStart::Formula: LoadFormulaIntoEditor(CurrentFormulaId); break;
    case AtlasStart::Category: SetListIndex(Combo类别, start.categoryIndex); break;
    case AtlasStart::Nothing: break;
    }
}

void FormSR::LoadUserList()
{
    Combo用户->clear();
    QStringList marks;
    const int rows = LoadUserMarks(MenuDbConnection, marks);
    Combo用户->addItems(marks);
    // More than one row: the first is chosen; a single user is not.
    Combo用户->setCurrentIndex(rows > 1 ? 0 : -1);
}

// --- lists and navigation ----------------------------------------------------

int FormSR::LoadFormulaList(const QString& category)
{
    ListCount = LoadCategoryFormulas(category, ListIds, ListNames);
    Combo名称->clear();
    if (ListCount < 0) {
        ListIds = ListNames = QStringList{QString()};
        return ListCount;
    }
    Combo名称->addItems(ListNames.mid(1, ListCount));
    Combo名称->setCurrentIndex(-1);
    return ListCount;
}

void FormSR::UpdateNavigationButtons()
{
    const NavigationButtons b = NavigationFor(ListCount, ListPosition);
    ShowNavigation(b, Command上一个, Command当前, Command下一个);
    ListPosition = b.position;
    if (ListCount <= 0)
        setRecordButtons(false);
}

void FormSR::setRecordButtons(bool on)
{
    Command使用->setEnabled(on);
    Command删除->setEnabled(on);
    if (!on) {
        Command式1添加->setEnabled(false);
        Command式2添加->setEnabled(false);
    }
}

void FormSR::categoryClick()
{
    CurrentCategory = CategoryIds.value(Combo类别->currentIndex() + 1);
    LoadFormulaList(CurrentCategory);
    if (ListCount < 1) {
        ListCount = 0;
        ListPosition = 0;
        SetBoxText(TxtID, QString());
        Txt名称->clear();
        Txt简介->clear();
        Txt关联->clear();
    } else if (FindFormulaCategory(TrimBlanks(TxtID->text())) != CurrentCategory) {
        ListPosition = ListCount + 1; // the header shows no formula of this list
    }
    UpdateNavigationButtons();
}

void FormSR::stepList(int delta)
{
    // Without a list there is nothing to step to; "当前记录" outside the list
    // (the header shows a formula of another category) keeps the header.
    if (ListCount <= 0 || (delta == 0 && ListPosition > ListCount))
        return;
    if (delta < 0)
        ListPosition = qMax(ListPosition - 1, 1);
    else if (delta > 0)
        ListPosition = qMin(ListPosition + 1, ListCount);
    LoadFormulaIntoEditor(ListIds.value(ListPosition));
}

void FormSR::formatClick()
{
    if (Combo格式->currentIndex() < 0)
        return; // no format chosen: the page stays as it is
    const int format = LeadingEntryNumber(Combo格式->currentText());
    if (!Page->ApplyDisplayFormat(format))
        return;
    const bool picture1 = format == 1 || format == 2, picture2 = format == 2 || format == 3;
    Command式1添加->setEnabled(picture1);
    Command式1清除->setEnabled(picture1);
    Command式2添加->setEnabled(picture2);
    Command式2清除->setEnabled(picture2);
    Frame8->setVisible(format == 3);
}

void FormSR::keypadPressed(const QString& key)
{
    if (Txt算式->hasFocus()) {
        // A key that took no focus: the caret is where the box shows it.
        SavedSelStart = Txt算式->selStart();
        SavedSelLength = Txt算式->selLength();
    }
    const KeypadEdit edit = KeypadInsert(Txt算式->text(), SavedSelStart, SavedSelLength, key);
    Txt算式->setText(edit.text);
    SavedSelStart = edit.caret;
    SavedSelLength = 0;
    Txt算式->setSelStart(edit.caret);
    Txt算式->takeFocus();
}

} // namespace qy
