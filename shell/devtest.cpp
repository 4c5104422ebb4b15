/*
 * Two developer test dialogs. The character-code window shows, for each typed character, its low
 * byte, its GBK code, its signed UTF-16 value, a comparison line of all three, and the text in
 * lower and upper case. The number window reruns its conversions on every edit of its input. Each
 * of its ten read-only boxes shows one calculation-core conversion or format of that text, or an
 * error text if the conversion throws. A left click on the character window's label, while its
 * input holds exactly the text CodeWord() returns, opens the number window modally. Both windows
 * get their frame flags from SetDevFlags.
 */
#include "shell/devtest.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/textnorm.h"
#include "platform/doubles.h"
#include "platform/format.h"
#include "platform/gbk.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"

namespace qy {

namespace {

void SetDevFlags(QDialog* w)
{
    // Only a title bar and a close button are asked for, plus the Windows fixed-size hint.
    w->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint);
}

// Pattern formatting with thousands separators: "," in the integer part of the
// pattern groups the integer digits by three. A text that is not a number comes
// back as it is, and is never grouped.
QString FormatGrouped(const CalcValue& value, const QString& pattern)
{
    // The pattern is formatted with its commas removed, and grouping is added to the result
    // afterwards, so FormatNumber never sees a ','.
    QString plain = pattern;
    plain.remove(QLatin1Char(','));
    QString t = FormatNumber(value, plain);
    // Grouping is applied only when the pattern had a comma and the result is a plain optional
    // minus, digits and optional fraction; exponent forms or other text come back unchanged.
    static const QRegularExpression formatted(QStringLiteral("^-?[0-9]+(\\.[0-9]*)?$"));
    if (!pattern.contains(QLatin1Char(',')) || !formatted.match(t).hasMatch())
        return t;
    // Starting after a leading minus keeps a comma from landing right after the sign.
    const int start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    int end = int(t.indexOf(QLatin1Char('.')));
    if (end < 0)
        end = int(t.size());
    // Inserting from the right keeps the earlier positions valid; for "-1234567.5", start is 1 and
    // end is 8, so i=5 gives "-1234,567.5", i=2 gives "-1,234,567.5", and i=-1 stops. "i > start"
    // stops "123" from getting a leading comma.
    for (int i = end - 3; i > start; i -= 3)
        t.insert(i, QLatin1Char(','));
    return t;
}

} // namespace

// A character that encodes to two or more GBK bytes returns its first two bytes, big-endian, as a
// signed 16-bit value, so a high byte of 0x80 or more gives a negative code: bytes 0xB0 0xA1 give
// 0xB0A1, which is -20319. A single byte comes back unsigned, and an empty encoding gives 0.
int CodePageCode(QChar c)
{
    const QByteArray b = EncodeGbk(QString(c));
    if (b.size() >= 2)
        return static_cast<qint16>((static_cast<unsigned char>(b[0]) << 8) | static_cast<unsigned char>(b[1]));
    return b.isEmpty() ? 0 : static_cast<unsigned char>(b[0]);
}

CharCodeTestWindow::CharCodeTestWindow(QWidget* parent) : QDialog(parent)
{
    SetDevFlags(this);
    setWindowTitle(QStringLiteral("FormTest"));
    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("输入字符"), this);
    Text1 = new QLineEdit(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Text1, 0, 1);
    // The boxes are filled in this order: low byte, code-page code, UTF-16 code, comparison, case.
    const QString labels[5] = {QStringLiteral("AscB 码"), QStringLiteral("Asc 码"), QStringLiteral("AscW 码"),
                               QStringLiteral("对 比 码"), QStringLiteral("转大小写")};
    for (int i = 0; i < 5; ++i) {
        Text[i] = new QPlainTextEdit(this);
        Text[i]->setReadOnly(true);
        Text[i]->setObjectName(QStringLiteral("Text%1").arg(i + 2));
        Text[i]->setFixedHeight(Text[i]->fontMetrics().lineSpacing() * 3 + 12);
        grid->addWidget(new QLabel(labels[i], this), i + 1, 0);
        grid->addWidget(Text[i], i + 1, 1);
    }
    Command1 = new QPushButton(QStringLiteral("将输入的文本 --- 转换为对应代码"), this);
    Command1->setAutoDefault(false);
    grid->addWidget(Command1, 6, 0, 1, 2);
    connect(Command1, &QPushButton::clicked, this, &CharCodeTestWindow::showCodes);
    // The filter lets a click on Label1 open the number window; see eventFilter.
    Label1->installEventFilter(this);
    setMinimumWidth(560);
}

