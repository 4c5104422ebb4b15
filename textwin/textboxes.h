#pragma once
// What the conversions of the text-box coordinate window read and write: its
// two text boxes (input on the left, results on the right) and the settings of
// its controls at the moment of the conversion.
#include <QString>

namespace qy {

// The texts of the two boxes, lines ending in CR LF.
struct TextBoxes {
    QString input;  // Text1
    QString output; // Text2
};

struct TextBoxOptions {
    QString separator = QStringLiteral(",");    // the separator choice, as listed ("TAB" for TAB)
    QString typeCode = QStringLiteral("BJ");     // coordinate type code for SetEllipsoid
    QString typeName = QStringLiteral("北京54"); // its name in the type list
    double leftMeridian = 117;                   // decimal degrees
    double rightMeridian = 117;
    QString leftOrder = QStringLiteral("YXH");   // order of the coordinates in the input text
    QString rightOrder = QStringLiteral("YXH");  // order in the result rows
    bool numbered = true;                        // result rows begin with the point ID
    // Number patterns of grid X, grid Y and heights in result rows.
    QString xFormat = QStringLiteral("0000000.000");
    QString yFormat = QStringLiteral("00000000.000");
    QString hFormat = QStringLiteral("###0.000");
};

// The result block of a text with no rows.
inline const QString NoDataBlock = QStringLiteral("没发现有效数据！\r\n\r\n");

} // namespace qy
