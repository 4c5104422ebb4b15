// The text-box coordinate window's datum-pair pages: their work areas and
// the conversions through them.
#include <QComboBox>

#include "platform/host.h"
#include "textwin/ui/formzb.h"

namespace qy {

void FormZB::LoadPageAreas(int)
{
}

void FormZB::AreaList_Click(int)
{
}

void FormZB::ForgetAreaCentre()
{
}

void FormZB::ConvertPair(int, bool)
{
    ShowMessage(QStringLiteral("没有载入本页的工作区转换参数，无法转换！"), QStringLiteral("请选择工作区："));
}

} // namespace qy
