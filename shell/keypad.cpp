#include "shell/keypad.h"

#include <QRandomGenerator>
#include <array>

#include "platform/decimal.h"

namespace qy {
namespace {

const QString kHints[] = {
    QStringLiteral("  运算顺序为括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘*除/余\\--加+减-。"), // H1
    QStringLiteral("  加减乘除等运算后==>29位有效数字；\r\n  反三角函数、对数函数等运算后==>15位有效数字。"), // H2
    QStringLiteral("在一个数中不能使用多个[小数点]。并且当数位（整数位+小数位）大于29位时程序将对尾部进行舍位操作。"), // H3
    QStringLiteral("[括号]必须成对使用，汉字下的括号也可以使用。运算顺序为括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H4
    QStringLiteral("  [ -- ]将被转换为 + ,[ +- ]将被转换为 -。运算顺序为括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H5
    QStringLiteral("[ — _ ]等将被转换为 -。运算顺序为括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H6
    QStringLiteral("    因[X x]为字母，为避免混淆，[乘＊]等乘法符号用 * 表示。    eg:-3乘-2 =>(-3)*(-2)"), // H7
    QStringLiteral("除数不能是 0，否则出现溢出错误。[除 ｜：| ÷]等将被转换为 /。eg:-3÷-2 =>(-3)/(-2)"), // H8
    QStringLiteral("使用[余] \\ 运算符计算整除后的余数,例 4\\-3=1  -5.12\\3=-2.12。  注意 \\ * / 为同级运算符。"), // H9
    QStringLiteral(" 求一个数的倒数---该数不能为 O 。eg:1/-2 =>1/(-2)"), // H10
    QStringLiteral(" % 代表百分之一。运算顺序为括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H11
    QStringLiteral("[空格]无实际作用，仅起分隔易看的作用。\r\n并且当数位（整数位+小数位）大于29位时程序将对尾部进行舍位操作。"), // H12
    QStringLiteral("! 代表[阶乘]，5! = 1*2*3*4*5 。 运算顺序为：\r\n括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H13
    QStringLiteral("^ 代表[乘方]，5^3 = 5*5*5  -2^-3 =>(-2)^(-3)。 运算顺序为：\r\n括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H14
    QStringLiteral("^2 代表[平方]，5^2 = 5*5  -3^-2 =>(-3)^(-2)。 运算顺序为：\r\n括号()--变量r等--函数sin等--阶乘!百分数%--乘方^--乘除余--加减。"), // H15
    QStringLiteral("[开方]必须用[乘方]代替 ，^(1/2) 即为开2次方。\r\n请注意函数输出结果一般为28位有效数字。"), // H16
    QStringLiteral("[开方]必须用[乘方]代替 ，^(1/3) 即为开3次方。\r\n请注意函数输出结果一般为28位有效数字。"), // H17
    QStringLiteral("[开方]必须用[乘方]代替 ，^(1/8) 即为开8次方。\r\n请注意函数输出结果一般为28位有效数字。"), // H18
    QStringLiteral("求对数:例如 以3为底 5的对数 log 3 （5）==> ( Lg(5)/Lg(3) )。\r\n请注意函数输出结果最多为15位有效数字。"), // H19
    QStringLiteral("求自然对数 : Ln(X) 以科学自然数为底的对数，X应大于0 。\r\n请注意函数输出结果最多为15位有效数字。"), // H20
    QStringLiteral("求普通对数 : Lg(X) 以10为底的对数，X应大于0 。\r\n请注意函数输出结果最多为15位有效数字。"), // H21
    QStringLiteral("正弦函数---必须注意角度的制式，度分秒和百分度、弧度。\r\n请注意三角函数输出结果最多为28位有效数字。"), // H22
    QStringLiteral("余弦函数---必须注意角度的制式，度分秒和百分度、弧度。\r\n请注意三角函数输出结果最多为28位有效数字。"), // H23
    QStringLiteral("正切函数---必须注意角度的制式，度分秒和百分度、弧度。\r\n请注意三角函数输出结果最多为28位有效数字。"), // H24
    QStringLiteral("余切函数---必须注意角度的制式，度分秒和百分度、弧度。\r\n请注意三角函数输出结果最多为28位有效数字。"), // H25
    QStringLiteral("反正弦函数---必须注意角度的三种制式，Asin(x) 要求 -1 ≤ x ≤ 1 。\r\n请注意反三角函数输出结果最多为15位有效数字。"), // H26
    QStringLiteral("反余弦函数---必须注意角度的三种制式，Acos(x) 要求 -1 ≤ x ≤ 1。\r\n请注意反三角函数输出结果最多为15位有效数字。"), // H27
    QStringLiteral("反正切函数---必须注意角度的三种制式。\r\n反三角函数输出最多为15位有效数字，不要用度分秒格式进行加减操作。"), // H28
    QStringLiteral("反余切函数---必须注意角度的三种制式。\r\n反三角函数输出最多为15位有效数字，不要用度分秒格式进行加减操作。"), // H29
    QStringLiteral("圆周率 π 的值为 3.1415926535897932384626433833 。\r\n学习：度分秒格式的角度数 45.59598999 代表45度59分59.8999秒。"), // H30
    QStringLiteral("科学自然数 ε 的值为 2.71828182845905 。\r\n（ 注：数学中为e,为避免计算混淆用ε代替）"), // H31
    QStringLiteral(" （双曲正弦） Sinh(X) = ( ε^ X - ε^(-X)) / 2。"), // H32
    QStringLiteral(" （双曲余弦） Cosh(X) = ( ε^ X + ε^(-X)) / 2。"), // H33
    QStringLiteral("双曲正切 Tanh(X) = ( ε^ X - ε^(-X)) / ( ε^ X + ε^(-X))。"), // H34
    QStringLiteral("双曲余切 Coth(X) = ( ε^ X + ε^(-X)) / ( ε^ X - ε^(-X))。"), // H35
    QStringLiteral("（正割） Sec(x)= 1 / cos(x) \r\n 请注意函数输出结果最多为28位有效数字。"), // H36
    QStringLiteral("（余割）Csc(x) = 1 / sin(x)  \r\n 请注意函数输出结果最多为28位有效数字。"), // H37
    QStringLiteral("（反正割） Asec(x)  为正割的反函数 \r\n  输出角度值--有三种表示方法，不要用度分秒格式进行加减操作。"), // H38
    QStringLiteral("（反余割）Acsc(x)  为余割的反函数 \r\n  输出角度值--有三种表示方法，不要用度分秒格式进行加减操作。"), // H39
    QStringLiteral("  科学记数 E ,例如: 612345000 = 6.12345E+8     -6.12345E-8 = -0.0000000612345 "), // H40
    QStringLiteral("  将计算结果从[浮点数]变化为[科学记数]。例如: 612345000 = 6.12345E+8     -0.0000000612345 = -6.12345E-8 "), // H41
    QStringLiteral("内存变量 -- 共有九个，你可以修改它们，并且编入公式中参加计算。\r\n例如：( r^2 + s^2 )^0.5  (r+s+t+u+v+w)/6　　２*X*Y/Z "), // H42
    QStringLiteral(" {随机数} 是随机产生的位于 0 - 1 之间的小数。"), // H43
};

std::array<KeypadKey, KeypadKeyCount> MakeKeys()
{
    std::array<KeypadKey, KeypadKeyCount> k;
    const auto set = [&k](int index, const char* caption, const char* inserted, int advance, int hint) {
        k[index - 1] = KeypadKey{QString::fromUtf8(caption), QString::fromUtf8(inserted), advance, hint};
    };
    for (int d = 1; d <= 9; ++d) {
        const QByteArray digit = QByteArray::number(d);
        set(d, digit.constData(), digit.constData(), 1, d % 2 == 1 ? 1 : 2);
    }
    set(10, "0", "0", 1, 2);
    set(11, ".", ".", 1, 3);
    set(12, "(", "(", 1, 4);
    set(13, ")", ")", 1, 4);
    set(14, "+", "+", 1, 5);
    set(15, "-", "-", 1, 6);
    set(16, "*", "*", 1, 7);
    set(17, "/", "/", 1, 8);
    set(18, "\\余", "\\", 1, 9);
    set(19, "1/", "1/", 2, 10);
    set(20, "%", "%", 1, 11);
    set(21, "空格", " ", 1, 12);
    set(22, "n!", "!", 1, 13);
    set(23, "乘方", "^", 1, 14);
    set(24, "平方", "^2", 2, 15);
    set(25, "开平方", "^(1/2)", 6, 16);
    set(26, "开立方", "^(1/3)", 6, 17);
    set(27, "开方", "^(1/)", 4, 18);
    set(28, "log", "( Lg()/Lg() )", 5, 19);
    set(29, "ln", "Ln()", 3, 20);
    set(30, "lg", "Lg()", 3, 21);
    set(31, "Sin", "Sin()", 4, 22);
    set(32, "Cos", "Cos()", 4, 23);
    set(33, "Tan", "Tan()", 4, 24);
    set(34, "Cot", "Cot()", 4, 25);
    set(35, "反Sin", "Asin()", 5, 26);
    set(36, "反Cos", "Acos()", 5, 27);
    set(37, "反Tan", "Atan()", 5, 28);
    set(38, "反Cot", "Acot()", 5, 29);
    set(39, "π", "π", 1, 30);
    set(40, "ε", "ε", 1, 31);
    set(41, "双曲 正弦", "Sinh()", 5, 32);
    set(42, "双曲 余弦", "Cosh()", 5, 33);
    set(43, "双曲 正切", "Tanh()", 5, 34);
    set(44, "双曲 余切", "Coth()", 5, 35);
    set(45, "正割 sec", "Sec()", 4, 36);
    set(46, "余割 csc", "Csc()", 4, 37);
    set(47, "反正割", "Asec()", 5, 38);
    set(48, "反余割", "Acsc()", 5, 39);
    set(49, "E", "E", 1, 40);
    set(50, "F-E", "", 0, 41);
    const char* letters = "rstuvwxyz";
    for (int i = 0; i < 9; ++i) {
        const QString lower = QString(QLatin1Char(letters[i]));
        k[50 + i] = KeypadKey{QStringLiteral("变量") + lower,
                              QStringLiteral(" ") + lower.toUpper() + QStringLiteral(" "), 3, 42};
    }
    set(60, "随机数", "", 0, 43);
    return k;
}

// One draw of a single-precision number in [0, 1), as a decimal of at most
// seven significant digits, written plainly.
QString DrawText()
{
    const float f = static_cast<float>(QRandomGenerator::global()->generateDouble());
    const float draw = f < 1.0f ? f : 0.0f;
    try {
        return Decimal::fromText(QString::number(static_cast<double>(draw), 'g', 7).toUpper()).toText().trimmed();
    } catch (...) {
        return QStringLiteral("0");
    }
}

} // namespace

const KeypadKey& KeypadKeyAt(int index)
{
    static const std::array<KeypadKey, KeypadKeyCount> keys = MakeKeys();
    return keys.at(static_cast<size_t>(index - 1));
}

QString KeypadHint(int number)
{
    if (number < 1 || number > static_cast<int>(std::size(kHints)))
        return {};
    return kHints[number - 1];
}

void KeypadInsert(QString& text, int& selStart, int& selLength, const QString& inserted, int advance)
{
    if (selStart > text.size())
        selStart = static_cast<int>(text.size());
    if (selStart < 0)
        selStart = 0;
    const QString left = text.left(selStart);
    const qsizetype rightFrom = static_cast<qsizetype>(selStart) + qMax(selLength, 0);
    const QString right = rightFrom < text.size() ? text.mid(rightFrom) : QString();
    text = left + inserted + right;
    selLength = 0;
    selStart += advance;
}

QString RandomFractionText()
{
    const QString first = DrawText();
    const QString second = DrawText();
    const QString third = DrawText();
    return first + second.mid(2, 7) + third.mid(2, 6);
}

} // namespace qy
