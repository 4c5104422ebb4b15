#include "coordwin/gridwindowstate.h"

#include "coordwin/coordtables.h"
#include "grid/text/gridrows.h"

namespace qy {
namespace {

std::optional<GridWindowState>& Kept()
{
    static std::optional<GridWindowState> state;
    return state;
}

} // namespace

const std::optional<GridWindowState>& LastGridWindowState()
{
    return Kept();
}

void KeepGridWindowState(GridWindowState state)
{
    Kept() = std::move(state);
}

void ForgetGridWindowState()
{
    Kept().reset();
}

QString ResultsOfAnotherModeMessage(bool leftGrid, int resultsMode, int newMode)
{
    const QStringList& items = ConversionModeItems();
    return (leftGrid ? QStringLiteral("左侧网格") : QStringLiteral("右侧网格"))
        + QStringLiteral("中的数据是按“%1”转换得到的成果，与现在选择的“%2”不符。")
              .arg(items.value(resultsMode), items.value(newMode))
        + QStringLiteral("\r\n\r\n") + QStringLiteral("请用现在的选择重新转换，或改回原来的选择。");
}

QString TypeBroughtMessage(bool leftGrid, ContentSource source, short form, const QString& option)
{
    const QString by = source == ContentSource::Undo   ? QStringLiteral("回退")
                       : source == ContentSource::File ? QStringLiteral("提取的文件")
                                                       : QStringLiteral("文本框中的数据");
    QString text = (leftGrid ? QStringLiteral("左侧网格") : QStringLiteral("右侧网格"))
        + QStringLiteral("的数据类型已随%1改为“%2”").arg(by, GridTypeNames().value(form));
    if (!option.isEmpty())
        text += QStringLiteral("，转换方式随之改为“%1”").arg(option);
    return text + QStringLiteral("。");
}

} // namespace qy
