#include "textwin/ui/boxactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/fonts.h"
#include "shell/settings.h"
#include "textwin/boxfiles.h"

namespace qy {

void InsertSymbol(QPlainTextEdit* box, const QString& sign)
{
    box->setFocus();
    box->insertPlainText(sign);
    box->setFocus();
}

QString SymbolOfKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5: return QStringLiteral("°");
    case Qt::Key_F6: return QStringLiteral("′");
    case Qt::Key_F7: return QStringLiteral("″");
    default: return {};
    }
}

void RestoreInput(QPlainTextEdit* input, const QString& savedInput)
{
    input->setFocus();
    if (const std::optional<QString> text = RestoredInput(savedInput))
        SetCrLfText(input, *text);
}

void CommasToTabInBoxes(QPlainTextEdit* input, QPlainTextEdit* output, QComboBox* separators)
{
    TextBoxes boxes{CrLfText(input), CrLfText(output)};
    CommasToTab(boxes);
    SetListText(separators, QStringLiteral("TAB"));
    SetCrLfText(input, boxes.input);
    SetCrLfText(output, boxes.output);
}

void ExtractInto(QPlainTextEdit* input)
{
    if (const std::optional<QString> text = ExtractTextFile())
        SetCrLfText(input, *text);
}

void ShowSymbolsWithInput(QPlainTextEdit* input, QPlainTextEdit* output, std::initializer_list<QWidget*> symbols)
{
    const QList<QWidget*> buttons(symbols);
    const auto show = [buttons](bool shown) {
        for (QWidget* b : buttons)
            b->setVisible(shown);
    };
    OnFocusMoves(input, [show] { show(true); }, {});
    OnFocusMoves(output, [show] { show(false); }, {});
}

void TakeOutputFormats(TextBoxOptions& options)
{
    options.xFormat = XFormat;
    options.yFormat = YFormat;
    options.hFormat = HFormat;
}

void SaveTextAsFile(const QString& text, const QString& failure)
{
    const QString name = TextFileName(
        Host().saveFileName(QStringLiteral("将坐标数据存储为---文本文件"), TextFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(name)
        && ShowMessage(QStringLiteral("该文本文件已经存在！是否覆盖此文件？"), QStringLiteral("是否覆盖？"),
                       MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    const FileWriteOutcome saved = WriteBoxFile(name, text);
    if (!saved)
        ShowMessage(failure + QStringLiteral("\r\n") + FileWriteFailureMessage(name, saved), QStringLiteral("存储异常"));
    else if (const QString note = Utf8SaveNote(name, saved); !note.isEmpty())
        ShowMessage(note, QStringLiteral("存储"), MessageButtons::Ok, MessageIcon::Information);
}

std::optional<QString> ExtractTextFile()
{
    const QString name = OpenedFileName(
        Host().openFileName(QStringLiteral("提取文本文件中的坐标数据"), TextFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return std::nullopt;
    QString refusal;
    std::optional<QString> text = ReadBoxFile(name, &refusal);
    if (!text)
        ShowMessage(refusal.isEmpty() ? QStringLiteral("提取文本文件时出现异常！")
                                      : refusal + QStringLiteral("\r\n没有提取此文件，文本框保持原样。"),
                    QStringLiteral("提取异常"));
    return text;
}

QString BoxFileOrDefault(const QString& path, const QString& defaultText)
{
    if (!QFileInfo::exists(path))
        return defaultText;
    QString refusal;
    const std::optional<QString> text = ReadBoxFile(path, &refusal);
    if (text)
        return *text;
    ShowMessage((refusal.isEmpty() ? QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path)
                                         + QStringLiteral(" ] 无法读取。")
                                   : refusal)
                + QStringLiteral("\r\n没有读入此文件，文本框显示默认内容。"));
    return defaultText;
}

void SetUpCoordinateBox(QPlainTextEdit* box, double points)
{
    box->setFont(FixedPitchFont(points));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QCheckBox* AddCheck(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    PlaceTwips(c, left, top, width, 330);
    return c;
}

DcButton* AddButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                    const QString& tip, int height)
{
    auto* b = new DcButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setTwipGeometry(left, top, width, height);
    return b;
}

} // namespace qy
