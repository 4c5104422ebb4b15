// The work-area window's stored areas: listing, showing, fixed levels, clearing,
// the compute-and-save button and the delete button.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "coordwin/coordtables.h"
#include "coordwin/ui/formzb3.h"
#include "coordwin/workareafit.h"
#include "coordwin/workareastore.h"
#include "core/engine.h"
#include "core/textnorm.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/text.h"
#include "platform/ui/cascade.h"

namespace qy {
namespace {

// Shown in every parameter box at fixed level 3 or above, in place of the values.
const QString kHidden = QStringLiteral("已固化隐藏");
// Written into every point, centre and parameter box when the inputs are cleared.
const QString kZero3 = QStringLiteral("0.000");

// Formats with three decimals, so 12.5 shows as "12.500".
QString Fixed3(double v)
{
    return FormatNumber(v, u"0.000");
}

// Text of the confidence label, for example "信度：12.500".
QString Confidence(double v)
{
    return QStringLiteral("信度：") + Fixed3(v);
}

} // namespace

// Refills the pick list with the pair's stored names and selects no entry. It returns false both
// when the lookup fails, which leaves the list untouched, and when the pair has no stored names.
bool FormZB3::ListWorkAreas(int pair)
{
    const std::optional<QStringList> names = ListWorkAreaNames(pair);
    if (!names)
        return false; // the list stays as it was
    ComboQuYu->clear();
    ComboQuYu->addItems(*names);
    ComboQuYu->setCurrentIndex(-1);
    return !names->isEmpty();
}

// Loads the named row into CurrentWorkArea and shows it, returning whether it loaded. On failure
// the boxes show whatever the record still holds, under the pair the list stands on and an error
// text in the name box.
bool FormZB3::ShowWorkArea(const QString& name)
{
    WorkAreaRecord& w = CurrentWorkArea;
    const bool loaded = LoadWorkArea(name);
    if (loaded) {
        SetListIndex(ComboLeiXing, w.DatumPairIndex);
        SetBoxText(TextQuYu, TrimBlanks(w.WorkAreaName));
    } else {
        ShowMessage(QStringLiteral("你要读取的工作区转换参数不存在，数据库出错了！！！"));
        // The record takes the pair the list stands on, so a later save goes to that pair.
        w.DatumPairIndex = short(ComboLeiXing->currentIndex());
        SetBoxText(TextQuYu, QStringLiteral("没有此条目！出错了！"));
    }
    TextShuoMing->setText(w.WorkAreaNote);
    // OptionZB has only indices 1..3 in use, so a count outside that range is set to 1 before
    // indexing.
    if (w.WorkAreaPointCount < 1 || w.WorkAreaPointCount > 3)
        w.WorkAreaPointCount = 1;
    const int count = w.WorkAreaPointCount;
    SetOption(OptionZB[size_t(count)], true);
    SetPointCountInputs(count);

    const auto& p = w.WorkAreaParameters;
    LabelID->setText(w.WorkAreaId);
    LabelJingDu->setText(Confidence(p[WpPrecision]));
    // Box i shows parameter WpX1A + i, because PointBoxes keeps the parameter order.
    for (int i = 0; i < 18; ++i)
        SetBoxText(PointBoxes[size_t(i)], Fixed3(p[WpX1A + i]));
    // Selects the first meridian entry whose packed value equals the stored one exactly. If no
    // entry matches, ComboLeft keeps its current selection.
    for (int item = 0; item < ComboLeft->count(); ++item) {
        if (PackedMeridianOfItem(ComboLeft->itemText(item)) == p[WpMeridian]) {
            SetListIndex(ComboLeft, item);
            break;
        }
    }
    TextZxY->setText(PackedCentreText(CalcValue(p[WpCentreY])));
    TextZxX->setText(PackedCentreText(CalcValue(p[WpCentreX])));
    TextZZ->setText(Fixed3(p[WpZZ]));
    ShowParameterTexts(count);
    // The fixed level is applied last, so at level 3 it blanks the values written just above.
    ApplyFixedLevel(w.WorkAreaFixed);
    return loaded;
}

// The shifts and coefficients of the record: one point's shifts with three
// decimals, every other value as its general text (small coefficients whole).
void FormZB3::ShowParameterTexts(int count)
{
    const auto& p = CurrentWorkArea.WorkAreaParameters;
    // With one point, A1 and B1 are plain shifts in metres and get three decimals.
    TextA1->setText(count == 1 ? Fixed3(p[WpA1]) : DoubleToText(p[WpA1]));
    TextB1->setText(count == 1 ? Fixed3(p[WpB1]) : DoubleToText(p[WpB1]));
    TextA2->setText(DoubleToText(p[WpA2]));
    TextA3->setText(DoubleToText(p[WpA3]));
    TextB2->setText(DoubleToText(p[WpB2]));
    TextB3->setText(DoubleToText(p[WpB3]));
}

// The levels build on each other. Level 1 hides delete. Level 2 also hides save, disables the
// point-count options and disables the pair list. Level 3 also empties the point boxes and
// replaces the parameter texts with kHidden.
void FormZB3::ApplyFixedLevel(int level)
{
    Command计算保存->setVisible(level < 2);
    Command删除数据->setVisible(level < 1);
    for (int k = 1; k <= 3; ++k)
        OptionZB[size_t(k)]->setEnabled(level < 2);
    if (level >= 2)
        ComboLeiXing->setEnabled(false);
    if (level >= 3) {
        // The point boxes show nothing of the hidden values: they end up empty.
        for (QLineEdit* box : PointBoxes)
            SetBoxText(box, QString());
        for (QLineEdit* box : {TextA1, TextA2, TextA3, TextB1, TextB2, TextB3, TextZZ})
            box->setText(kHidden);
    }
}

// Resets the shared record, then puts 0.000 in every number box and empties the labels, the note
// and the name.
void FormZB3::ClearWorkAreaInputs()
{
    ResetWorkArea();
    LabelJingDu->clear();
    LabelID->clear();
    for (QLineEdit* box : PointBoxes)
        SetBoxText(box, kZero3);
    for (QLineEdit* box : {TextZxY, TextZxX, TextZZ, TextA1, TextB1, TextA2, TextA3, TextB2, TextB3})
        box->setText(kZero3);
    TextShuoMing->clear();
    SetBoxText(TextQuYu, QString());
}

// Records the count and pair, checks the name, reads the points, checks Y, shows the centre and
// fits. It saves only when the fit succeeded with a confidence above 0, then reshows the row from
// the store.
void FormZB3::Command计算保存_Click()
{
    WorkAreaRecord& w = CurrentWorkArea;
    const int count = ChosenPointCount();
    w.WorkAreaPointCount = short(count);
    w.DatumPairIndex = short(ComboLeiXing->currentIndex());

    const QString name = TrimBlanks(TextQuYu->text());
    SetBoxText(TextQuYu, name);
    if (name < QStringLiteral("  ")) { // empty, or only characters that sort before the blank
        ShowMessage(QStringLiteral("工区名称文本框中必须输入工作区域的标记名称！请修改后再保存！"));
        // The default name is put back so the user has a valid name to edit.
        SetBoxText(TextQuYu, WorkAreaDefaultName);
        return;
    }
    ResetCalcState();
    if (!ReadControlPoints(count))
        return; // a box that does not hold a number it takes: named, nothing fitted or saved

    const auto& p = w.WorkAreaParameters;
    // Each point takes three consecutive parameters (X, Y, H), so point k's Y is at WpY1A + 3k.
    // With two points these are p[WpY1A] and p[WpY1A + 3].
    double smallestY = p[WpY1A];
    for (int point = 1; point < count; ++point)
        smallestY = std::min(smallestY, p[WpY1A + 3 * point]);
    // Every Y must be at least 100 000 m; for example, 99 999.5 is refused.
    if (smallestY < 100000) {
        ShowMessage(QStringLiteral("系统要求：左侧经向公里网(Y)值不能小于100Km，") + QStringLiteral("\r\n\r\n")
                    + QStringLiteral("也就是不小于 100 000 米，请检查并修改！"));
        return;
    }
    double sumX = 0, sumY = 0;
    for (int point = 0; point < count; ++point) {
        sumX += p[WpX1A + 3 * point];
        sumY += p[WpY1A + 3 * point];
    }
    // Uses the side-A mean; for example, Y values 500 000 and 502 000 give 501 000.
    const PackedCentre centre = ShowAreaCentre(sumX / count, sumY / count);

    const WorkAreaFit fit = FitWorkArea(count, ControlPoints::FromRecord(w));
    for (const QString& message : fit.messages)
        ShowMessage(message);
    auto& q = w.WorkAreaParameters;
    q[WpPrecision] = fit.confidence;
    q[WpA1] = fit.coefficients.A1;
    q[WpB1] = fit.coefficients.B1;
    q[WpA2] = fit.coefficients.A2;
    q[WpA3] = fit.coefficients.A3;
    q[WpB2] = fit.coefficients.B2;
    q[WpB3] = fit.coefficients.B3;
    // Without a computed ZZ, the record keeps its earlier value and TextZZ keeps its text.
    if (fit.zzComputed)
        q[WpZZ] = fit.coefficients.ZZ;
    TextA1->setText(fit.texts.A1);
    TextB1->setText(fit.texts.B1);
    if (!fit.texts.ZZ.isEmpty())
        TextZZ->setText(fit.texts.ZZ);
    TextA2->setText(fit.texts.A2);
    TextA3->setText(fit.texts.A3);
    TextB2->setText(fit.texts.B2);
    TextB3->setText(fit.texts.B3);

    const QString notSaved = QStringLiteral("可能坐标数据不合适？导致程序在计算参数的过程中出现溢出错误，没有保存当前数据！"
                                            "请修改各点数据。");
    // On failure the new coefficients are already in the record and boxes, but nothing is saved.
    if (!fit.ok) {
        ShowMessage(notSaved);
        return;
    }
    if (fit.confidence <= 0) {
        ShowMessage(QStringLiteral("当前数据点的位置及数据存在瑕疵，导致参数的可信度为0异常退出！"));
        ShowMessage(notSaved);
        return;
    }
    // A confidence between 0 and 10 only warns; the row is still saved.
    if (fit.confidence < 10)
        ShowMessage(QStringLiteral("当前基准点数据的可信度为 ") + DoubleToText(fit.confidence)
                    + QStringLiteral(" ,可信度偏低、误差可能偏大，应引起注意！"));

    // The meridian chosen, and the centre as its boxes show it.
    q[WpMeridian] = PackedMeridianOfItem(ComboLeft->currentText());
    // The centre comes from the packed values computed and shown before the fit.
    q[WpCentreY] = PackedCentreValue(centre.longitude);
    q[WpCentreX] = PackedCentreValue(centre.latitude);
    w.WorkAreaNote = TrimBlanks(TextShuoMing->text());
    const QString savedName = TextQuYu->text();
    // The list takes a new name only once its row is stored.
    if (SaveWorkArea(savedName, w) == WorkAreaSaveResult::Added)
        ComboQuYu->insertItem(0, savedName);
    LabelJingDu->setText(Confidence(fit.confidence));
    // Reloading from the store shows the saved values and reapplies their fixed level.
    ShowWorkArea(TextQuYu->text());
}

// Deletes the stored row named in the box. The outcome decides whether the list entry goes, the
// inputs are cleared and the default name returns.
void FormZB3::Command删除数据_Click()
{
    const QString name = TrimBlanks(TextQuYu->text());
    if (name.isEmpty()) {
        ShowMessage(QStringLiteral("工区名称不能为空！！！"));
        SetBoxText(TextQuYu, WorkAreaDefaultName);
        return;
    }
    SetBoxText(TextQuYu, name);
    switch (DeleteWorkArea(name)) {
    case WorkAreaDeleteResult::Deleted:
        // Only an entry equal to the name in every character leaves the list.
        for (int i = 0; i < ComboQuYu->count(); ++i) {
            if (ComboQuYu->itemText(i) == name) {
                ComboQuYu->removeItem(i);
                break;
            }
        }
        ClearWorkAreaInputs();
        break;
    // The inputs stay as they are; only the name box gets the default name.
    case WorkAreaDeleteResult::Declined:
        break;
    case WorkAreaDeleteResult::Missing:
        ClearWorkAreaInputs();
        ShowMessage(NoRowToDeleteMessage, NoRowToDeleteTitle);
        break;
    case WorkAreaDeleteResult::Protected:
    case WorkAreaDeleteResult::Failed:
        return; // the name box keeps the name
    }
    SetBoxText(TextQuYu, WorkAreaDefaultName);
}

} // namespace qy
