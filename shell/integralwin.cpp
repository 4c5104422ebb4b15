#include "shell/integralwin.h"

#include <QGridLayout>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/engine.h"
#include "core/expression.h"
#include "core/formulatidy.h"
#include "core/integral.h"
#include "core/textnorm.h"
#include "platform/doubles.h"
#include "shell/settings.h"
#include "shell/toolreading.h"
#include "shell/toolsupport.h"

namespace qy {

IntegralWindow::IntegralWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("《 一元函数定积分 》"), QStringLiteral("计算  一元函数定积分"));

    // The drawn example: the integral of 3X + 2.5 from 1.1 to 5.2.
    auto* example = new QLabel(this);
    example->setTextFormat(Qt::RichText);
    example->setText(QStringLiteral(
        "<table><tr><td rowspan='2' style='font-size:34pt'>∫</td><td style='font-size:10pt'>5.2</td>"
        "<td rowspan='2' style='font-size:16pt; vertical-align:middle'>&nbsp;( 3X + 2.5 ) dx</td></tr>"
        "<tr><td style='font-size:10pt; vertical-align:bottom'>1.1</td></tr></table>"));
    grid->addWidget(example, 1, 0, 2, 2);

    auto centred = [this](const QString& text, int maxLength) {
        auto* box = new QLineEdit(text, this);
        box->setAlignment(Qt::AlignCenter);
        SetTypingLimit(box, maxLength);
        return box;
    };
    TextB = centred(QStringLiteral("5.2"), 16);
    TextA = centred(QStringLiteral("1.1"), 16);
    grid->addWidget(new QLabel(QStringLiteral("B ="), this), 1, 2);
    grid->addWidget(TextB, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("A ="), this), 2, 2);
    grid->addWidget(TextA, 2, 3);

    TextS = new QLineEdit(QStringLiteral(" 3 * X + 2.5"), this);
    grid->addWidget(new QLabel(QStringLiteral("X表达式"), this), 3, 0);
    grid->addWidget(TextS, 3, 1, 1, 3);

    TextN = centred(QStringLiteral("1000"), 6);
    grid->addWidget(new QLabel(QStringLiteral("N ="), this), 4, 0);
    grid->addWidget(TextN, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("N需从10至10000"), this), 4, 2, 1, 2);

    auto* explain = new QLabel(
        QStringLiteral("积分表达式：∫(A式)(B式)(X表达式)(N式)    -- 从A至B对[X表达式]积分，dx=1/N"), this);
    explain->setWordWrap(true);
    grid->addWidget(explain, 5, 0, 1, 4);

    Text1 = ReadOnlyBox(this, 2);
    Text1->setPlainText(QStringLiteral("∫(1.1)(5.2)(3*X+2.5)(1000)\r\n"));
    Text1->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("积分表达式"), this), 6, 0);
    grid->addWidget(Text1, 6, 1, 1, 3);

    const ResultRows rows = AddResultRows(this, grid, 7, 2);
    Text2 = rows.result;
    Text3 = rows.error;
    Text4 = rows.notice;
    Command计算 = rows.calculate;
    connect(Command计算, &QPushButton::clicked, this, &IntegralWindow::compute);

    SetHelpContext(this, 43);
    SetOutputFormats();
    setMinimumWidth(640);
    // The compute button keeps clear of the window's lower edge.
    const QMargins m = grid->contentsMargins();
    grid->setContentsMargins(m.left(), m.top(), m.right(), m.bottom() + 8);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void IntegralWindow::compute()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    repaint();
    BusyPointer busy;
    try {
        ResetCalcState();
        // Each box read once; one that does not read is named and kept as
        // typed, and nothing is computed.
        const BoxReading readA = ReadIntegralLimit(false, TextA->text());
        const BoxReading readB = ReadIntegralLimit(true, TextB->text());
        const BoxReading readN = ReadIntegralSteps(TextN->text());
        QStringList refusals;
        for (const BoxReading* r : {&readA, &readB, &readN}) {
            if (!r->reads())
                refusals << r->refusal;
        }
        if (!refusals.isEmpty()) {
            Text3->setPlainText(refusals.join(QStringLiteral("\r\n")));
            Text4->setPlainText(QStringLiteral("没有计算：请修改输入框中的数值后再计算。"));
            return;
        }
        double a = readA.value;
        double b = readB.value;
        if (a > b)
            std::swap(a, b);
        TextA->setText(DoubleToText(a));
        TextB->setText(DoubleToText(b));

        TextS->setText(TidyTypedExpression(TextS->text()));
        if (CalcErrorCount > 0) {
            // A function that does not read as typed is named; nothing is integrated.
            Text2->setText(QStringLiteral("出错了!"));
            Text3->setPlainText(CalcFirstError);
            Text4->setPlainText(QStringLiteral("没有计算：请修改被积函数后再计算。"));
            return;
        }

        const double n = std::clamp(readN.value, 10.0, 10000.0);
        TextN->setText(WholeNumberText(n));

        Text1->setPlainText(QStringLiteral("∫(") + TextA->text() + QStringLiteral(")(") + TextB->text()
                            + QStringLiteral(")(") + TextS->text() + QStringLiteral(")(") + TextN->text()
                            + QStringLiteral(")"));
        Text1->setPlainText(TidyIntegralText(NormaliseExpressionText(Text1->toPlainText())));

        const double y = DefiniteIntegral(Text1->toPlainText());
        // A failed or stopped integral has no value: its 0 is not shown.
        Text2->setText(IntegralError.isEmpty() ? QStringLiteral(" ") + DoubleToText(y) : QStringLiteral("出错了!"));
        Text3->setPlainText(IntegralError);
        Text4->setPlainText(IntegralNote);
    } catch (...) {
        Text2->setText(QStringLiteral(" "));
        Text3->setPlainText(QStringLiteral(" 输入的数据超出计算范围！！！"));
        Text4->setPlainText(QStringLiteral(" "));
    }
}

} // namespace qy
