// The texts of the number base calculator: the notes of the bases and of the
// logical operations, and the captions of the operations.
#include <QStringList>

#include "tools/basecalc.h"

namespace qy {

namespace {

// The lines of a logical operation's note, before the two common lines.
QStringList LogicalNoteLines(BaseOperation operation)
{
    switch (operation) {
    case BaseOperation::And:
        return {QStringLiteral("逻辑运算--[与 And]：当两个数位都为[真]才输出[真]，有一个为[假]就输出[假]。"),
                QStringLiteral("   例如：0  1 ==> 0      1  0 ==> 0      0  0 ==> 0 "),
                QStringLiteral("   例如：1  1 ==> 1      （0代表假，1代表真）。")};
    case BaseOperation::Or:
        return {QStringLiteral("逻辑运算--[或  Or]：当两个数位都为[假]才输出[假]，有一个为[真]就输出[真]。"),
                QStringLiteral("   例如：0  1 ==> 1      1  0 ==> 1      1  1 ==> 1 "),
                QStringLiteral("   例如：0  0 ==> 0      （0代表假，1代表真）。")};
    case BaseOperation::Not:
        return {QStringLiteral("逻辑运算--[非 Not]：数位为[真]就输出[假]，当数位为[假]就输出[真]。"),
                QStringLiteral("例如： 1 <==> 0 （0代表假，1代表真），最前符号位 - <==> 正 。")};
    case BaseOperation::Xor:
        return {QStringLiteral("逻辑运算--[异或 Xor]：两个数位相同就输出[假]，都不同时才输出[真]。"),
                QStringLiteral("   例如：0  1 ==> 1      1  0 ==> 1    "),
                QStringLiteral("   例如：1  1 ==> 0      0  0 ==> 0    （0代表假，1代表真）。")};
    case BaseOperation::AndNot:
        return {QStringLiteral("逻辑--[与非 AndNot]：两数位中有一个为[假]就输出[真]，都[真]时才输出[假]。"),
                QStringLiteral("   例如：0  1 ==> 1      1  0 ==> 1     0  0 ==> 1 "),
                QStringLiteral("   例如：1  1 ==> 0      （0代表假，1代表真）。")};
    case BaseOperation::OrNot:
        return {QStringLiteral("逻辑--[或非 OrNot]：两数位有一个为[真]就输出[假]，都[假]时才输出[真]。"),
                QStringLiteral("   例如：0  1 ==> 0      1  0 ==> 0     1  1 ==> 0 "),
                QStringLiteral("   例如：0  0 ==> 1      （0代表假，1代表真）。")};
    default:
        return {};
    }
}
} // namespace

QString BaseNote(int base)
{
    switch (base) {
    case 2:
        return QStringLiteral("   [二进制]--太简单了，会数 0 和 1 就可以了！一个数由太多0和1组成会让你数的头晕， 逻辑运算时有点麻烦！");
    case 8:
        return QStringLiteral("   [八进制]--比较简单，会数 0 - 7 就可以了！书写比较简单、也容易记忆，进行二进制换算比较容易！");
    case 10:
        return QStringLiteral("   [十进制]--太简单了，从婴儿一直学习到现在，有十个手指就够了！但不是科学的记数法，而且和其它进制换算有点麻烦！");
    default:
        return QStringLiteral("   [十六进制]--有点复杂了，把两只手和两只脚用上后有点富余！不过进行二进制换算比较简单！你想学电脑的话，必须好好学习、天天向上。");
    }
}


QString LogicalOperationNote(BaseOperation operation)
{
    QStringList lines = LogicalNoteLines(operation);
    if (lines.isEmpty())
        return QString();
    lines << QStringLiteral("原始数据最好采用正整数，否则虽有实际意义，但可能不是你想得到的结果。")
          << QStringLiteral("其它进制的逻辑计算都化为二进制，进行逻辑运算得到结果后，再转回原进制。");
    return lines.join(QStringLiteral("\r\n"));
}

QString BaseOperationCaption(BaseOperation operation)
{
    switch (operation) {
    case BaseOperation::Add:
        return QStringLiteral("加法 +");
    case BaseOperation::Subtract:
        return QStringLiteral("减法 -");
    case BaseOperation::Multiply:
        return QStringLiteral("乘法 *");
    case BaseOperation::Divide:
        return QStringLiteral("除法 /");
    case BaseOperation::Power:
        return QStringLiteral("乘方 ^");
    case BaseOperation::Remainder:
        return QStringLiteral("求余数\\");
    case BaseOperation::And:
        return QStringLiteral("与 And");
    case BaseOperation::Or:
        return QStringLiteral("或 Or");
    case BaseOperation::Not:
        return QStringLiteral("非 Not");
    case BaseOperation::Xor:
        return QStringLiteral("异或 Xor");
    case BaseOperation::AndNot:
        return QStringLiteral("与非 AndNot");
    case BaseOperation::OrNot:
        return QStringLiteral("或非  OrNot");
    }
    return QString();
}

QString BaseOperationName(BaseOperation operation)
{
    static const char16_t* const names[] = {u"加", u"减", u"乘", u"除", u"幂", u"余",
                                            u"与", u"或", u"非", u"异或", u"与非", u"或非"};
    return QString::fromUtf16(names[static_cast<int>(operation)]);
}

} // namespace qy
