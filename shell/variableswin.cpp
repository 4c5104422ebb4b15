#include "shell/variableswin.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/numbertext.h"
#include "platform/host.h"
#include "shell/toolreading.h"
#include "shell/toolsupport.h"

namespace qy {

VariablesWindow::VariablesWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("科学计算、表达式计算、公式计算"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    QFont big(QStringLiteral("宋体"));
    big.setPointSizeF(12);
    setFont(big);

    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("设置科学计算的变量 "), this);
    QFont title = big;
    title.setPointSizeF(15);
    title.setBold(true);
    Label1->setFont(title);
    Label1->setAlignment(Qt::AlignCenter);
    grid->addWidget(Label1, 0, 0, 1, 4);

    const char* names[9] = {"r", "s", "t", "u", "v", "w", "x", "y", "z"};
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(QStringLiteral("变量  %1 =").arg(QLatin1String(names[i])), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        Text[i] = new QLineEdit(this);
        Text[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        Text[i]->setMinimumWidth(360);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(Text[i], i + 1, 1, 1, 3);
    }

    Label11 = new QLabel(this);
    Label11->setAlignment(Qt::AlignCenter);
    grid->addWidget(Label11, 10, 0, 1, 4);

    Command1 = new QPushButton(QStringLiteral("默认为 1"), this);
    Command2 = new QPushButton(QStringLiteral("默认1-9"), this);
    Command3 = new QPushButton(QStringLiteral("保存修改"), this);
    Command4 = new QPushButton(QStringLiteral("保存退出"), this);
    QPushButton* buttons[4] = {Command1, Command2, Command3, Command4};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setAutoDefault(false);
        buttons[i]->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        grid->addWidget(buttons[i], 11, i);
    }

    connect(Command1, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 9; ++i) {
            Var(kLetters[i]) = CalcValue(1);
            Text[i]->setText(QStringLiteral("1"));
        }
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 9; ++i) {
            Var(kLetters[i]) = CalcValue(i + 1);
            Text[i]->setText(QString::number(i + 1));
        }
    });
    connect(Command3, &QPushButton::clicked, this, [this] { save(); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    SetHelpContext(this, 41);

    // Loading.
    ResetCalcState();
    Label11->setText(QString(42, QLatin1Char('*')));
    showVariables();
    setFixedSize(sizeHint());
}

void VariablesWindow::showVariables()
{
    for (int i = 0; i < 9; ++i) {
        Text[i]->setEnabled(true);
        Text[i]->setText(SignColumnText(Var(kLetters[i])));
    }
}

bool VariablesWindow::save()
{
    ResetCalcState();
    // Every box read once; when one does not read, nothing is stored and the
    // boxes stay as typed.
    std::array<BoxReading, 9> readings;
    QStringList refusals;
    for (int i = 0; i < 9; ++i) {
        readings[size_t(i)] = ReadVariableBox(char16_t(kLetters[i] - 'A' + 'a'), Text[i]->text());
        if (!readings[size_t(i)].reads())
            refusals << readings[size_t(i)].refusal;
    }
    if (!refusals.isEmpty()) {
        ShowMessage(refusals.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n没有保存，请修改后再保存。"));
        return false;
    }
    for (int i = 0; i < 9; ++i)
        Var(kLetters[i]) = readings[size_t(i)].number;
    showVariables();
    return true;
}

} // namespace qy
