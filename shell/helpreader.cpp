#include "shell/helpreader.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/database.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "shell/settings.h"

namespace qy {

QString HelpReaderDocument;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kGeneralHelp = QStringLiteral("HelpFomk.RTF");
constexpr qreal kErrorPointSize = 19;

// A label that opens an address when clicked.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setCursor(Qt::PointingHandCursor); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            OpenWithShell(HomePageUrl);
    }
};

QFont TitleFont()
{
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(18);
    f.setBold(true);
    return f;
}

void SetReaderFlags(QDialog* w)
{
    w->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint);
}

// The design: buttons in a row at the top, the text box at (0, 600) twips filling
// the window below them (15255 x 9495 twips).
RichTextBox* MakeTextBox(QDialog* w)
{
    auto* box = new RichTextBox(w);
    box->setReadOnly(true);
    box->setGeometry(0, TwipsToPixels(600), TwipsToPixels(15255), TwipsToPixels(9495));
    w->setFixedSize(TwipsToPixels(15255), TwipsToPixels(600 + 9495));
    return box;
}

// The error text in the box: its CR LF line ends as the box's paragraphs.
void ShowErrorText(RichTextBox* box, const QString& text, qreal pointSize = 0)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (pointSize > 0)
        box->setPlainTextSized(t, pointSize);
    else
        box->setPlainText(t);
}

// Reads a document when it is there; false when it is missing or unreadable.
bool LoadDocument(RichTextBox* box, const QString& path)
{
    return QFileInfo::exists(path) && box->loadFile(path);
}

} // namespace

QString HelpErrorText(const QString& folder, const QString& fileName)
{
    return kCrLf + QStringLiteral("    ------ 帮 助 文 件 出 错 了 ！------") + kCrLf + kCrLf
        + QStringLiteral("无法打开所需的帮助文件，重新安装此软件能解决此问题。") + kCrLf
        + QStringLiteral("帮助文件名：") + folder + fileName + kCrLf + kCrLf
        + QStringLiteral("请注意：重新安装软件，将覆盖现有数据库，用户自己录入的数据将丢失。") + kCrLf
        + QStringLiteral("建议您：先备份自己的数据库文件，再安装软件，之后覆盖此数据库文件。") + kCrLf
        + QStringLiteral("数据文件：") + DbFileFromConnection(MenuDbConnection)
        // The conversion data (work areas) lives in QyZhDate.db.
        + QStringLiteral(" 和 QyZhDate.db 。") + kCrLf;
}

QString HelpFolder()
{
    QString folder = AppPath;
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder;
}

const QStringList& HelpReaderWindow::TopicFiles()
{
    static const QStringList files{QStringLiteral("ReadQorv01.RTF"), QStringLiteral("ReadQorv02.RTF"),
                                   QStringLiteral("ReadQorv03.RTF"), QStringLiteral("ReadQorv04.RTF"),
                                   QStringLiteral("ReadQorv05.RTF")};
    return files;
}

HelpReaderWindow::HelpReaderWindow(QWidget* parent) : QDialog(parent)
{
    SetReaderFlags(this);
    setWindowTitle(QStringLiteral(
        "Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、手持GPS设置、进制变换、数理统计等万用工具"));
    RichTextBox1 = MakeTextBox(this);

    LabelName = new LinkLabel(QStringLiteral(" 帮 助 文 档"), this);
    LabelName->setFont(TitleFont());
    LabelName->setGeometry(4, 4, 200, TwipsToPixels(600) - 8);

    const QString captions[5] = {QStringLiteral("综合计算"), QStringLiteral("坐标转换"), QStringLiteral("坐标知识"),
                                 QStringLiteral("坐标换带"), QStringLiteral("手持GPS")};
    for (int i = 0; i < 5; ++i) {
        auto* b = new DcButton(captions[i], this);
        b->setToolTip(QStringLiteral("帮 助 文 档"));
        b->setGeometry(220 + i * 110, 6, 104, TwipsToPixels(600) - 12);
        connect(b, &QPushButton::clicked, this, [this, i] { showTopic(i + 1); });
        ButtonHelp[i] = b;
    }
    dcButton9 = new DcButton(QStringLiteral("退  出"), this);
    dcButton9->setGeometry(width() - 110, 6, 100, TwipsToPixels(600) - 12);
    connect(dcButton9, &QPushButton::clicked, this, &QDialog::accept);

    // Loading.
    folder_ = HelpFolder();
    if (HelpReaderDocument.isEmpty())
        HelpReaderDocument = TopicFiles().first();
    errorText_ = HelpErrorText(folder_, HelpReaderDocument);
    const QString path = folder_ + HelpReaderDocument;
    if (QFileInfo::exists(path))
        RichTextBox1->loadFile(path);
    else
        ShowErrorText(RichTextBox1, errorText_);
}

void HelpReaderWindow::showTopic(int i)
{
    if (i < 1 || i > TopicFiles().size())
        return;
    const QString file = TopicFiles().at(i - 1);
    if (!LoadDocument(RichTextBox1, folder_ + file))
        ShowErrorText(RichTextBox1, HelpErrorText(folder_, file), kErrorPointSize);
}

ModuleHelpWindow::ModuleHelpWindow(QWidget* parent) : QDialog(parent)
{
    SetReaderFlags(this);
    setWindowTitle(ModuleTitle);
    RichTextBox1 = MakeTextBox(this);

    LabelName = new QLabel(QStringLiteral(" ") + ModuleTitle + QStringLiteral(" 帮助文档"), this);
    LabelName->setFont(TitleFont());
    LabelName->setGeometry(4, 4, 560, TwipsToPixels(600) - 8);

    dcButton1 = new DcButton(QStringLiteral("当前专业"), this);
    dcButton2 = new DcButton(QStringLiteral("总体说明"), this);
    dcButton4 = new DcButton(QStringLiteral("关  闭"), this);
    dcButton1->setGeometry(width() - 340, 6, 104, TwipsToPixels(600) - 12);
    dcButton2->setGeometry(width() - 230, 6, 104, TwipsToPixels(600) - 12);
    dcButton4->setGeometry(width() - 120, 6, 104, TwipsToPixels(600) - 12);
    connect(dcButton1, &QPushButton::clicked, this, &ModuleHelpWindow::showModuleHelp);
    connect(dcButton2, &QPushButton::clicked, this, &ModuleHelpWindow::showGeneralHelp);
    connect(dcButton4, &QPushButton::clicked, this, &QDialog::accept);

    // Loading.
    folder_ = HelpFolder();
    if (ModuleHelpFile.isEmpty())
        ModuleHelpFile = kGeneralHelp;
    errorText_ = HelpErrorText(folder_, ModuleHelpFile);
    // The name comes from the menu database: only a file of the program's folder is read.
    const QString path = folder_ + ModuleHelpFile;
    if (IsBareDataFileName(ModuleHelpFile) && QFileInfo::exists(path))
        RichTextBox1->loadFile(path);
    else
        ShowErrorText(RichTextBox1, errorText_);
}

void ModuleHelpWindow::showModuleHelp()
{
    if (!IsBareDataFileName(ModuleHelpFile) || !LoadDocument(RichTextBox1, folder_ + ModuleHelpFile))
        ShowErrorText(RichTextBox1, errorText_, kErrorPointSize);
}

void ModuleHelpWindow::showGeneralHelp()
{
    LoadDocument(RichTextBox1, folder_ + kGeneralHelp); // on failure the box stays as it was
}

} // namespace qy
