// The text-box coordinate window's handlers: load, types, meridians, pages,
// orders, conversions, the boxes' buttons, keys and navigation.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/engine.h"
#include "coordwin/coordtables.h"
#include "geodesy/ellipsoid.h"
#include "geodesy/workarea.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/ui/colours.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "shell/menudb.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "textwin/boxfiles.h"
#include "textwin/pairpages.h"
#include "textwin/samesystem.h"
#include "textwin/textpoints.h"
#include "textwin/ui/boxactions.h"
#include "textwin/ui/formzb.h"

namespace qy {
namespace {

const QColor kBlack = BgrColour(0);
const QColor kDarkBlue = BgrColour(0x00C00000);
const QColor kDarkRed = BgrColour(0x000000C0);
const QColor kTeal = BgrColour(0x00C0C000);

// kLatLong and kGrid are the two captions KindCheck_Click gives a kind check box: ticked shows the
// first, unticked the second.
const QString kLatLong = QStringLiteral("经纬度");
const QString kGrid = QStringLiteral("公里网");

// The captions of an order check box: ticked (longitude first) and not.
void ShowOrder(QCheckBox* box, QString& order)
{
    // Ticked means Y first, so the order written back is "YXH", otherwise "XYH". The string goes
    // into the field the caller passes (LeftOrder or RightOrder), and Options() later copies it
    // into each conversion.
    const bool yFirst = box->isChecked();
    order = yFirst ? QStringLiteral("YXH") : QStringLiteral("XYH");
    box->setText(yFirst ? QStringLiteral(" Y X H 格式（经向，纬向，高程）") : QStringLiteral(" X Y H 格式（纬向，经向，高程）"));
    SetForeColour(box, yFirst ? kBlack : kDarkBlue);
    box->setToolTip(yFirst ? QStringLiteral("经度在前 --- [序号]、经度、纬度、高程。")
                           : QStringLiteral("纬度在前 --- [序号]、纬度、经度、高程。"));
}

} // namespace

// The pair loop ties OptionT[p + 1] and Pages[p] to page index p, so OptionT[0] is the same-system
// page and OptionT[1..4] map to Pages[0..3]. Each lambda captures its index by value, so each
// control keeps its own number after the loop ends.
void FormZB::wireHandlers()
{
    OnListClick(Combo4, [this] { Combo4_Click(); });
    OnListClick(ComboLeft, [this] { ComboLeft_Click(); });
    OnListClick(ComboRight, [this] { ComboRight_Click(); });
    OnListClick(Combo5, [this] { Combo5_Click(); });
    for (int i = 0; i < 3; ++i)
        OnClick(OptionA[size_t(i)], [this, i] { OptionA_Click(i); });
    OnClick(OptionT[0], [this] { OptionT1_Click(); });
    for (int p = 0; p < 4; ++p) {
        OnClick(OptionT[size_t(p + 1)], [this, p] { OptionPair_Click(p); });
        OnListClick(Pages[size_t(p)].areas, [this, p] { AreaList_Click(p); });
        connect(Pages[size_t(p)].newArea, &QPushButton::clicked, this, [this, p] { NewArea_Click(p); });
    }
    OnClick(CheckLeft, [this] { KindCheck_Click(); });
    OnClick(CheckRight, [this] { KindCheck_Click(); });
    OnClick(OptionLeft, [this] { OptionLeft_Click(); });
    OnClick(OptionRight, [this] { OptionRight_Click(); });
    OnClick(CheckID, [this] { CheckID_Click(); });

    connect(dcButJiSuan1, &QPushButton::clicked, this, [this] { ConvertForward(); });
    connect(dcButJiSuan2, &QPushButton::clicked, this, [this] { ConvertReverse(); });
    // The symbol buttons always insert into Text1, whichever box has focus.
    connect(dcButDu, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("°")); });
    connect(dcButFen, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("′")); });
    connect(dcButMiao, &QPushButton::clicked, this, [this] { InsertSymbol(Text1, QStringLiteral("″")); });
    // Both boxes get the event filter so F11 and F12 work from either one, while eventFilter
    // inserts symbols only in Text1.
    ShowSymbolsWithInput(Text1, Text2, {dcButDu, dcButFen, dcButMiao});
    Text1->installEventFilter(this);
    Text2->installEventFilter(this);

    // Restore puts SavedInputText back into Text1 only. That text is set by load() and by each
    // conversion that goes through.
    connect(dcButHuiFu, &QPushButton::clicked, this, [this] { RestoreInput(Text1, SavedInputText); });
    connect(dcButZhuanHuan, &QPushButton::clicked, this, [this] { CommasToTabInBoxes(Text1, Text2, Combo5); });
    connect(dcButClear, &QPushButton::clicked, this, [this] { SetCrLfText(Text2, QString()); });
    connect(dcButSave, &QPushButton::clicked, this,
            [this] { SaveTextAsFile(CrLfText(Text2), QStringLiteral("存储右侧栏文本文件时出现异常！")); });
    connect(dcButBaoCun, &QPushButton::clicked, this,
            [this] { SaveTextAsFile(CrLfText(Text1), QStringLiteral("存储左侧栏文本文件时出现异常！")); });
    connect(dcButTiQu, &QPushButton::clicked, this, [this] { ExtractInto(Text1); });

    // Each window button goes through ReplaceBy, which first checks that the target window is
    // available.
    connect(dcButton4, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::FreeMeridian); });
    connect(dcButton0, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::ZoneChange); });
    connect(dcButton1, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::HandheldGps); });
    connect(dcButton2, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::Calculator); });
    connect(dcButton3, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::AngleConverter); });
    connect(dcButton6, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::BearingArea); });
    connect(dcButton7, &QPushButton::clicked, this, [this] { ReplaceBy(WindowId::SheetNumbers); });
    connect(dcButton5, &QPushButton::clicked, this, [] { OpenWithShell(HomePageUrl); });
    connect(dcButton9, &QPushButton::clicked, this, [] { ShowHelpFile(); });
    connect(dcButton10, &QPushButton::clicked, this, [this] { close(); });
}

