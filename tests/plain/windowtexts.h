#pragma once
// Texts the tool windows show for fixed inputs, taken from the windows: the
// window tests check the windows against them, and the plain program
// (tests/plain) checks that the routines alone give them too.
#include <QString>

namespace qy::windowtexts {

// The statistics window: the data box before and after 统计 (one leading text
// column, separator ","), and the result boxes, column by column, top to bottom.
inline const QString StatisticsInput = QStringLiteral("例1 , 2 , 3.468 , 4 , 51.987\r\n"
                                                      "例2 , 2 , 6.324 , 5 , 63.985\r\n"
                                                      "例3 , 2 , 3.236 , 6 , 45.78\r\n"
                                                      "例4 , 2 , -.235 , 7 , 98.72\r\n");
inline const QString StatisticsText = QStringLiteral("例1  , 2 ,  3.468 , 4 , 51.987 ,  \r\n"
                                                     "例2  , 2 ,  6.324 , 5 , 63.985 ,  \r\n"
                                                     "例3  , 2 ,  3.236 , 6 ,  45.78 ,  \r\n"
                                                     "例4  , 2 , -0.235 , 7 ,  98.72 ,  \r\n");
inline const QString StatisticsBoxes[5][11] = {
    {"4", "2", "2", "2", "8", "0", "0", "0", "0", "0", "0"},
    {"4", "-0.235", "6.324", "3.19825", "12.793", "7.210569583333333", "2.685250376283994", "0.839599898783395", "5.4079271875", "2.325495041383662", "0.727114841361264"},
    {"4", "4", "7", "5.5", "22", "1.666666666666667", "1.290994448735806", "0.23472626340651", "1.25", "1.118033988749895", "0.203278907045435"},
    {"4", "45.78", "98.72", "65.118", "260.472", "558.919832666666667", "23.64148541582501", "0.363056073832504", "419.1898745", "20.474126953303772", "0.314415782937187"},
    {" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", " "},
};

// The attitude window: the grid's points and the report for the first point.
inline const QString AttitudeInput = QStringLiteral("*ID ,      X ,           Y ,     H , LX=0\r\n"
                                                    "D01 , 4395879.562, 40400348.322, 23.441\r\n"
                                                    "D02 , 4394571.954, 40398379.291, 17.838\r\n"
                                                    "D03 , 4394936.422, 40397510.355, 19.851\r\n");
inline const QString AttitudeReport = QStringLiteral("   用序号为  D01  D02  D03  的三点确定面体 。\r\n"
                                                     "\r\n"
                                                     "面体方程式为 a*X + b*Y + c*H + d = 0 。\r\n"
                                                     "   四个参数分别为: \r\n"
                                                     "    a = -.00476423754363\r\n"
                                                     "    b =  .00031830637809\r\n"
                                                     "    c =  1\r\n"
                                                     "    d =  8059.88489860597123\r\n"
                                                     "\r\n"
                                                     "面体产状为倾斜状态 --- ////////。\r\n"
                                                     "    走向为  86.103957 度\r\n"
                                                     "    倾向为  176.103957 度\r\n"
                                                     "    倾角为  .162488 度。\r\n"
                                                     "\r\n"
                                                     "三点间距离顺次分别为：\r\n"
                                                     "     2363.67366    942.27955    2990.58232   \r\n"
                                                     "    成果的可信度为：  10.545468  ( 区间 0 - 100 )。\r\n"
                                                     "\r\n"
                                                     "备注：角度为 90.59 59 99格式，走向取 0-180 。\r\n"
                                                     "    可信度接近 0 表示---三点近似为一条直线。\r\n"
                                                     "    可信度接近 100 表示---三点近似成正三角形。");

// The bearings and area window: the grid's corners and the table from the base point 0, 0, 0.
inline const QString BearingInput = QStringLiteral("*ID ,                Y ,           X ,     H , LX=0\r\n"
                                                   "D01 , 00564644.780 , 4391780.085 , 23.441\r\n"
                                                   "D02 , 00569036.220 , 4391842.427 , 19.838\r\n"
                                                   "D03 , 00569084.252 , 4387099.482 , 23.851\r\n");
inline const QString BearingTable = QStringLiteral("序号   平距(米)    水平角(度)    斜距(米)    仰俯角(度) \r\n"
                                                   "D01 , 4427929.092 , 7.1934479 , 4427929.092 , .0001092\r\n"
                                                   "D02 , 4428553.051 , 7.2256975 , 4428553.051 , .0000924\r\n"
                                                   "D03 , 4423855.643 , 7.2327612 , 4423855.643 , .0001112\r\n");

// The text-box coordinate window: latitude and longitude (北京54, 117°) to grid
// coordinates: the input box, then the input box and the new result block.
inline const QString TextBoxInput = QStringLiteral("序号 , Y经度 , X纬度 , 高程\r\n"
                                                   "D01 , 117°45′14.1234″, 39°39′26.0000″ , 23.441\r\n"
                                                   "D02 , 117°48′18.3456″, 39°39′26.7863″ , 19.838\r\n"
                                                   "D03 , 117.481856780, 39.365300000 , 23.851\r\n");
inline const QString TextBoxListing = QStringLiteral("┈┈ 经纬度 北京54 坐标系 ┈┈YXH ┈┈\r\n"
                                                     " D01, 117°45′14.12340″, 39°39′26.00000″, 23.441\r\n"
                                                     " D02, 117°48′18.34560″, 39°39′26.78630″, 19.838\r\n"
                                                     " D03, 117°48′18.56780″, 39°36′53.00000″, 23.851\r\n");
inline const QString TextBoxResult = QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 117°00′00.00000″ \r\n"
                                                    "D01 , 00564702.598 , 4391819.315 , 23.441\r\n"
                                                    "D02 , 00569094.147 , 4391881.701 , 19.838\r\n"
                                                    "D03 , 00569141.966 , 4387138.653 , 23.851\r\n"
                                                    "\r\n");

} // namespace qy::windowtexts