bool CharCodeTestWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on Label1 counts. The number window runs modally and is destroyed
    // when exec returns. Returning true consumes the release.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && Text1->text() == CodeWord()) {
        NumberTestWindow w(this);
        w.exec();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CharCodeTestWindow::showCodes()
{
    ResetCalcState();
    SetOutputFormats();
    const QString input = Text1->text();
    QString bytes, codePage, utf16, compare;
    for (const QChar c : input) {
        // Only the low 8 bits are kept: U+4E2D gives 0x2D, which is 45.
        const int b = c.unicode() & 0xFF;
        const int cp = CodePageCode(c);
        // The cast makes code units of 0x8000 and above negative: U+8000 gives -32768, while
        // U+4E2D stays 20013.
        const int w = static_cast<qint16>(c.unicode());
        bytes += QString::number(b) + QStringLiteral("; ");
        codePage += QString::number(cp) + QStringLiteral("; ");
        utf16 += QString::number(w) + QStringLiteral("; ");
        // Unlike the other boxes, the comparison line ends each entry with a full-width semicolon.
        compare += QString::number(b) + QStringLiteral(" -- ") + QString::number(cp) + QStringLiteral(" -- ")
            + QString::number(w) + QStringLiteral("； ");
    }
    Text[0]->setPlainText(bytes);
    Text[1]->setPlainText(codePage);
    Text[2]->setPlainText(utf16);
    Text[3]->setPlainText(compare);
    Text[4]->setPlainText(input.toLower() + QStringLiteral("---") + input.toUpper());
}

NumberTestWindow::NumberTestWindow(QWidget* parent) : QDialog(parent)
{
    SetDevFlags(this);
    setWindowTitle(QStringLiteral("测试数字转换  ---- 漂亮的多功能按钮"));
    auto* grid = new QGridLayout(this);
    Text1 = new QLineEdit(QStringLiteral("0"), this);
    grid->addWidget(new QLabel(QStringLiteral("输 入"), this), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("此处输入数值 -。109EF"), this), 0, 2);

    const QString labels[10] = {QStringLiteral("G数转数"), QStringLiteral("Cdec(x)"), QStringLiteral("Val(x)"),
                                QStringLiteral("Cdbl(x)"), QStringLiteral("Format1"), QStringLiteral("Format2"),
                                QStringLiteral("Format3"), QStringLiteral("Abs(x)"), QStringLiteral("Int(S)"),
                                QStringLiteral("Fix(x)")};
    const QString remarks[10] = {QStringLiteral("Zov自定义的转换函数"), QString(), QString(), QString(),
                                 QStringLiteral("0.0000000000000000000000"),
                                 QStringLiteral("0.00000   总支持Decimal"),
                                 QStringLiteral("##,###0.0000###############"),
                                 QStringLiteral("输入Dec时才支持 Decimal"), QStringLiteral("输入Dec时才支持 Decimal"),
                                 QStringLiteral("输入Dec时才支持 Decimal")};
    for (int i = 0; i < 10; ++i) {
        // The boxes start at "0" and keep it until the first edit, because convert runs only on
        // textChanged.
        Text[i] = new QLineEdit(QStringLiteral("0"), this);
        Text[i]->setReadOnly(true);
        Text[i]->setObjectName(QStringLiteral("Text%1").arg(i + 2));
        Text[i]->setMinimumWidth(320);
        grid->addWidget(new QLabel(labels[i], this), i + 1, 0);
        grid->addWidget(Text[i], i + 1, 1);
        if (!remarks[i].isEmpty())
            grid->addWidget(new QLabel(remarks[i], this), i + 1, 2);
    }
    auto* warning = new QLabel(
        QStringLiteral("注意：只输入负号“-”、只输入小数点“.”，或输入负号后紧跟小数点“-.”，都会出错"), this);
    warning->setStyleSheet(QStringLiteral("color: red"));
    grid->addWidget(warning, 11, 0, 1, 3);

    // Sample buttons in different faces; they do nothing.
    const QColor faces[12] = {QColor(0, 255, 0),     QColor(0, 192, 192), QColor(255, 192, 192),
                              QColor(255, 192, 255), QColor(192, 255, 255), QColor(255, 255, 128),
                              QColor(224, 224, 224), QColor(128, 128, 255), QColor(255, 128, 0),
                              QColor(192, 192, 192), QColor(128, 255, 128), QColor(255, 255, 255)};
    auto* row = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        // There are twelve buttons in two rows of six (row i/6, column i%6), each with its own
        // face colour from faces.
        auto* b = new DcButton(QStringLiteral("按钮 %1").arg(i), this);
        b->setFaceColor(faces[i]);
        dcButton[i] = b;
        row->addWidget(dcButton[i], i / 6, i % 6);
    }
    grid->addLayout(row, 12, 0, 1, 3);

    connect(Text1, &QLineEdit::textChanged, this, &NumberTestWindow::convert);
}