// --- load --------------------------------------------------------------------

void FormZB::load()
{
    // Stored so KindCheck_Click can pass it to TwipsToPixels. The same-system page widens it by
    // 22/10, so a stored 1500 becomes 3300.
    ConvertButtonWidth = dcButJiSuan1->width() * 15;

    // The output options.
    SetListIndex(Combo4, 0);
    SetListIndex(Combo5, 0);
    // Both meridian lists start on the same DefaultMeridianItem, so the two sides begin in step.
    SetListIndex(ComboLeft, DefaultMeridianItem);
    SetListIndex(ComboRight, DefaultMeridianItem);
    SetCheck(OptionLeft, true);
    SetCheck(OptionRight, true);
    SetCheck(CheckID, true);
    CheckDH->setText(QStringLiteral("公里网前缀无分带号"));
    SetForeColour(CheckDH, kBlack);
    CheckDH->setToolTip(QStringLiteral("输出成果时，公里网数据前缀--没有分带号。"));
    CheckDH->setChecked(true);
    // OptionT[0] is checked before ShowPage(0), so Page() already reports 0 when later handlers
    // read it.
    OptionT[0]->setChecked(true);
    ShowPage(0);

    UseCount = IncrementUseCount(QStringLiteral("dcButZuoBiao"));
    SetOption(OptionA[0], true);
    SetOutputFormats();
    LabelVersion->setText(VersionLabel());
    ShowPictureFile(ImageLogo, AppPath + QStringLiteral("ReadFang.gif"));

    // Each box loads its file from the program folder, or the default text if the file can't be
    // used. SavedInputText is taken after Text1 is filled, so restoring before any conversion
    // gives back the loaded text.
    SetCrLfText(Text1, BoxFileOrDefault(AppPath + QStringLiteral("ReadLeft.TXT"), DefaultInputText));
    SavedInputText = CrLfText(Text1);
    SetCrLfText(Text2, BoxFileOrDefault(AppPath + QStringLiteral("ReadRight.TXT"), DefaultOutputText));

    for (DcButton* b : {dcButDu, dcButFen, dcButMiao})
        b->show();
    Text1->setFocus();
}

// --- types and meridians -----------------------------------------------------

void FormZB::Combo4_Click()
{
    // The list index gives both the type code and ChineseType. Both meridian handlers run again so
    // the six-degree check and the zone captions follow the new type.
    const int t = Combo4->currentIndex();
    CoordTypeCode = CoordinateTypeCode(t);
    ChineseType = ChineseTypeOf(t);
    SetEllipsoid(CoordTypeCode);
    ComboLeft_Click();
    ComboRight_Click();
    const int i = SelectedOptionA();
    // Option 2 is visible only when ChineseType is -1. If ChineseType becomes 0 while option 2 is
    // selected, the selection moves to option 1. Otherwise the selected option is applied again,
    // and a missing selection (-1) is skipped.
    if (i == 2 && ChineseType == 0)
        SetOption(OptionA[1], true);
    else if (i >= 0)
        OptionA_Click(i);
    OptionA[2]->setVisible(ChineseType == -1);
}

