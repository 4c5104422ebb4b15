/*
 * Builds the rich-text toolbar's buttons and lists from static tables and wires each click to an
 * action on the box that target_ returns at that moment. Format buttons call setSize, raiseOrLower
 * or the box's selection setters. Symbol buttons and the three lists all go through
 * InsertRichSymbol, which applies the large-only and length rules. Every control is a child of the
 * toolbar, placed in twips and named by its design name, so button() can find it later.
 */
#include "atlas/ui/richtoolbar.h"

#include <QComboBox>

#include "atlas/richformat.h"
#include "atlas/ui/atlaspage.h" // PlaceTwips, SongTiFont
#include "platform/host.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"

namespace qy {
namespace {

const QString kTimes = QStringLiteral("Times New Roman");
const QString kTooLong = QStringLiteral("插入的字符，将超出输入控件的最大长度限制！");

const QColor kCyan(192, 255, 255);     // sizes, raise, lower, base line
const QColor kGrey(192, 192, 192);     // bold, italic, underline
const QColor kLightBlue(192, 192, 255); // mathematical symbols
const QColor kLightRed(255, 192, 192);  // Greek letters and the other symbols

// These are each button's size in twips and also the step between neighbours in a row, so a row of
// eight spans 2880 twips.
constexpr int kButtonWidth = 360, kButtonHeight = 330;

// One symbol button: its design name's number, the symbol, the tooltip, and
// whether it acts on large boxes only and checks the box's limit first.
struct Symbol {
    const char* name;
    const char16_t* text;
    const char16_t* tooltip;
    bool largeOnly, checkLength;
};

// Each name here appears exactly once in kSymbolRows. Only Comman57 skips the length check. Only
// Comman11 to 35, other than 22, 31 and 32, are large-only.
const Symbol kSymbols[] = {
    {"Comman11", u"∞", u"插入特殊字符--无穷大", true, true},
    {"Comman12", u"∝", u"插入特殊字符--成正比例", true, true},
    {"Comman13", u"∽", u"插入特殊字符--几何图形相似", true, true},
    {"Comman14", u"≌", u"插入特殊字符--完全相等", true, true},
    {"Comman15", u"≈", u"插入特殊字符--约等于", true, true},
    {"Comman16", u"≠", u"插入特殊字符--不等于", true, true},
    {"Comman17", u"≥", u"插入特殊字符--大于等于", true, true},
    {"Comman18", u"≤", u"插入特殊字符--小于等于", true, true},
    {"Comman19", u"≡", u"插入特殊字符--恒等于", true, true},
    {"Comman20", u"±", u"插入特殊字符--正负号", true, true},
    {"Comman21", u"÷", u"在插入特殊字符--除以", true, true},
    {"Comman22", u"‰", u"插入特殊字符--千分号", false, true},
    {"Comman23", u"→", u"右箭头", true, true},
    {"Comman24", u"←", u"左箭头", true, true},
    {"Comman25", u"√", u"根号下", true, true},
    {"Comman26", u"⊥", u"垂直", true, true},
    {"Comman27", u"∩", u"交集", true, true},
    {"Comman28", u"∪", u"并集", true, true},
    {"Comman29", u"∥", u"平行", true, true},
    {"Comman30", u"∠", u"角度", true, true},
    {"Comman31", u"℃", u"摄氏度", false, true},
    {"Comman32", u"∮", u"曲线积分", false, true},
    {"Comman33", u"※", u"分节符号", true, true},
    {"Comman34", u"§", u"分节符号", true, true},
    {"Comman35", u"∫", u"积分符号", true, true},
    {"Comman41", u"α", u"阿尔法：角度；系数", false, true},
    {"Comman42", u"β", u"贝塔：角度；系数\r\n；磁通系数", false, true},
    {"Comman43", u"γ", u"伽马：角度；电导系数", false, true},
    {"Comman44", u"δ", u"德尔塔（小写）：变动；密度；屈光度\r\n", false, true},
    {"Comman45", u"Δ", u"德尔塔（大写）：变动；密度；屈光度\r\n", false, true},
    {"Comman46", u"ε", u"艾普西隆：对数之基数\r\n", false, true},
    {"Comman47", u"ζ", u"截塔：系数；方位角；阻抗；相对粘度；原子序数\r\n", false, true},
    {"Comman48", u"η", u"艾塔：磁滞系数；效率", false, true},
    {"Comman51", u"θ", u"西塔：温度；相位角\r\n", false, true},
    {"Comman52", u"λ", u"兰布达（小写）：波长；体积", false, true},
    {"Comman53", u"Λ", u"兰布达（大写字母）", false, true},
    {"Comman54", u"μ", u"缪：磁导系数；微（千分之一）；放大因数", false, true},
    {"Comman55", u"ν", u"纽：磁阻系数", false, true},
    {"Comman56", u"ξ", u"克西：\r\n第14个希腊字母", false, true},
    {"Comman57", u"Ξ", u"克西\r\n：（大写字母）", false, false},
    {"Comman58", u"ρ", u"肉（小写）\r\n：电阻系数", false, true},
    {"Comman61", u"π", u"派（3.1415926535897932）\r\n：圆周常数；圆周率", false, true},
    {"Comman62", u"∈", u"特殊符号--寒武纪地质时代符号", false, true},
    {"Comman63", u"σ", u"西格马：表面密度；跨导（小写）", false, true},
    {"Comman64", u"Σ", u"西格马：数学总和（大写）；表面密度", false, true},
    {"Comman65", u"τ", u"套：时间常数", false, true},
    {"Comman66", u"φ", u"Fai（小写）--磁通；角\r\n", false, true},
    {"Comman67", u"Φ", u"Fai（大写）--直径；磁通", false, true},
    {"Comman68", u"χ", u"西\r\n：第22个希腊字母", false, true},
    {"Comman71", u"ψ", u"普西（小写）：角速；介质电通量（静电力线）；角\r\n", false, true},
    {"Comman72", u"Ψ", u"普西（大写）：角速；介质电通量（静电力线）；角\r\n", false, true},
    {"Comman73", u"ω", u"欧米伽（小写）：角速；角", false, true},
    {"Comman74", u"Ω", u"欧米伽（大写）：欧姆；角；商标", false, true},
};

// Rows of symbol buttons from left to right, by their tops.
struct SymbolRow {
    int top;
    std::initializer_list<const char*> names;
};
// Tops are in twips. The lists, at 2640 and 360 high, fill the space between the fourth row and
// 3000, and ∫ (Comman35) closes the fourth row.
const SymbolRow kSymbolRows[] = {
    {1080, {"Comman41", "Comman42", "Comman43", "Comman44", "Comman45", "Comman46", "Comman47", "Comman48"}},
    {1440, {"Comman51", "Comman52", "Comman53", "Comman54", "Comman55", "Comman56", "Comman57", "Comman58"}},
    {1800, {"Comman61", "Comman62", "Comman63", "Comman64", "Comman65", "Comman66", "Comman67", "Comman68"}},
    {2160, {"Comman71", "Comman72", "Comman73", "Comman74", "Comman35"}},
    {3000, {"Comman11", "Comman12", "Comman13", "Comman14", "Comman15", "Comman16", "Comman17", "Comman18"}},
    {3360, {"Comman19", "Comman20", "Comman21", "Comman22", "Comman23", "Comman24", "Comman25", "Comman26"}},
    {3720, {"Comman27", "Comman28", "Comman29", "Comman30", "Comman31", "Comman32", "Comman33", "Comman34"}},
};

// The search is linear by name. An unknown name gets the first symbol rather than nothing, so
// every row entry yields a button.
const Symbol& SymbolNamed(const char* name)
{
    for (const Symbol& s : kSymbols)
        if (qstrcmp(s.name, name) == 0)
            return s;
    return kSymbols[0];
}

QStringList Items(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* i : items)
        out << QString::fromUtf16(i);
    return out;
}

// Both ends are included, with one string per UTF-16 code unit; 2160 to 216B gives twelve entries.
QStringList Range(char16_t first, char16_t last)
{
    QStringList out;
    for (char16_t c = first; c <= last; ++c)
        out << QString(QChar(c));
    return out;
}

} // namespace

