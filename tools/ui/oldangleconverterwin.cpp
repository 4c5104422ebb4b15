/*
 * Builds a fixed-size dialog with one input box, a read-only result box and six buttons that
 * convert between radians, decimal degrees and packed degree numbers. Each button passes its
 * number and the input text to ConvertOldAngle. Two clickable note labels convert between symbol
 * text and packed number instead. All of these end in showConversion, which updates the heading,
 * both boxes and any refusal message. A key typed in the input puts the default heading back.
 */
#include "tools/ui/oldangleconverterwin.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/cascade.h"
#include "platform/ui/clicklabel.h"
#include "platform/host.h"
#include "platform/ui/dcbutton.h"
#include "shell/settings.h"
#include "shell/toolsupport.h"
#include "tools/oldangleconvert.h"

namespace qy {

namespace {

const QString kInputHeading = QStringLiteral("原始角度数");

// Captions by button number: slot 0 is empty so that kButtons[i], Command[i] and the number passed
// to convert line up for i = 1 to 6.
const char16_t* const kButtons[] = {nullptr,
                                    u"弧度 ==> 度分秒",
                                    u"弧度 ==> 百分度",
                                    u"百分度 ==> 度分秒",
                                    u"百分度 ==> 弧  度",
                                    u"度分秒 ==> 弧  度",
                                    u"度分秒 ==> 百分度"};

} // namespace

OldAngleConverterWindow::OldAngleConverterWindow(QWidget* parent) : QDialog(parent)
{
    auto* grid = BeginToolWindow(this, QStringLiteral("角度变换 "), QStringLiteral("角度变换(旧)"));
    SetHelpContext(this, 48);

    Label1 = new QLabel(kInputHeading, this);
    Text1 = new QLineEdit(this);
    Text1->installEventFilter(this);
    auto* label2 = new QLabel(QStringLiteral("转换结果"), this);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    grid->addWidget(Label1, 1, 0, 1, 2);
    grid->addWidget(label2, 1, 2, 1, 2);
    grid->addWidget(Text1, 2, 0, 1, 2);
    grid->addWidget(Text2, 2, 2, 1, 2);

    for (int i = 1; i <= 6; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(kButtons[i]), this);
        b->setAutoDefault(false);
        b->setMinimumHeight(TwipsToPixels(500));
        Command[static_cast<std::size_t>(i)] = b;
        // Buttons fill two columns, each two grid columns wide, starting at row 3: button 1 goes
        // to row 3, column 0, button 2 to row 3, column 2, and button 6 to row 5, column 2.
        grid->addWidget(b, 3 + (i - 1) / 2, ((i - 1) % 2) * 2, 1, 2);
        connect(b, &QPushButton::clicked, this, [this, i] { convert(i); });
    }

    auto* labComLeft = new QLabel(QStringLiteral("为了统一表现形式：117.4515857 代表 117°45′15.857″"), this);
    labComLeft->setToolTip(QStringLiteral("公里网：六度带、三度带、一点五度带 的<带号前缀>。"));
    grid->addWidget(labComLeft, 6, 0, 1, 4);
    Label4 = new ClickLabel(this);
    Label4->setText(QStringLiteral("弧度制：用圆周率3。1415926...代表180度（平角）。1.57079632679 接近直角。"));
    Label5 = new ClickLabel(this);
    Label5->setText(QStringLiteral("百分度制：用360度代表一周，再把一度按100进制表示。89.99999999999 接近直角。"));
    auto* label6 = new QLabel(QStringLiteral("度分秒制：用360度代表一周，再把分秒按60进制表示。89.59599999999 接近直角。"), this);
    grid->addWidget(Label4, 7, 0, 1, 4);
    grid->addWidget(Label5, 8, 0, 1, 4);
    grid->addWidget(label6, 9, 0, 1, 4);
    grid->addWidget(new QLabel(this), 10, 0, 1, 4); // Label7, empty

    // The labels' clicks convert the input the same way the buttons do, by building a conversion
    // and handing it to showConversion.
    Label4->onClick = [this] { showConversion(OldSymbolTextToPacked(Text1->text())); };
    Label5->onClick = [this] { showConversion(OldPackedToSymbolText(Text1->text())); };

    SetOutputFormats();
    setFixedSize(sizeHint());
}

void OldAngleConverterWindow::convert(int button)
{
    showConversion(ConvertOldAngle(button, Text1->text()));
}

void OldAngleConverterWindow::showConversion(const OldAngleConversion& c)
{
    // A refused input stays as typed, and no result is shown.
    if (!c.caption.isEmpty())
        Label1->setText(c.caption);
    // The input box is rewritten from the conversion too, so the conversion decides what the input
    // shows after a click.
    SetBoxText(Text1, c.input);
    SetBoxText(Text2, c.result);
    // A non-empty refusal is shown as a message after both boxes have been written.
    if (!c.refusal.isEmpty())
        ShowMessage(c.refusal);
}

bool OldAngleConverterWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Any key in the input puts its heading back.
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        Label1->setText(kInputHeading);
    return QDialog::eventFilter(watched, event);
}

} // namespace qy
