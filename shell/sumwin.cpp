#include "shell/sumwin.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "core/arithmetic.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "shell/settings.h"
#include "shell/toolreading.h"
#include "shell/toolsupport.h"

namespace qy {

namespace {

// Element i of an array, or 0 when the array has fewer elements.
CalcValue ElementOrZero(const std::vector<CalcValue>& array, int i)
{
    if (i >= 1 && size_t(i) < array.size())
        return array[size_t(i)];
    return CalcValue(Decimal());
}

// A list read into one of the engine's arrays (1-based, index 0 unused), its
// count and its text ended by ","; an empty list is one element 0.
void TakeList(const ListReading& list, std::vector<CalcValue>& array, int& count, QString& text)
{
    if (list.items.empty()) {
        LoadArrayFromList(QString(), array, count, text);
        return;
    }
    array.assign(1, CalcValue(Decimal()));
    array.insert(array.end(), list.items.begin(), list.items.end());
    count = int(list.items.size());
    text = list.text + QLatin1Char(',');
}

} // namespace

SumWindow::SumWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("《 累计求和 》"), QStringLiteral("计算  累计求和表达式"));

    // The drawn example: the sum of 3*(U-V)^2 from 1 to 5.
    auto* example = new QLabel(this);
    example->setTextFormat(Qt::RichText);
    example->setText(QStringLiteral(
        "<table><tr><td align='center' style='font-size:10pt'>5</td><td></td></tr>"
        "<tr><td style='font-size:28pt'>∑</td><td style='font-size:16pt'>&nbsp;3*( U-V )<sup>2</sup></td></tr>"
        "<tr><td align='center' style='font-size:10pt'>1</td><td></td></tr></table>"));
    grid->addWidget(example, 1, 0, 2, 2);

    auto index = [this](const QString& text) {
        auto* box = new QLineEdit(text, this);
        box->setAlignment(Qt::AlignCenter);
        SetTypingLimit(box, 4);
        box->setToolTip(QStringLiteral("取正整数"));
        return box;
    };
    TextN = index(QStringLiteral("5"));
    TextM = index(QStringLiteral("1"));
    grid->addWidget(new QLabel(QStringLiteral("N ="), this), 1, 2);
    grid->addWidget(TextN, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("M ="), this), 2, 2);
    grid->addWidget(TextM, 2, 3);

    TextS = new QLineEdit(QStringLiteral(" 3 * ( U-V )^2"), this);
    grid->addWidget(new QLabel(QStringLiteral("(数组UV变量表达式)"), this), 3, 0);
    grid->addWidget(TextS, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("从M至N对[UV表达式]累计求和"), this), 4, 0, 1, 4);

    TextU = new QLineEdit(this);
    TextV = new QLineEdit(this);
    grid->addWidget(new QLabel(QStringLiteral("数 组 U"), this), 5, 0);
    grid->addWidget(TextU, 5, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("数 组 V"), this), 6, 0);
    grid->addWidget(TextV, 6, 1, 1, 3);
    // Typed lists are cleaned at once; a text set by code runs the same handler.
    connect(TextU, &QLineEdit::textChanged, this, [this] { cleanList(TextU); });
    connect(TextV, &QLineEdit::textChanged, this, [this] { cleanList(TextV); });
    TextU->setText(QStringLiteral("1, 4, 6, 7, 9, 12, 15"));
    TextV->setText(QStringLiteral("0, 2, 3, 5, 7, 10, 13"));

    Text1 = ReadOnlyBox(this, 2);
    Text1->setPlainText(QStringLiteral("∑(1)(5)( 3 * ( U-V )^2 )\r\n"));
    Text1->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("累计求和式"), this), 7, 0);
    grid->addWidget(Text1, 7, 1, 1, 3);

    const ResultRows rows = AddResultRows(this, grid, 8, 3);
    Text2 = rows.result;
    Text3 = rows.error;
    Text4 = rows.notice;
    Command计算 = rows.calculate;
    connect(Command计算, &QPushButton::clicked, this, &SumWindow::compute);

    SetHelpContext(this, 44);
    SetOutputFormats();
    setMinimumWidth(640);
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