RichToolbar::RichToolbar(QWidget* parent, std::function<ToolbarTarget()> target)
    : QGroupBox(QStringLiteral("编辑Rich文本"), parent), target_(std::move(target))
{
    setObjectName(QStringLiteral("Frame8"));
    buildFormatButtons();
    buildSymbolButtons();
    buildLists();
}

DcButton* RichToolbar::button(const QString& name) const
{
    // Searches the toolbar's children recursively by object name and gives null for a name no
    // button carries.
    return findChild<DcButton*>(name);
}

DcButton* RichToolbar::addButton(const QString& name, const QString& caption, const QString& tooltip, int left,
                                 int top, const QColor& face)
{
    // The button is parented to the toolbar, which owns and deletes it; its placement is in twips.
    auto* b = new DcButton(caption, this);
    b->setObjectName(name);
    b->setToolTip(tooltip);
    b->setFaceColor(face);
    b->setTwipGeometry(left, top, kButtonWidth, kButtonHeight);
    return b;
}

void RichToolbar::buildFormatButtons()
{
    struct Size {
        const char* name;
        const char16_t* caption;
        const char16_t* tooltip;
        int large, small;
        bool baseLine;
    };
    // large is the size put on the two formula boxes and small the size on the name and unit
    // boxes, so "特" sets 25 or 16 points.
    static const Size sizes[] = {
        {"Comman04", u"特", u"特大字号28 -- 选中文本的RTF格式", 25, 16, false},
        {"Comman05", u"大", u"大字号24 -- 选中文本的RTF格式", 21, 16, false},
        {"Comman06", u"常", u"常规字号20 -- 选中文本的RTF格式", 18, 16, false},
        {"Comman06b", u"中", u"中等字号17 -- 选中文本的RTF格式", 16, 16, false},
        {"Comman06a", u"小", u"小字号14 -- 选中文本的RTF格式", 14, 14, false},
    };
    // The five size buttons fill 0 to 1800 at top 240. left carries on, so the three toggles
    // follow at 1800, 2160 and 2520.
    int left = 0;
    for (const Size& s : sizes) {
        DcButton* b = addButton(QLatin1String(s.name), QString::fromUtf16(s.caption), QString::fromUtf16(s.tooltip),
                                left, 240, kCyan);
        // target_ is called at click time, so each click acts on whichever box is the target then.
        OnClick(b, [this, s] { setSize(s.large, s.small, false); });
        left += kButtonWidth;
    }
    struct Toggle {
        const char* name;
        const char16_t* caption;
        const char16_t* tooltip;
        std::optional<bool> (RichTextBox::*read)() const;
        void (RichTextBox::*write)(bool);
    };
    static const Toggle toggles[] = {
        {"Comman08", u"B", u"粗体 -- RTF格式按钮", &RichTextBox::selBold, &RichTextBox::setSelBold},
        {"Comman09", u"I", u"斜体 -- RTF格式按钮", &RichTextBox::selItalic, &RichTextBox::setSelItalic},
        {"Comman07", u"__", u"下划线 -- RTF格式按钮", &RichTextBox::selUnderline, &RichTextBox::setSelUnderline},
    };
    for (const Toggle& t : toggles) {
        DcButton* b = addButton(QLatin1String(t.name), QString::fromUtf16(t.caption), QString::fromUtf16(t.tooltip),
                                left, 240, kGrey);
        OnClick(b, [this, t] {
            RichTextBox* box = target_().box;
            // All of it on: off; otherwise, also when only part has it: on.
            (box->*t.write)(!((box->*t.read)() == std::optional<bool>(true)));
        });
        left += kButtonWidth;
    }
    QFont bold = font();
    bold.setBold(true);
    // Comman08 exists once the toggles loop has run, so this lookup finds it.
    button(QStringLiteral("Comman08"))->setFont(bold);

    DcButton* up = addButton(QStringLiteral("Comman01"), QStringLiteral("↑"), QStringLiteral("上标 -- 选中文本的RTF格式"),
                             0, 600, kCyan);
    OnClick(up, [this] { raiseOrLower(true); });
    DcButton* base = addButton(QStringLiteral("Comman02"), QStringLiteral("⊕"),
                               QStringLiteral("字体居中 -- 选中文本的RTF格式"), 360, 600, kCyan);
    // The base-line button sets the common size, 18 or 16, and also puts the offset back to 0,
    // which the other size buttons leave unchanged.
    OnClick(base, [this] { setSize(18, 16, true); });
    DcButton* down = addButton(QStringLiteral("Comman03"), QStringLiteral("↓"),
                               QStringLiteral("下标 -- 选中文本的RTF格式"), 720, 600, kCyan);
    OnClick(down, [this] { raiseOrLower(false); });

    struct Colour {
        const char* name;
        const char16_t* caption;
        const char16_t* tooltip;
        QColor face, set;
    };
    // face is the button's own colour and set is the colour given to the selection; they differ
    // for green, blue and purple.
    static const Colour colours[] = {
        {"Comman10", u"红", u"红色--RTF格式按钮", QColor(255, 0, 0), QColor(255, 0, 0)},
        {"Command10a", u"绿", u"绿色--RTF格式按钮", QColor(0, 192, 0), QColor(0, 255, 0)},
        {"Command10b", u"蓝", u"蓝色--RTF格式按钮", QColor(0, 255, 255), QColor(0, 0, 255)},
        {"Command10c", u"紫", u"紫色--RTF格式按钮", QColor(192, 0, 192), QColor(255, 0, 255)},
        {"Command10d", u"黑", u"黑色--RTF格式按钮", QColor(0, 0, 0), QColor(0, 0, 0)},
    };
    // The colours stand on the second row after the buttons at 0, 360 and 720, and end at 2520.
    left = 1080;
    for (const Colour& c : colours) {
        DcButton* b = addButton(QLatin1String(c.name), QString::fromUtf16(c.caption), QString::fromUtf16(c.tooltip),
                                left, 600, c.face);
        if (c.face == Qt::black)
            b->setCaptionColor(Qt::white);
        OnClick(b, [this, c] { target_().box->setSelColor(c.set); });
        left += kButtonWidth;
    }
}