bool FormZB::SixDegreeRuleHolds(const QComboBox* combo)
{
    // The check passes when ChineseType is not 0, or when the list text carries "<6>". On failure
    // it shows the message and returns false, and the caller resets its list.
    if (ChineseType != 0 || combo->currentText().contains(QLatin1String("<6>")))
        return true;
    ShowMessage(QStringLiteral("本软件要求：使用非中国的坐标类型时，必须使用六度带公里网！"),
                QStringLiteral("请修改中央子午线经度值："));
    return false;
}

void FormZB::ComboLeft_Click()
{
    // LeftMeridian is assigned before the check, so a rejected choice is already stored when the
    // lists are reset.
    LeftMeridian = MeridianOfItem(ComboLeft->currentText());
    if (!SixDegreeRuleHolds(ComboLeft)) {
        SetListIndex(ComboLeft, DefaultMeridianItem);
        SetListIndex(ComboRight, DefaultMeridianItem);
        return;
    }
    LabComLeft->setText(ZoneCaption(LeftMeridian, ChineseType == -1));
    // A left choice that passes also selects the same index in the right list, so picking a left
    // meridian sets both sides.
    SetListIndex(ComboRight, ComboLeft->currentIndex());
}

void FormZB::ComboRight_Click()
{
    RightMeridian = MeridianOfItem(ComboRight->currentText());
    if (!SixDegreeRuleHolds(ComboRight)) {
        SetListIndex(ComboRight, DefaultMeridianItem);
        return;
    }
    LabComRight->setText(ZoneCaption(RightMeridian, ChineseType == -1));
}

void FormZB::Combo5_Click()
{
    // "TAB" in the list becomes a real tab character, and any other entry is used as trimmed.
    // Options() reads the trimmed list text itself, not DataSeparator.
    const QString entry = TrimBlanks(Combo5->currentText());
    DataSeparator = entry == QStringLiteral("TAB") ? QStringLiteral("\t") : entry;
}

// --- options and pages -------------------------------------------------------

int FormZB::SelectedOptionA() const
{
    for (int i = 0; i < 3; ++i)
        if (OptionA[size_t(i)]->isChecked())
            return i;
    // Returns -1 when no option is checked, and callers then skip the option-dependent step.
    return -1;
}

int FormZB::Page() const
{
    for (int i = 0; i < 5; ++i)
        if (OptionT[size_t(i)]->isChecked())
            return i;
    // With no page button checked, the same-system page 0 is reported.
    return 0;
}

void FormZB::OptionA_Click(int i)
{
    for (int k = 0; k < 3; ++k)
        SetForeColour(OptionA[size_t(k)], k == i ? kDarkRed : kTeal);
    // The options are 0 lat-long to grid, 1 grid to lat-long and 2 zone change, as in
    // ConvertForward. Option 0 hides the left meridian controls, option 1 hides the right ones,
    // and option 2 shows both.
    LabLeft->setVisible(i != 0);
    ComboLeft->setVisible(i != 0);
    LabComLeft->setVisible(i != 0);
    LabRight->setVisible(i != 1);
    ComboRight->setVisible(i != 1);
    LabComRight->setVisible(i != 1);
    if (i == 2) {
        LabelAAA111->hide();
    } else {
        LabelAAA111->setText(QStringLiteral("输入公里网Ｙ数据时，都忽略前面的分带号，留取六位整数。"));
        // The zone-number hint is moved over the label of the hidden side (left for option 0,
        // right for option 1), so it fills the gap.
        LabelAAA111->move(i == 0 ? LabLeft->pos() : LabRight->pos());
        LabelAAA111->show();
    }
    // On the same-system page the kind boxes only mirror the option (left ticked for lat-long
    // input) and are disabled, so the user can't change them there.
    SetCheck(CheckLeft, i == 0);
    SetCheck(CheckRight, i == 1);
    CheckLeft->setEnabled(false);
    CheckRight->setEnabled(false);
}

// Page 0 shows Frame1. Page n from 1 to 4 shows Pages[n - 1].frame, moved onto Frame1's geometry
// so every page takes the same spot.
void FormZB::ShowPage(int page)
{
    Frame1->setVisible(page == 0);
    for (int p = 0; p < 4; ++p) {
        QGroupBox* frame = Pages[size_t(p)].frame;
        if (p + 1 == page)
            frame->setGeometry(Frame1->geometry());
        frame->setVisible(p + 1 == page);
    }
    for (int i = 0; i < 5; ++i)
        SetForeColour(OptionT[size_t(i)], i == page ? kDarkRed : kTeal);
}

