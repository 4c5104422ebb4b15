#include "atlas/ui/formulakeypad.h"

#include "atlas/ui/atlaspage.h" // PageFont
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"

namespace qy {
namespace {

struct Key {
    const char16_t* caption;
    const char16_t* text;
    const char16_t* tooltip;
};

// ComTxt(1) … ComTxt(56).
const Key kKeys[FormulaKeypad::KeyCount] = {
    {u"!", u"!", u"阶乘--1*2*3"},
    {u"%", u"%", u"百分号"},
    {u"^", u"^", u"乘方"},
    {u"*", u"*", u"乘法"},
    {u"/", u"/", u"除法"},
    {u"\\", u"\\", u"求余数"},
    {u"+", u"+", u"加法；正值"},
    {u"-", u"-", u"减法；负值"},
    {u"Sin", u"Sin(1)", u"正弦"},
    {u"Cos", u"Cos(1)", u"余弦"},
    {u"Tan", u"Tan(1)", u"正切"},
    {u"Cot", u"Cot(1)", u"余切"},
    {u"Ln", u"Ln(1)", u"自然对数"},
    {u"Lg", u"Lg(1)", u"以十为底的对数"},
    {u"Asin", u"Asin(1)", u"反正弦"},
    {u"Acos", u"Acos(1)", u"反余弦"},
    {u"Atan", u"Atan(1)", u"反正切"},
    {u"Acot", u"Acot(1)", u"反余切"},
    {u"Sec", u"Sec(1)", u"正割"},
    {u"Csc", u"Csc(1)", u"余割"},
    {u"Sinh", u"Sinh(1)", u"双曲正弦"},
    {u"Cosh", u"Cosh(1)", u"双曲余弦"},
    {u"Tanh", u"Tanh(1)", u"双曲正切"},
    {u"Coth", u"Coth(1)", u"双曲余切"},
    {u"Asec", u"Asec(1)", u"反正割"},
    {u"Acsc", u"Acsc(1)", u"反余割"},
    {u"Abs", u"Abs(1)", u"取绝对值"},
    {u"Int", u"Int(1)", u"向零取整数"},
    {u"Sqr", u"Sqr(1)", u"开平方"},
    {u"Sign", u"Sign(1)", u"取符号值"},
    {u"Rts", u"Rts(01)", u"把二进制数转换为10进制数"},
    {u"Str", u"Str(9)", u"把10进制数转换为二进制数"},
    {u"π", u"π", u"圆周率--派"},
    {u"ε", u"ε", u"科学自然数--2.71828"},
    {u"IF", u"If(3-2)(X=1)(X=0);", u"判断语句==>即当值大于0，执行第一个赋值选项；否则执行第二个赋值选项"},
    {u"Σ", u"E=Σ(1)(10)(U-V);", u"累计求和语句"},
    {u"∫", u"F=∫(1)(2)(3*X+2)(100);", u"积分语句"},
    {u"→", u"→Y=", u"输出标识符，例如：→Y=3+4*X-Z"},
    {u"Bth", u"Bth(1.86)", u"把角度的百分度值转换为弧度值"},
    {u"Btd", u"Btd(1.86)", u"把角度的百分度值转换为度分秒"},
    {u"Dtb", u"Dtb(1.36)", u"把角度的度分秒转换为百分度值"},
    {u"Dth", u"Dth(1.36)", u"把角度的度分秒转换为弧度值"},
    {u"Htd", u"Htd(1.36)", u"把角度的弧度值转换为度分秒"},
    {u"Hud", u"Hud(1.36)", u"把当前角度制式转为弧度角"},
    {u"Un", u"Un", u"求Ｕ数组中数据的个数"},
    {u"Uh", u"Uh", u"求Ｕ数组中数据的和"},
    {u"Up", u"Up", u"求Ｕ数组中数据的平均值"},
    {u"Ud", u"Ud", u"求Ｕ数组中数据的最大值Max"},
    {u"Ux", u"Ux", u"求Ｕ数组中数据的最小值Min"},
    {u"Uj", u"Uj", u"求Ｕ数组中数据的样本均方差(又叫样本标准差σ)--频数用(N-1)"},
    {u"Vn", u"Vn", u"求Ｖ数组中数据的个数"},
    {u"Vh", u"Vh", u"求Ｖ数组中数据的和"},
    {u"Vp", u"Vp", u"求Ｖ数组中数据的平均值"},
    {u"Vd", u"Vd", u"求Ｖ数组中数据的最大值Max"},
    {u"Vx", u"Vx", u"求Ｖ数组中数据的最小值Min"},
    {u"Vj", u"Vj", u"求Ｖ数组中数据的样本均方差(又叫样本标准差σ)--频数用(N-1)"},
};

// Seven keys a row, eight rows, under the frame's caption.
constexpr int kColumns = 7, kKeyWidth = 405, kKeyHeight = 405, kLeft = 30, kTop = 240;

} // namespace

FormulaKeypad::FormulaKeypad(QWidget* parent, std::function<void(const QString&)> pressed)
    : QGroupBox(QStringLiteral("编辑常规公式表达式"), parent)
{
    setObjectName(QStringLiteral("Frame9"));
    for (int i = 1; i <= KeyCount; ++i) {
        const Key& k = kKeys[i - 1];
        auto* b = new DcButton(QString::fromUtf16(k.caption), this);
        b->setObjectName(QStringLiteral("ComTxt%1").arg(i));
        b->setToolTip(QString::fromUtf16(k.tooltip));
        b->setFont(SongTiFont(9));
        b->setFaceColor(QColor(224, 224, 240));
        const int column = (i - 1) % kColumns, row = (i - 1) / kColumns;
        b->setTwipGeometry(kLeft + column * kKeyWidth, kTop + row * kKeyHeight, kKeyWidth, kKeyHeight);
        OnClick(b, [pressed, i] { pressed(KeyText(i)); });
        ComTxt[size_t(i)] = b;
    }
}

QString FormulaKeypad::KeyText(int index)
{
    return index >= 1 && index <= KeyCount ? QString::fromUtf16(kKeys[index - 1].text) : QString();
}

} // namespace qy