void NumberTestWindow::convert()
{
    SetOutputFormats();
    const QString normalised = NormaliseNumberText(Text1->text());
    if (normalised != Text1->text() && !renormalising_) {
        // Runs this handler once more, on the normalised text (and only once, so a
        // normaliser that changes its own result cannot recurse).
        renormalising_ = true;
        // setText emits textChanged at once, so the nested call fills all the boxes before this
        // call returns without converting.
        Text1->setText(normalised);
        renormalising_ = false;
        return;
    }
    const QString t = Text1->text();
    // The error text is written first and is overwritten only if result() returns normally. Any
    // exception, of whatever type, leaves the error text showing.
    auto attempt = [&](int box, const QString& error, auto&& result) {
        Text[box]->setText(error);
        try {
            Text[box]->setText(result());
        } catch (...) {
        }
    };
    // Box 0 is set directly rather than through attempt, so it has no error text of its own.
    Text[0]->setText(ValueText(ToCalcNumber(CalcValue(t))));
    attempt(1, QStringLiteral("Error 333"), [&] { return Decimal::fromText(t).toText(); });
    attempt(2, QStringLiteral("Error 444"), [&] { return DoubleToText(LeadingNumber(t)); });
    attempt(3, QStringLiteral("Error 555"), [&] { return DoubleToText(StrictTextToDouble(t)); });
    attempt(4, QStringLiteral("Error 666"),
            [&] { return FormatGrouped(CalcValue(t), QStringLiteral("0.0000000000000000000000000000")); });
    attempt(5, QStringLiteral("Error 777"), [&] { return FormatGrouped(CalcValue(t), QStringLiteral("0.00000")); });
    // Only this pattern contains commas, so only box 6 gets thousands separators.
    attempt(6, QStringLiteral("Error 888"),
            [&] { return FormatGrouped(CalcValue(t), QStringLiteral("##,###0.0000###############")); });
    attempt(7, QStringLiteral("Error 999"), [&] {
        const CalcValue v = ToCalcNumber(CalcValue(t));
        // Decimal values use Decimal's own abs, floor and truncate; other values go through double
        // and cmath.
        return v.isDecimal() ? v.decimal().abs().toText() : DoubleToText(std::fabs(v.toDouble()));
    });
    attempt(8, QStringLiteral("Error 1010"), [&] {
        const CalcValue v = ToCalcNumber(CalcValue(t));
        // floor rounds toward minus infinity: -2.5 gives -3 here, but -2 in the truncation box
        // below.
        return v.isDecimal() ? v.decimal().floored().toText() : DoubleToText(std::floor(v.toDouble()));
    });
    attempt(9, QStringLiteral("Error 1111"), [&] {
        const CalcValue v = ToCalcNumber(CalcValue(t));
        // Truncation drops the fraction toward zero, so 2.7 gives 2 and -2.7 gives -2.
        return v.isDecimal() ? v.decimal().truncated().toText() : DoubleToText(std::trunc(v.toDouble()));
    });
}

} // namespace qy