void FormZB::OptionT1_Click()
{
    ShowPage(0);
    CheckLeft->setEnabled(false);
    CheckRight->setEnabled(false);
    // The left box is scanned to guess whether it holds lat-long input. Lat-long input moves
    // option 1 or 2 to option 0, and grid input moves option 0 to option 1.
    const bool latLong = DetectLatLongInput(CrLfText(Text1), LeftOrder, Combo5->currentText());
    const int selected = SelectedOptionA();
    if (latLong && (selected == 1 || selected == 2))
        SetOption(OptionA[0], true);
    else if (!latLong && selected == 0)
        SetOption(OptionA[1], true);
    const int now = SelectedOptionA();
    SetCheck(CheckLeft, now == 0);
    SetCheck(CheckRight, now == 1);
    // Combo4_Click applies the type and the option again, and KindCheck_Click then sets the
    // captions and the convert buttons for page 0.
    Combo4_Click();
    KindCheck_Click();
    Text1->setFocus();
}

void FormZB::OptionPair_Click(int page)
{
    ShowPage(page + 1);
    const PairPage& p = PairPageOf(page);
    // The ellipsoid comes from the pair's own type, not from Combo4.
    SetEllipsoid(CoordinateTypeCode(p.ellipsoidType));
    // On grid-only pairs both kind boxes are disabled and the left stays unticked. Otherwise the
    // left is ticked when the input looks like lat-long, and the right always starts unticked.
    CheckLeft->setEnabled(!p.gridOnly);
    CheckRight->setEnabled(!p.gridOnly);
    SetCheck(CheckLeft, !p.gridOnly && DetectLatLongInput(CrLfText(Text1), LeftOrder, Combo5->currentText()));
    SetCheck(CheckRight, false);
    // DatumPairIndex must be set before LoadPageAreas. AreaList_Click finds the page to fill
    // through PageOfPair(CurrentWorkArea.DatumPairIndex), so a stale index would send the area to
    // another page.
    CurrentWorkArea.DatumPairIndex = p.datumPair;
    LoadPageAreas(page);
    KindCheck_Click();
    Text1->setFocus();
}

void FormZB::KindCheck_Click()
{
    for (QCheckBox* box : {CheckLeft, CheckRight}) {
        box->setText(QStringLiteral(" ") + (box->isChecked() ? kLatLong : kGrid));
        SetForeColour(box, box->isChecked() ? kBlack : kDarkBlue);
    }
    // The page is read after the captions are set, because the button layout depends on it.
    const int page = Page();
    // Widths are kept in twips and converted here. The button keeps its height.
    const auto setWidth = [](DcButton* b, int twips) { b->resize(TwipsToPixels(twips), b->height()); };
    if (page == 0) {
        // Page 0 has one wide forward button, and the reverse button is hidden. ConvertReverse and
        // F12 check that it is hidden.
        setWidth(dcButJiSuan1, ConvertButtonWidth * 22 / 10);
        dcButJiSuan1->setCaption(QStringLiteral("(相同坐标系内)  执 行 坐 标 转 换 ===> 输 出 计 算 成 果"));
        dcButJiSuan2->hide();
        dcButJiSuan2->setCaption(QStringLiteral("在不同坐标系间进行转换"));
        return;
    }
    setWidth(dcButJiSuan1, ConvertButtonWidth);
    dcButJiSuan2->show();
    const bool in = CheckLeft->isChecked(), out = CheckRight->isChecked();
    // Pair pages pick both captions from the pair (page - 1) and the two kinds, and focus the
    // reverse button.
    dcButJiSuan1->setCaption(ForwardButtonCaption(page - 1, in, out));
    dcButJiSuan2->setCaption(ReverseButtonCaption(page - 1, in, out));
    dcButJiSuan2->setFocus();
}

void FormZB::OptionLeft_Click()
{
    ShowOrder(OptionLeft, LeftOrder);
}

void FormZB::OptionRight_Click()
{
    ShowOrder(OptionRight, RightOrder);
}

void FormZB::CheckID_Click()
{
    const bool on = CheckID->isChecked();
    // Stored as 1 or 0. Options() turns it back into a bool by comparing with 1.
    NumberedOutput = on ? 1 : 0;
    CheckID->setText(on ? QStringLiteral("带序号输出") : QStringLiteral("无序号输出"));
    SetForeColour(CheckID, on ? kBlack : kDarkBlue);
    CheckID->setToolTip(on ? QStringLiteral("输出成果带有序号一栏。") : QStringLiteral("输出成果无序号一栏。"));
}