void RichToolbar::buildSymbolButtons()
{
    // Buttons numbered 41 and up get a 12-point Times New Roman face; the others keep the
    // toolbar's font.
    QFont greek(kTimes);
    greek.setPointSizeF(12);
    for (const SymbolRow& row : kSymbolRows) {
        int left = 0;
        for (const char* name : row.names) {
            const Symbol& s = SymbolNamed(name);
            const QString n = QLatin1String(s.name);
            // The number after "Comman", e.g. 41 from "Comman41", decides the font and the face
            // colour.
            const int number = n.mid(6).toInt();
            // Rows from top 3000 down are light blue, except ∮, ※ and § (32 to 34). Those three,
            // the Greek rows and ∫ are light red.
            const bool mathRow = row.top >= 3000 && number != 32 && number != 33 && number != 34;
            DcButton* b = addButton(n, QString::fromUtf16(s.text), QString::fromUtf16(s.tooltip), left, row.top,
                                    mathRow ? kLightBlue : kLightRed);
            if (number >= 41)
                b->setFont(greek);
            // s refers into kSymbols, which has static storage, so capturing it by reference stays
            // valid for the program's life.
            OnClick(b, [this, &s] { InsertRichSymbol(QString::fromUtf16(s.text), s.largeOnly, s.checkLength); });
            left += kButtonWidth;
        }
    }
}

