/*
 * Shows a dialog that computes permutations or combinations of the counts typed into its M and N
 * boxes. showKind swaps the symbol and the explaining labels to match the chosen option. compute
 * reads both boxes, refuses with one message if either does not read, orders the two so N is not
 * below M, and writes either the result or an out-of-range message into the read-only result box.
 */
#include "shell/permwin.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/statistics.h"
#include "platform/host.h"
#include "shell/settings.h"
#include "shell/toolreading.h"
#include "shell/toolsupport.h"

namespace qy {

PermutationWindow::PermutationWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("《 排列组合 》 "), QStringLiteral("计算 --- 排列组合"));

    OptionP = new QRadioButton(QStringLiteral("排列"), this);
    OptionC = new QRadioButton(QStringLiteral("组合"), this);
    OptionP->setChecked(true);
    grid->addWidget(OptionP, 1, 0);
    grid->addWidget(OptionC, 1, 1);

    LabPc = new QLabel(QStringLiteral("P"), this);
    QFont pf = font();
    pf.setPointSizeF(28);
    LabPc->setFont(pf);
    grid->addWidget(LabPc, 2, 0, 2, 1, Qt::AlignCenter);

    auto centred = [this](const QString& text) {
        auto* box = new QLineEdit(text, this);
        box->setAlignment(Qt::AlignCenter);
        SetTypingLimit(box, 16);
        return box;
    };
    // With these opening values the result is P = 5!/3! = 20, or C = 20/2! = 10.
    TextM = centred(QStringLiteral("2"));
    TextN = centred(QStringLiteral("5"));
    grid->addWidget(TextM, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("-- M"), this), 2, 2);
    grid->addWidget(TextN, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("-- N"), this), 3, 2);

    LabAA = new QLabel(this);
    LabBB = new QLabel(this);
    LabBB->setWordWrap(true);
    grid->addWidget(LabAA, 4, 0, 1, 4);
    grid->addWidget(LabBB, 5, 0, 1, 4);

    Text1 = new QLineEdit(this);
    Text1->setReadOnly(true);
    QFont rf = font();
    rf.setPointSizeF(18);
    rf.setBold(true);
    Text1->setFont(rf);
    grid->addWidget(new QLabel(QStringLiteral("计算结果 ="), this), 6, 0);
    grid->addWidget(Text1, 6, 1, 1, 3);

    Command计算 = new QPushButton(QStringLiteral("开    始    计    算"), this);
    Command计算->setAutoDefault(false);
    grid->addWidget(Command计算, 7, 0, 1, 4);

    // Only OptionP is connected: the two radio buttons share a parent and are auto-exclusive, so
    // choosing 组合 unchecks 排列 and fires this same signal.
    connect(OptionP, &QRadioButton::toggled, this, [this] { showKind(); });
    connect(Command计算, &QPushButton::clicked, this, &PermutationWindow::compute);

    SetHelpContext(this, 42);
    SetOutputFormats();
    // Needed because OptionP was checked before its signal was connected; without this call the
    // three labels would start out empty.
    showKind();
    setMinimumWidth(600);
    // The dialog is at least 600 wide and cannot be resized afterwards.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void PermutationWindow::showKind()
{
    if (OptionP->isChecked()) {
        LabPc->setText(QStringLiteral("P"));
        LabAA->setText(QStringLiteral("= n!/(n-m)!        其中：！代表阶乘"));
        LabBB->setText(QStringLiteral("排列：从n个元素中，任取m个(n≥m)，按一定顺序排成一列。用 P 标识"));
    } else {
        LabPc->setText(QStringLiteral("C"));
        LabAA->setText(QStringLiteral("= n!/(m!(n-m)!)     其中：！代表阶乘"));
        LabBB->setText(QStringLiteral("组合：从n个元素中，任取m个(n≥m)，没有顺序地进行组合。用 C 标识"));
    }
}

void PermutationWindow::compute()
{
    BusyPointer busy;
    // Each box read once; one that does not read is named and kept as typed,
    // and nothing is computed.
    const BoxReading readN = ReadPermutationCount(true, TextN->text());
    const BoxReading readM = ReadPermutationCount(false, TextM->text());
    QStringList refusals;
    // Refusals are listed M first, then N, one per line.
    for (const BoxReading* r : {&readM, &readN}) {
        if (!r->reads())
            refusals << r->refusal;
    }
    if (!refusals.isEmpty()) {
        // Clearing keeps an earlier result from standing beside refused input.
        Text1->clear();
        ShowMessage(refusals.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n请修改后再计算。"));
        return;
    }
    try {
        const BoxReading* n = &readN;
        const BoxReading* m = &readM;
        // Swapped boxes are accepted: M = 5 and N = 2 compute with n = 5 and m = 2, and the boxes
        // are rewritten to M = 2 and N = 5.
        if (n->value < m->value)
            std::swap(n, m);
        TextM->setText(m->text);
        TextN->setText(n->text);
        // Reset first so that CalcErrorCount counts only this calculation's errors; a nonzero
        // count replaces the shown value with the question-marked message.
        ResetCalcState();
        const CalcValue result = OptionP->isChecked() ? Permutations(n->number, m->number)
                                                      : Combinations(n->number, m->number);
        Text1->setText(QStringLiteral(" ") + ValueText(result));
        if (CalcErrorCount > 0)
            Text1->setText(QStringLiteral(" 数据太大，超出可计算范围？"));
    } catch (...) {
        Text1->setText(QStringLiteral(" 数据太大，超出可计算范围！！！"));
    }
}

} // namespace qy