void FormZB::NewArea_Click(int page)
{
    // The pair index is set before the window opens, so the new area belongs to this page's pair.
    CurrentWorkArea.DatumPairIndex = PairPageOf(page).datumPair;
    // The work-area window opens over this one; when it closes, so does this.
    if (ShowWindow(WindowId::WorkAreaParams, this))
        close();
}

// --- conversions -------------------------------------------------------------

TextBoxOptions FormZB::Options() const
{
    // Built fresh on each conversion from the controls and fields, so it always reflects the
    // current choices.
    TextBoxOptions o;
    o.separator = TrimBlanks(Combo5->currentText());
    o.typeCode = CoordTypeCode;
    o.typeName = Combo4->currentText();
    o.leftMeridian = LeftMeridian;
    o.rightMeridian = RightMeridian;
    o.leftOrder = LeftOrder;
    o.rightOrder = RightOrder;
    o.numbered = NumberedOutput == 1;
    TakeOutputFormats(o);
    return o;
}

TextBoxes FormZB::Boxes() const
{
    return {CrLfText(Text1), CrLfText(Text2)};
}

void FormZB::SetBoxes(const TextBoxes& boxes)
{
    SetCrLfText(Text1, boxes.input);
    SetCrLfText(Text2, boxes.output);
}

void FormZB::ConvertForward()
{
    BusyPointer busy;
    // Calculation state is reset before each conversion, so nothing carries over from an earlier
    // run.
    ResetCalcState();
    const int page = Page();
    if (page == 0) {
        // The ellipsoid is set again from Combo4's type, because a pair page may have set its own
        // ellipsoid.
        SetEllipsoid(CoordTypeCode);
        const TextBoxes before = Boxes();
        TextBoxes boxes = before;
        bool changed = false;
        switch (SelectedOptionA()) {
        case 0: changed = LatLongToGridText(Options(), boxes); break;
        case 1: changed = GridToLatLongText(Options(), boxes); break;
        case 2: changed = ChangeZoneText(Options(), boxes); break;
        // With no option selected, nothing runs and the boxes stay as they are.
        default: return;
        }
        // A refused conversion leaves both boxes, and what the restore button
        // puts back, as they were.
        if (changed) {
            SavedInputText = before.input;
            SetBoxes(boxes);
        }
        return;
    }
    // Before a pair conversion the left kind box is set again from the input, unless the pair is
    // grid-only.
    if (!PairPageOf(page - 1).gridOnly)
        SetCheck(CheckLeft, DetectLatLongInput(CrLfText(Text1), LeftOrder, Combo5->currentText()));
    ConvertPair(page - 1, true);
}

void FormZB::ConvertReverse()
{
    const int page = Page();
    // The reverse direction exists only on pair pages with the reverse button showing. Otherwise
    // the call does nothing and resets no state.
    if (page == 0 || dcButJiSuan2->isHidden())
        return;
    BusyPointer busy;
    ResetCalcState();
    if (!PairPageOf(page - 1).gridOnly)
        SetCheck(CheckLeft, DetectLatLongInput(CrLfText(Text1), LeftOrder, Combo5->currentText()));
    ConvertPair(page - 1, false);
}

// --- keys, activation, navigation --------------------------------------------

bool FormZB::eventFilter(QObject* watched, QEvent* event)
{
    // Symbol keys are handled only in Text1. F11 and F12 are taken in either box, and F12 is
    // consumed even when the reverse button is hidden and nothing runs.
    if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Text1) {
            if (const QString sign = SymbolOfKey(key); !sign.isEmpty()) {
                InsertSymbol(Text1, sign);
                return true;
            }
        }
        if (key->key() == Qt::Key_F11) {
            ConvertForward();
            return true;
        }
        if (key->key() == Qt::Key_F12) {
            if (!dcButJiSuan2->isHidden())
                ConvertReverse();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool FormZB::event(QEvent* event)
{
    // Each time the window is activated its calculation state is reset. The event then goes on to
    // QDialog as usual.
    if (event->type() == QEvent::WindowActivate)
        ResetCalcState();
    return QDialog::event(event);
}

void FormZB::ReplaceBy(WindowId next)
{
    // A window this program does not have leaves the button doing nothing.
    if (WindowAvailable(next))
        ReplaceWindow(this, next);
}

} // namespace qy