void RichToolbar::buildLists()
{
    // Each list sits at top 2640, 975 by 360 twips, shows up to 16 items and starts with no
    // current item. A click inserts the chosen text as a large-only symbol with the length check.
    const auto makeList = [this](const char* name, const QString& tooltip, const QStringList& items, int left) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(tooltip);
        c->addItems(items);
        c->setCurrentIndex(-1);
        c->setMaxVisibleItems(16);
        PlaceTwips(c, left, 2640, 975, 360);
        OnListClick(c, [this, c] { InsertRichSymbol(c->currentText(), true, true); });
        return c;
    };
    Combo拼音 = makeList("Combo拼音", QStringLiteral("拼音字母"),
                         Items({u"ā", u"á", u"ǎ", u"à", u"ō", u"ó", u"ǒ", u"ò", u"ē", u"é", u"ě", u"è", u"ī", u"í", u"ǐ",
                                u"ì", u"ū", u"ú", u"ǔ", u"ù", u"ǖ", u"ǘ", u"ǚ", u"ǜ", u"ü", u"ê", u"\u0251", u"\u1E3F",
                                u"ń", u"ň", u"ǹ", u"\u0261"}),
                         0);
    // These are three inclusive code ranges of 12, 10 and 10 entries.
    Combo序号 = makeList("Combo序号", QStringLiteral("数学序号"),
                         Range(u'\u2160', u'\u216B') + Range(u'\u2460', u'\u2469') + Range(u'\u3220', u'\u3229'), 960);
    Combo符号 = makeList("Combo符号", QStringLiteral("图形符号"),
                         Items({u"°", u"′", u"″", u"℃", u"℉", u"\u33D2", u"\u33D1", u"№", u"∵", u"∴", u"…", u"\u2500",
                                u"\u2502", u"┼", u"⊥", u"∠", u"∥", u"≦", u"≧", u"≒", u"\uFF5E", u"∟", u"⊿", u"♀", u"♂",
                                u"↑", u"↓", u"←", u"→", u"↖", u"↗", u"↙", u"↘", u"\u2223", u"\uFF0F", u"\uFF3C", u"≮",
                                u"≯", u"⌒", u"○", u"⊙", u"⊕", u"●", u"◎", u"△", u"▲", u"☆", u"★", u"◇", u"◆", u"□",
                                u"■", u"▽", u"▼"}),
                         1920);
}

