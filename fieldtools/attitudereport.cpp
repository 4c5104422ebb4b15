#include "fieldtools/attitudereport.h"

#include <exception>

#include "core/engine.h"
#include "core/numbertext.h"
#include "fieldtools/plane.h"
#include "platform/host.h"

namespace qy {

QString AttitudeReport(const FieldPoints& points, int first)
{
    static const QString crlf = QStringLiteral("\r\n");
    static const QString failed = crlf + QStringLiteral("提供的坐标数据存在错误，请仔细修改后再计算。");
    ResetCalcState();
    QString header;
    const int n = points.count();
    if (n < 3) {
        ShowMessage(QStringLiteral("点数少于3个，无法完成面体产状计算。"));
        return failed;
    }
    try {
        // 0-based indices of the three points, wrapping round past the last.
        const int k = first < 0 || first >= n ? 0 : first;
        const size_t i1 = size_t(k), i2 = size_t((k + 1) % n), i3 = size_t((k + 2) % n);
        header = QStringLiteral("   用序号为  ") + points.ids[i1] + QStringLiteral("  ") + points.ids[i2]
                 + QStringLiteral("  ") + points.ids[i3] + QStringLiteral("  的三点确定面体 。") + crlf + crlf
                 + QStringLiteral("面体方程式为 a*X + b*Y + c*H + d = 0 。") + crlf
                 + QStringLiteral("   四个参数分别为: ") + crlf;
        if (!PlaneFromThreePoints(points.x[i1], points.y[i1], points.h[i1], points.x[i2], points.y[i2],
                                  points.h[i2], points.x[i3], points.y[i3], points.h[i3]))
            return header + failed;

        QString report = header;
        report += QStringLiteral("    a = ") + SignColumnText(PlaneA) + crlf;
        report += QStringLiteral("    b = ") + SignColumnText(PlaneB) + crlf;
        report += QStringLiteral("    c = ") + SignColumnText(PlaneC) + crlf;
        report += QStringLiteral("    d = ") + SignColumnText(PlaneD) + crlf + crlf;
        if (PlaneA == CalcValue() && PlaneB == CalcValue()) {
            report += QStringLiteral("面体产状为水平 --- 走向0度、倾向0度、倾角0度。");
        } else {
            const CalcValue ninety(std::int32_t(90));
            if (PlaneDip == ninety)
                report += QStringLiteral("面体产状为垂直 --- 倾角为90度。");
            else if (PlaneDip != CalcValue())
                report += QStringLiteral("面体产状为倾斜状态 --- ////////。");
            else
                report += QStringLiteral("面体产状:");
            report += crlf + QStringLiteral("    走向为 ") + SignColumnText(PlaneStrike) + QStringLiteral(" 度") + crlf;
            report += QStringLiteral("    倾向为 ") + SignColumnText(PlaneDipDirection) + QStringLiteral(" 度") + crlf;
            report += QStringLiteral("    倾角为 ") + SignColumnText(PlaneDip) + QStringLiteral(" 度。");
        }
        report += crlf + crlf + QStringLiteral("三点间距离顺次分别为：") + crlf + QStringLiteral("    ");
        for (const CalcValue& side : PlaneSides)
            report += SignColumnText(side) + QStringLiteral("   ");
        report += crlf;
        report += QStringLiteral("    成果的可信度为： ") + SignColumnText(PlaneShapePercent)
                  + QStringLiteral("  ( 区间 0 - 100 )。") + crlf + crlf;
        report += QStringLiteral("备注：角度为 90.59 59 99格式，走向取 0-180 。") + crlf
                  + QStringLiteral("    可信度接近 0 表示---三点近似为一条直线。") + crlf
                  + QStringLiteral("    可信度接近 100 表示---三点近似成正三角形。");
        return report;
    } catch (const std::exception&) {
        return header + failed;
    }
}

} // namespace qy
