#include "tools/ui/statisticswin.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/printing.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "tools/statisticsrun.h"

namespace qy {

namespace {

struct StatisticRowDesign {
    const char16_t* caption;
    const char16_t* tooltip;
    int firstBox;
};

// Top to bottom, in the order of StatisticRow.
const StatisticRowDesign kRows[StatisticRowCount] = {
    {u"频 数  N ", u"竖向单列内---数据的个数", 2},
    {u"最小值Min", u"最小值 min", 7},
    {u"最大值Max", u"最大值 max", 12},
    {u"平均值Avg", u"平均值 = 合计值 / 频数", 17},
    {u"合计值Sum", u"竖向单列内---数据的总和", 22},
    {u"样本 方差", u"样本方差 = Σ（(Xi-Avg)^2 /(N-1)）  一般应采用N-1值计算 ===> 样本方差、样本均方差、样本变异系数", 32},
    {u"均方差ｓ", u"样本均方差，即把{样本方差值}开方，求平方根", 27},
    {u"变异系数ｖ", u"样本变异系数 = 样本均方差 / 平均值 ，一般应采用N-1值计算 ===> 样本方差、样本均方差、样本变异系数", 37},
    {u"总体 方差", u"总体方差 = Σ（(Xi-Avg)^2 /N）    采用N值计算 ===> 总体方差、总体均方差、总体变异系数", 42},
    {u"均方差σ", u"总体均方差，即把{总体方差值}开方，求平方根", 52},
    {u"变异系数δ", u"总体变异系数 = 总体均方差 / 平均值        采用N值计算 ===> 总体方差、总体均方差、总体变异系数", 47},
};

// The 28 separators of the separator list.
const char16_t kSeparators[] = u",/%$#@&!?;:\"'()<>[]{}|_-\\^~`";

const char16_t* const kColumnHeadings[] = {u"第一列数字", u"第二列数字", u"第三列数字", u"第四列数字",
                                           u"第五列数字"};

QString ExampleRows()
{
    return QStringLiteral("例1 , 2 , 3.468 , 4 , 51.987\n"
                          "例2 , 2 , 6.324 , 5 , 63.985\n"
                          "例3 , 2 , 3.236 , 6 , 45.78\n"
                          "例4 , 2 , -.235 , 7 , 98.72\n");
}

// Puts the rewritten rows into the data box as one edit, which Ctrl+Z in the
// box takes back to the text as it was typed.
void RewriteUndoably(QPlainTextEdit* box, const QString& text)
{
    if (box->toPlainText() == text)
        return;
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    box->moveCursor(QTextCursor::Start);
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& tooltip)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tooltip);
    b->setAutoDefault(false);
    return b;
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("数理统计"), QStringLiteral("数 理 统 计"));

    // The settings line, read as one sentence.
    auto* settings = new QHBoxLayout;
    Combo1 = new QComboBox(this);
    Combo1->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Combo1->setToolTip(QStringLiteral("前面有多少列数据为字符串 -- 非数字列不统计。"));
    Combo2 = new QComboBox(this);
    for (const char16_t* p = kSeparators; *p; ++p)
        Combo2->addItem(QString(QChar(*p)));
    Combo2->setToolTip(QStringLiteral("修改分隔符可能造成数据混乱，请慎重修改分隔符！"));
    Label14 = new QLabel(this);
    settings->addWidget(new QLabel(QStringLiteral("前"), this));
    settings->addWidget(Combo1);
    settings->addWidget(new QLabel(QStringLiteral("列为序号,用"), this));
    settings->addWidget(Combo2);
    settings->addWidget(new QLabel(QStringLiteral("作分隔符。"), this));
    settings->addStretch(1);
    settings->addWidget(Label14);
    grid->addLayout(settings, 1, 0, 1, 3);

    // The data box and its note.
    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setToolTip(QStringLiteral("大量数据---请采用复制、粘贴的方式导入"));
    Text1->setPlainText(ExampleRows());
    Text1->setFont(FixedPitchFont(11)); // the rewritten rows line up in columns
    Text1->setMinimumHeight(TwipsToPixels(2600));
    auto* note = new QLabel(QStringLiteral("输入数值时必须用分割符分割数值，用回车符结束当前行。"), this);
    note->setWordWrap(true);
    note->setFixedWidth(TwipsToPixels(1500));
    auto* dataRow = new QHBoxLayout;
    dataRow->addWidget(Text1, 1);
    dataRow->addWidget(note);
    grid->addLayout(dataRow, 2, 0, 1, 3);

    auto* results = new QGridLayout;
    buildResultGrid(results, 0);
    grid->addLayout(results, 3, 0, 1, 3);

    // The buttons down the right edge.
    Command4 = Button(this, QStringLiteral("保 存"), QStringLiteral("把当前数据保存为文本文件"));
    Command5 = Button(this, QStringLiteral("导 入"), QStringLiteral("从文本文件数据调入到当前文本框"));
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command1 = Button(this, QStringLiteral("统 计"), QStringLiteral("开始进行统计计算"));
    Command7 = Button(this, QStringLiteral("清 空"), QStringLiteral("清空左侧数据"));
    Command2 = Button(this, QStringLiteral("打印屏幕"),
                      QStringLiteral("打印当前屏幕的所有内容，安装打印机后才可执行打印功能"));
    Command3 = Button(this, QStringLiteral("帮助文档"), QStringLiteral("==> 帮助文档"));
    Command6 = Button(this, QStringLiteral("退 出"), QStringLiteral("关闭本窗体"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command4, Command5, Command1, Command7, Command2, Command3, Command6}) {
        b->setMinimumHeight(TwipsToPixels(600));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 3, 3, 1);

    OnListClick(Combo2, [this] { ColumnSeparator = Combo2->currentText(); });
    connect(Command1, &QPushButton::clicked, this, &StatisticsWindow::runStatistics);
    connect(Command7, &QPushButton::clicked, this, &StatisticsWindow::clearResults);
    connect(Command2, &QPushButton::clicked, this, [this] { PrintWindowImage(this); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelpFile(); });
    connect(Command6, &QPushButton::clicked, this, &QDialog::close);

    // Load.
    SetHelpContext(this, 47);
    SetOutputFormats();
    ResultDecimals = 15;
    SetListText(Combo1, QStringLiteral("1"));
    SetListText(Combo2, QStringLiteral(","));
    Label14->setText(QStringLiteral("结果保留 ") + QString::number(ResultDecimals) + QStringLiteral(" 位小数！"));
    setFixedSize(sizeHint());
}

