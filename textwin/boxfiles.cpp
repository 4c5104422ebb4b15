#include "textwin/boxfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/text.h"
#include "textwin/textpoints.h"
#include "textwin/textrows.h"

namespace qy {

QString TextFileName(const QString& chosen)
{
    const QString name = TrimBlanks(chosen);
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QStringLiteral(".txt");
}

QString OpenedFileName(const QString& chosen)
{
    const QString name = TrimBlanks(chosen);
    const QString withExtension = name + QStringLiteral(".txt");
    if (!name.isEmpty() && !QFileInfo::exists(name) && QFileInfo(name).suffix().isEmpty()
        && QFileInfo::exists(withExtension))
        return withExtension;
    return name;
}

FileWriteOutcome WriteBoxFile(const QString& path, const QString& text)
{
    return WriteTextFile(path, text + QStringLiteral("\r\n"));
}

std::optional<QString> ReadBoxFile(const QString& path, QString* refusal)
{
    if (refusal)
        refusal->clear();
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return std::nullopt;
    const auto refuse = [&](const QString& why) -> std::optional<QString> {
        if (refusal)
            *refusal = QStringLiteral("文本文件 [ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] ") + why;
        return std::nullopt;
    };
    const auto tooLarge = [&] {
        return refuse(QStringLiteral("大于 1 MB（%1 字节）：坐标数据最多 %2 行，远没有这么大。")
                          .arg(MaxBoxFileBytes)
                          .arg(TextRowLimit));
    };
    // Measured before anything is read: a file far beyond any point list is
    // never loaded.
    if (info.size() > MaxBoxFileBytes)
        return tooLarge();
    RemoveLeftoverPartFiles(info.absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.read(MaxBoxFileBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.size() > MaxBoxFileBytes) // it grew since it was measured
        return tooLarge();
    DecodedText decoded = DecodeTextBytes(bytes);
    if (!decoded.text)
        return refuse(decoded.refusal);
    AskEncodingWhenUnsure(path, decoded);
    return LinesEndingCrLf(*decoded.text);
}

void CommasToTab(TextBoxes& boxes)
{
    boxes.output.replace(u',', u'\t');
    boxes.input.replace(u',', u'\t');
    boxes.output = QStringLiteral("---- 将文本中的逗号全部转换为TAB制表符后，\r\n"
                                  "---- 可复制到 Excel 软件的网格中进行编辑处理。\r\n\r\n")
        + boxes.output;
}

std::optional<QString> RestoredInput(const QString& savedInput)
{
    if (!IsPresentText(savedInput))
        return std::nullopt;
    return savedInput;
}

} // namespace qy