void RichToolbar::raiseOrLower(bool raise)
{
    RichTextBox* box = target_().box;
    // The selection's size and offset go through the shared raise or lower rule, and both results
    // are written back, the size first.
    const RaisedText t = raise ? RaiseSelection(box->selFontSize(), box->selCharOffset())
                               : LowerSelection(box->selFontSize(), box->selCharOffset());
    box->setSelFontSize(t.size);
    box->setSelCharOffset(t.offset);
}

void RichToolbar::setSize(int largeSize, int smallSize, bool baseLine)
{
    // On a small box the font name stays.
    const ToolbarTarget t = target_();
    t.box->setSelFontSize(t.large ? largeSize : smallSize);
    if (baseLine)
        t.box->setSelCharOffset(0);
    if (t.large)
        t.box->setSelFontName(kTimes);
}

void RichToolbar::InsertRichSymbol(const QString& text, bool largeOnly, bool checkLength)
{
    const ToolbarTarget t = target_();
    if (largeOnly && !t.large)
        return;
    // A maxLength of 0 or less means no limit. Otherwise a box whose text already reaches the
    // limit shows the message, judged by the length before inserting.
    if (checkLength && t.box->maxLength() > 0 && t.box->text().size() >= t.box->maxLength()) {
        ShowMessage(kTooLong);
        return;
    }
    // The symbol replaces the selection. Then a span of maxLength characters from the start is
    // selected and set to Times New Roman, and the start is put at maxLength.
    t.box->setSelText(text);
    t.box->setSelStart(0);
    t.box->setSelLength(t.box->maxLength());
    t.box->setSelFontName(kTimes);
    t.box->setSelStart(t.box->maxLength());
    // The focus goes to the box, so typing continues there after a toolbar click.
    t.box->takeFocus();
}

} // namespace qy