void SumWindow::cleanList(QLineEdit* box)
{
    // A list with an item that is no number stays exactly as typed, for the
    // computation to name the item.
    const int caret = box->cursorPosition();
    const QString cleaned = CleanTypedNumberList(box->text());
    if (cleaned == box->text())
        return;
    box->setText(cleaned); // runs this handler again, which finds nothing to change
    box->setCursorPosition(cleaned.size() == caret + 1 ? caret + 1 : std::min<int>(caret, cleaned.size()));
}

void SumWindow::compute()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    repaint();
    BusyPointer busy;
    const CalcValue keptU = VarU, keptV = VarV, keptW = VarW;
    bool varsTaken = false;
    try {
        ResetCalcState();
        // Each box and list read once; one that does not read is named and
        // kept as typed, and nothing is computed.
        const BoxReading readM = ReadSumBound(false, TextM->text());
        const BoxReading readN = ReadSumBound(true, TextN->text());
        const ListReading listU = ReadNumberList(QStringLiteral("数组 U"), TextU->text());
        const ListReading listV = ReadNumberList(QStringLiteral("数组 V"), TextV->text());
        QStringList refusals;
        for (const QString& r : {readM.refusal, readN.refusal, listU.refusal, listV.refusal}) {
            if (!r.isEmpty())
                refusals << r;
        }
        if (!refusals.isEmpty()) {
            Text3->setPlainText(refusals.join(QStringLiteral("\r\n")));
            Text4->setPlainText(QStringLiteral("没有计算：请修改输入框中的数值后再计算。"));
            return;
        }
        double m = std::clamp(readM.value, 1.0, 1000.0);
        double n = std::clamp(readN.value, 1.0, 1000.0);
        if (n < m)
            std::swap(m, n);
        TextM->setText(WholeNumberText(m));
        TextN->setText(WholeNumberText(n));

        TextS->setText(TidyTypedExpression(TextS->text()));
        if (CalcErrorCount > 0) {
            // A term that does not read as typed is named; nothing is summed.
            Text2->setText(QStringLiteral("出错了!"));
            Text3->setPlainText(CalcFirstError);
            Text4->setPlainText(CalcErrorLog);
            return;
        }
        TextU->setText(listU.text);
        TextV->setText(listV.text);

        Text1->setPlainText(QStringLiteral("∑(") + TextM->text() + QStringLiteral(")(") + TextN->text()
                            + QStringLiteral(")(") + TextS->text() + QStringLiteral(")"));

        TakeList(listU, ArrayU, ArrayUCount, ArrayUText);
        TakeList(listV, ArrayV, ArrayVCount, ArrayVText);

        varsTaken = true;
        CalcValue sum{Decimal()};
        const QString expression = TextS->text();
        for (int i = int(m); i <= int(n); ++i) {
            VarU = ElementOrZero(ArrayU, i);
            VarV = ElementOrZero(ArrayV, i);
            VarW = ElementOrZero(ArrayW, i);
            sum = CalcAdd(sum, CalcValue(EvaluateExpression(expression)));
            if (CalcErrorCount > 0)
                break;
        }
        VarU = keptU;
        VarV = keptV;
        VarW = keptW;

        if (CalcErrorCount < 1) {
            Text2->setText(QStringLiteral(" ") + ValueText(sum));
            Text3->clear();
            Text4->setPlainText(QStringLiteral("已经成功计算了此算式的值。"));
        } else {
            Text2->setText(QStringLiteral("出错了!"));
            Text3->setPlainText(CalcFirstError);
            Text4->setPlainText(CalcErrorLog);
        }
    } catch (...) {
        if (varsTaken) {
            VarU = keptU;
            VarV = keptV;
            VarW = keptW;
        }
        Text2->setText(QStringLiteral(" "));
        Text3->setPlainText(QStringLiteral(" 输入的数据超出计算范围！！！"));
        Text4->setPlainText(QStringLiteral(" "));
    }
}

} // namespace qy
