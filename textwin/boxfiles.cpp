#include "textwin/boxfiles.h"

#include <QFileInfo>

#include "platform/gbk.h"
#include "platform/text.h"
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

bool WriteBoxFile(const QString& path, const QString& text)
{
    return WriteGbkFile(path, text + QStringLiteral("\r\n"));
}

std::optional<QString> ReadBoxFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    const std::optional<QString> content = info.isFile() ? ReadGbkFile(path) : std::nullopt;
    if (!content)
        return std::nullopt;
    return LinesEndingCrLf(*content);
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