void StatisticsWindow::buildResultGrid(QGridLayout* results, int firstRow)
{
    for (int k = 0; k < 5; ++k) {
        auto* heading = new QLabel(QString::fromUtf16(kColumnHeadings[k]), this);
        heading->setAlignment(Qt::AlignCenter);
        results->addWidget(heading, firstRow, k + 1);
    }
    for (int row = 0; row < StatisticRowCount; ++row) {
        const StatisticRowDesign& design = kRows[row];
        auto* label = new QLabel(QString::fromUtf16(design.caption), this);
        label->setToolTip(QString::fromUtf16(design.tooltip));
        results->addWidget(label, firstRow + 1 + row, 0);
        // The population variance and coefficient rows take typing; the others are read-only.
        const bool typing = row == StatPopulationVariance || row == StatPopulationVariation;
        for (int k = 0; k < 5; ++k) {
            auto* box = new QLineEdit(this);
            box->setReadOnly(!typing);
            box->setMinimumWidth(TwipsToPixels(2900));
            Text[static_cast<std::size_t>(design.firstBox + k)] = box;
            results->addWidget(box, firstRow + 1 + row, k + 1);
        }
    }
}

QLineEdit* StatisticsWindow::resultBox(int row, int column) const
{
    return Text[static_cast<std::size_t>(kRows[row].firstBox + column - 1)];
}

void StatisticsWindow::runStatistics()
{
    BusyPointer busy;
    QString data = Text1->toPlainText();
    data.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const StatisticsRun run = RunStatistics(data, Combo1->currentText().toInt(), ColumnSeparator, ResultDecimals);
    ColumnSeparator = run.separator;
    if (run.refusal.isEmpty()) {
        QString shown = run.text;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        RewriteUndoably(Text1, shown);
    }
    for (int k = 1; k <= 5; ++k) {
        for (int row = 0; row < StatisticRowCount; ++row) {
            QLineEdit* box = resultBox(row, k);
            const auto column = static_cast<std::size_t>(k - 1);
            box->setText(run.columns[column][static_cast<std::size_t>(row)]);
            // A statistic that could not be computed names the core's reason.
            box->setToolTip(run.problems[column][static_cast<std::size_t>(row)].trimmed());
            box->setCursorPosition(0); // the leading digits on show
        }
    }
    if (!run.refusal.isEmpty())
        ShowMessage(run.refusal);
    else if (!run.notice.isEmpty())
        ShowMessage(run.notice);
}

void StatisticsWindow::clearResults()
{
    for (int k = 1; k <= 5; ++k) {
        for (int row = 0; row < StatisticRowCount; ++row)
            resultBox(row, k)->setText(QStringLiteral(" "));
    }
}

} // namespace qy
