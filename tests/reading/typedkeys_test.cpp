// The same texts typed key by key, and pasted, into every box of the windows
// whose boxes shape what is typed (the number-box mask, the map sheet
// window's position boxes). Whatever is typed, the box ends holding the
// typed text, or the typed text padded with the point and zeros of its
// decimals, which reads as the same number; and the window reads from what
// the box shows the verdict it reads from what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "coordwin/gpsshift.h"
#include "coordwin/meridianentry.h"
#include "coordwin/numberboxes.h"
#include "coordwin/ui/formzb2.h"
#include "coordwin/ui/formzb3.h"
#include "coordwin/ui/formzb4.h"
#include "coordwin/ui/formzbziyou.h"
#include "coordwin/workareafit.h"
#include "coordwin/zonechange.h"
#include "core/inputclean.h"
#include "core/outputsettings.h"
#include "core/typedreading.h"
#include "fieldtools/sheetentry.h"
#include "fieldtools/ui/sheetnumberswindow.h"
#include "shell/toolsupport.h"
#include "tests/reading/typedtexts.h"
#include "tests/support/printers.h"
#include "tests/support/workareadb.h"
#include "textwin/freetext.h"
#include "textwin/ui/formzwx.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

// What a window reads from a box's text at its computation.
struct Verdict {
    bool reads = false;
    double value = 0;
    QString words; // why not, when it does not read
};

Verdict Of(const BoxNumber& n) { return {n.reads(), n.value, n.words}; }

struct TypedBox {
    QString where;
    QLineEdit* edit;
    std::function<Verdict(const QString&)> read;
    bool angles = false; // the box takes an angle with its marks (a meridian)
};

// One window open at a time, as the program shows them, with its boxes.
struct OpenWindow {
    std::unique_ptr<QWidget> window;
    std::vector<TypedBox> boxes;
};

Verdict ReadMeridian(const QString& t)
{
    const MeridianEntryReading m = ReadMeridianEntry(t);
    return {m.reads(), m.meridian, m.words};
}

OpenWindow ZoneChange()
{
    auto w = std::make_unique<FormZB2>();
    std::vector<TypedBox> boxes{
        {u"单点坐标换带 北X"_s, w->TextX1, [](const QString& t) { return Of(ReadZoneChangeX(t)); }},
        {u"单点坐标换带 东Y"_s, w->TextY1, [](const QString& t) { return Of(ReadZoneChangeY(t)); }},
    };
    return {std::move(w), std::move(boxes)};
}

OpenWindow WorkArea()
{
    CurrentWorkArea.DatumPairIndex = 0;
    auto w = std::make_unique<FormZB3>();
    std::vector<TypedBox> boxes;
    const struct {
        WorkAreaParameter at;
        const char16_t* where;
        int coordinate;
    } points[] = {{WpX1A, u"工区参数 左X", 0}, {WpY1A, u"工区参数 左Y", 1}, {WpH1A, u"工区参数 左H", 2},
                  {WpX1B, u"工区参数 右X", 0}, {WpY1B, u"工区参数 右Y", 1}, {WpH1B, u"工区参数 右H", 2}};
    for (const auto& p : points) {
        const CoordNumberBox takes = ControlPointBox(p.coordinate);
        boxes.push_back({QString::fromUtf16(p.where), w->PointBox(p.at),
                         [takes](const QString& t) { return Of(ReadNumberBox(t, takes)); }});
    }
    return {std::move(w), std::move(boxes)};
}

OpenWindow Gps()
{
    auto w = std::make_unique<FormZB4>();
    static const char16_t* const names[GpsBoxCount] = {u"手持GPS 纬度度", u"手持GPS 纬度分", u"手持GPS 纬度秒",
                                                       u"手持GPS 经度度", u"手持GPS 经度分", u"手持GPS 经度秒",
                                                       u"手持GPS 实测高程", u"手持GPS 北X", u"手持GPS 东Y",
                                                       u"手持GPS 已知高程"};
    std::vector<TypedBox> boxes;
    for (int box = 0; box < GpsBoxCount; ++box) {
        boxes.push_back({QString::fromUtf16(names[box]), w->InputBox(box), [box](const QString& t) {
                             const GpsBoxNumber n = ReadGpsBox(box, t);
                             return Verdict{n.reads(), n.negativeZero ? -0.0 : n.value, n.words};
                         }});
    }
    boxes.push_back({u"手持GPS 自由中央经线"_s, w->ComboLeft->lineEdit(), ReadMeridian, true});
    return {std::move(w), std::move(boxes)};
}

OpenWindow FreeMeridian()
{
    auto w = std::make_unique<FormZbZiYou>();
    std::vector<TypedBox> boxes{{u"坐标自由变换 中央子午线"_s, w->ComboLeft->lineEdit(), ReadMeridian, true}};
    return {std::move(w), std::move(boxes)};
}

OpenWindow FreeText()
{
    auto w = std::make_unique<FormZWX>();
    std::vector<TypedBox> boxes{{u"自由文本 中央子午线"_s, w->ComboLeft->lineEdit(),
                                 [](const QString& t) {
                                     double degrees = 0;
                                     const QString refusal = ReadTypedFreeMeridian(t, degrees);
                                     return Verdict{refusal.isEmpty(), degrees, refusal};
                                 },
                                 true}};
    return {std::move(w), std::move(boxes)};
}

OpenWindow SheetNumbers()
{
    auto w = std::make_unique<SheetNumbersWindow>();
    const struct {
        QLineEdit* box;
        const char16_t* where;
        PositionPart part;
    } boxes[] = {{w->TextWdD, u"图幅编号 纬度的度", PositionPart::LatitudeDegrees},
                 {w->TextWdF, u"图幅编号 纬度的分", PositionPart::Minutes},
                 {w->TextWdM, u"图幅编号 纬度的秒", PositionPart::Seconds},
                 {w->TextJdD, u"图幅编号 经度的度", PositionPart::LongitudeDegrees},
                 {w->TextJdF, u"图幅编号 经度的分", PositionPart::Minutes},
                 {w->TextJdM, u"图幅编号 经度的秒", PositionPart::Seconds}};
    std::vector<TypedBox> typed;
    for (const auto& b : boxes) {
        const PositionPart part = b.part;
        typed.push_back({QString::fromUtf16(b.where), b.box, [part](const QString& t) {
                             const PositionReading p = ReadPositionBox(part, t);
                             return Verdict{p.refusal.isEmpty(), p.negativeZero ? -0.0 : p.value, p.refusal};
                         }});
    }
    return {std::move(w), std::move(typed)};
}

// The texts of the faults these boxes had, besides the reading table's own.
const QString kFaultTexts[] = {
    u"0439180"_s, u"-00.5"_s,  u"0114"_s, u"0656256.123"_s, u"12.3456"_s, u"4391819.3165"_s, u"439..000"_s,
    u"39.5"_s,    u"38.9"_s,   u"117.5"_s, u"30.5"_s,       u"-5"_s,      u"9.5"_s,          u"95"_s,
    u"60"_s,      u"0000"_s,   u"-0.5"_s, u"00.5"_s,        u"65..000"_s, u"0."_s,           u"-."_s,
};

class TypedKeys : public test::WorkAreaDbTest {
protected:
    void SetUp() override
    {
        test::WorkAreaDbTest::SetUp();
        SetOutputFormats();
    }

    // The user selects the whole box and types over it, key by key.
    static void Type(QLineEdit* edit, const QString& keys)
    {
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else // typed through an input method
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // The user selects the whole box and pastes over it.
    static void Paste(QLineEdit* edit, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    static OpenWindow Show(OpenWindow (*open)())
    {
        OpenWindow w = open();
        w.window->show();
        w.window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        return w;
    }
};

// The padding a box may put behind what was typed.
bool Padding(QStringView tail)
{
    for (const QChar c : tail)
        if (c != u'.' && c != u'0' && c != QChar(0xFF0E) && c != QChar(0xFF10))
            return false;
    return true;
}

void CheckBox(const TypedBox& box, const QString& typed, const char* how)
{
    const QString shown = box.edit->text();
    const std::string where = box.where.toStdString() + " " + how + " “" + typed.toStdString() + "” shows “" +
        shown.toStdString() + "”";
    if (shown != typed) {
        // Padded: the typed text whole, then only the point and zeros, and the same number.
        EXPECT_TRUE(shown.startsWith(typed) && Padding(QStringView(shown).mid(typed.size()))) << where;
        const NumberReading before = ReadNumber(typed), after = ReadNumber(shown);
        EXPECT_TRUE(before.reads() && after.reads() && before.value == after.value) << where;
    }
    const Verdict fromTyped = box.read(typed), fromShown = box.read(shown);
    EXPECT_EQ(fromShown.reads, fromTyped.reads) << where << ": " << fromShown.words.toStdString();
    if (fromShown.reads && fromTyped.reads) {
        EXPECT_EQ(fromShown.value, fromTyped.value) << where;
    }
}

} // namespace

TEST_F(TypedKeys, EveryBoxKeepsWhatWasTypedAndReadsItAsTyped)
{
    QStringList texts;
    for (const QString& t : TypedTexts())
        texts << t;
    for (const QString& t : kFaultTexts)
        texts << t;
    QStringList angles;
    for (const QString& t : TypedAngles())
        angles << t;

    for (auto* open : {ZoneChange, WorkArea, Gps, FreeMeridian, FreeText, SheetNumbers}) {
        const OpenWindow w = Show(open);
        for (const TypedBox& box : w.boxes) {
            for (const QString& text : box.angles ? texts + angles : texts) {
                Type(box.edit, text);
                CheckBox(box, text, "typed");
                Paste(box.edit, text);
                CheckBox(box, text, "pasted");
            }
        }
    }
}

// A row for every fault the masks and filters had: the text typed key by
// key, what the box shows, and what the window reads from it.
TEST_F(TypedKeys, TheFaultsOfTheMasksAndFilters)
{
    const struct Row {
        const char16_t* where;
        const char16_t *typed, *shown;
        double value;          // when it reads
        const char16_t* words; // when it does not
    } rows[] = {
        // Zeros in front were moved into the decimals: "4.391", "-0.050", "1.1400", "6.562.123".
        {u"工区参数 右Y", u"0439180", u"0439180.000", 439180, nullptr},
        {u"工区参数 右H", u"-00.5", u"-00.500", -0.5, nullptr},
        {u"单点坐标换带 东Y", u"0656256.123", u"0656256.123", 656256.123, nullptr},
        {u"手持GPS 东Y", u"0656256.123", u"0656256.123", 656256.123, nullptr},
        {u"坐标自由变换 中央子午线", u"0114", u"0114.0000", 114, nullptr},
        {u"手持GPS 自由中央经线", u"0114", u"0114.0000", 114, nullptr},
        {u"自由文本 中央子午线", u"0114", u"0114.0000", 114, nullptr},
        // A fourth decimal was cut without a word: it stays, and the box says what it takes.
        {u"工区参数 左H", u"12.3456", u"12.3456", 0, u"小数部分最多 3 位"},
        {u"工区参数 左X", u"4391819.3165", u"4391819.3165", 0, u"小数部分最多 3 位"},
        {u"单点坐标换带 北X", u"4391819.3165", u"4391819.3165", 0, u"小数部分最多 3 位"},
        {u"手持GPS 纬度秒", u"26.1234", u"26.1234", 0, u"小数部分最多 3 位"},
        // A doubled point was read as one.
        {u"工区参数 右X", u"439..000", u"439..000", 0, u"不是一个数"},
        {u"手持GPS 北X", u"439..000", u"439..000", 0, u"不是一个数"},
        // The sheet window's filter swallowed a point or a minus, or held a number to its range.
        {u"图幅编号 纬度的度", u"39.5", u"39.5", 0, u"不能有小数"},
        {u"图幅编号 纬度的度", u"38.9", u"38.9", 0, u"不能有小数"},
        {u"图幅编号 纬度的度", u"9.5", u"9.5", 0, u"不能有小数"},
        {u"图幅编号 经度的度", u"117.5", u"117.5", 0, u"不能有小数"},
        {u"图幅编号 纬度的分", u"30.5", u"30.5", 0, u"不能有小数"},
        {u"图幅编号 经度的分", u"-5", u"-5", 0, u"应在 0 到 59 之间"},
        {u"图幅编号 纬度的秒", u"-5", u"-5", 0, u"不能为负数"},
        {u"图幅编号 经度的度", u"200", u"200", 0, u"应在 -179 到 179 之间"},
        // The handheld-GPS boxes held a number to their limits.
        {u"手持GPS 纬度度", u"95", u"95", 0, u"应在 -89 到 89 之间"},
        {u"手持GPS 经度分", u"75", u"75", 0, u"应在 0 到 59 之间"},
    };
    for (auto* open : {ZoneChange, WorkArea, Gps, FreeMeridian, FreeText, SheetNumbers}) {
        const OpenWindow w = Show(open);
        for (const Row& r : rows) {
            const QString where = QString::fromUtf16(r.where);
            for (const TypedBox& box : w.boxes) {
                if (box.where != where)
                    continue;
                SCOPED_TRACE(where.toStdString() + " “" + QString::fromUtf16(r.typed).toStdString() + "”");
                Type(box.edit, QString::fromUtf16(r.typed));
                EXPECT_EQ(box.edit->text(), QString::fromUtf16(r.shown));
                const Verdict v = box.read(box.edit->text());
                if (r.words) {
                    EXPECT_FALSE(v.reads);
                    EXPECT_TRUE(v.words.contains(QString::fromUtf16(r.words))) << v.words.toStdString();
                } else {
                    EXPECT_TRUE(v.reads) << v.words.toStdString();
                    EXPECT_DOUBLE_EQ(v.value, r.value);
                }
            }
        }
    }
}

namespace {

// The keys of the tests below: characters typed, and the editing keys
// written as arrows: ⌦ Delete, ⌫ Backspace, ← and → the caret keys, ⇤ Home, ⇥ End.
void Press(QLineEdit* edit, QChar key)
{
    switch (key.unicode()) {
    case u'⌦': QTest::keyClick(edit, Qt::Key_Delete); break;
    case u'⌫': QTest::keyClick(edit, Qt::Key_Backspace); break;
    case u'←': QTest::keyClick(edit, Qt::Key_Left); break;
    case u'→': QTest::keyClick(edit, Qt::Key_Right); break;
    case u'⇤': QTest::keyClick(edit, Qt::Key_Home); break;
    case u'⇥': QTest::keyClick(edit, Qt::Key_End); break;
    default: QTest::keyClick(edit, key.toLatin1()); break;
    }
}

// What the keys mean in a masked box, worked out key by key apart from the
// box: the text the user's keys made (`typed`) with the caret among what the
// box shows, the mask's padding behind it. The padding is not the user's
// text: Delete and Backspace there remove nothing (Backspace moves the caret);
// a key typed behind some of it makes that part typed.
struct KeysMeaning {
    QString pattern;
    int budget;
    QString typed;
    qsizetype caret = 0;

    QString shown() const { return MaskNumberInput(typed, pattern, budget); }
    void press(QChar key)
    {
        const QString before = shown();
        const qsizetype n = typed.size();
        switch (key.unicode()) {
        case u'⌦':
            if (caret < n)
                typed.remove(caret, 1);
            break;
        case u'⌫':
            if (caret > 0 && caret <= n)
                typed.remove(caret - 1, 1);
            if (caret > 0)
                --caret;
            break;
        case u'←': caret = std::max<qsizetype>(caret - 1, 0); break;
        case u'→': caret = std::min(caret + 1, before.size()); break;
        case u'⇤': caret = 0; break;
        case u'⇥': caret = before.size(); break;
        default:
            typed = caret <= n ? typed.left(caret) + key + typed.mid(caret) : before.left(caret) + key;
            ++caret;
            break;
        }
    }
};

} // namespace

// The mask padded "2393" to "2393.000" and Delete there took the padding's
// point away: the box read 2393000, and ".786" typed next left "2393.786000"
// (refused, "小数部分最多 3 位"); "760", Delete read 760000 and "-03", Delete
// -3000. Delete and Backspace at the padding leave the typed digits as they are.
TEST_F(TypedKeys, DeleteAndBackspaceAtThePaddingKeepTheTypedNumber)
{
    const struct Row {
        const char16_t *keys, *shown;
        double value;
    } rows[] = {
        {u"2393⌦.786", u"2393.786", 2393.786},
        {u"760⌦", u"760.000", 760},
        {u"-03⌦", u"-03.000", -3},
        {u"760→⌫", u"760.000", 760},
        {u"760⇥⌫⌫⌫⌫⌫", u"76.000", 76},
        {u"760→5", u"760.500", 760.5},
        {u"760→⌫5", u"7605.000", 7605},
        {u"760.5←⌫", u"7605.000", 7605},
        {u"760⇥←⌫", u"760.000", 760},
        {u"1⇤⌦", u"", 0},
    };
    const OpenWindow w = Show(WorkArea);
    const TypedBox& box = w.boxes[2]; // 工区参数 左H, "-0.000"
    for (const Row& r : rows) {
        const QString keys = QString::fromUtf16(r.keys);
        SCOPED_TRACE(keys.toStdString());
        Type(box.edit, QString());
        for (const QChar k : keys)
            Press(box.edit, k);
        EXPECT_EQ(box.edit->text(), QString::fromUtf16(r.shown));
        const Verdict v = box.read(box.edit->text());
        if (!box.edit->text().isEmpty()) {
            EXPECT_TRUE(v.reads) << v.words.toStdString();
            EXPECT_DOUBLE_EQ(v.value, r.value);
        }
    }
}

// Random keys typed into masked boxes: after every key the box shows what the
// keys mean (the text they made, padded) with the caret where they put it, so
// the typed digits are kept and the box reads as the number typed.
TEST(NumberBoxMaskKeys, RandomKeysKeepWhatTheKeysMean)
{
    QWidget window;
    auto* line = new QLineEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("114"), QStringLiteral("117")});
    combo->setEditable(true);
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    AttachNumberBoxMask(line, QStringLiteral("-0.000"), 7);
    AttachNumberBoxMask(combo, QStringLiteral("0.0000"), 3);
    combo->move(0, 40);
    window.show();
    const QString keys = QStringLiteral("0123456789012345.-⌦⌫⌦⌫←→⇤⇥");
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pick(0, int(keys.size()) - 1), length(1, 16);
    const struct {
        QLineEdit* edit;
        QString pattern;
        int budget;
    } boxes[] = {{line, QStringLiteral("-0.000"), 7}, {combo->lineEdit(), QStringLiteral("0.0000"), 3}};
    for (const auto& box : boxes) {
        for (int run = 0; run < 300; ++run) {
            box.edit->setFocus();
            box.edit->selectAll();
            QTest::keyClick(box.edit, Qt::Key_Delete);
            KeysMeaning meant{box.pattern, box.budget, QString()};
            QString pressed;
            const int count = length(random);
            for (int i = 0; i < count; ++i) {
                const QChar k = keys.at(pick(random));
                pressed += k;
                Press(box.edit, k);
                meant.press(k);
                const QString shown = box.edit->text();
                const std::string where = box.pattern.toStdString() + " keys “" + pressed.toStdString() + "” show “"
                    + shown.toStdString() + "”, meant “" + meant.shown().toStdString() + "”";
                ASSERT_EQ(shown, meant.shown()) << where;
                ASSERT_EQ(box.edit->cursorPosition(), meant.caret) << where;
                // The typed text whole in front, and the number it reads as.
                ASSERT_TRUE(shown.startsWith(meant.typed)) << where;
                const NumberReading typed = ReadNumber(meant.typed), read = ReadNumber(shown);
                ASSERT_EQ(read.reads(), typed.reads()) << where;
                if (typed.reads()) {
                    ASSERT_EQ(read.value, typed.value) << where;
                }
            }
        }
    }
}

// A look at a window after the fault rows' texts are typed into its boxes, on
// a real display (QY_TYPED_LOOK: zb2, zb3, zb4, ziyou, zwx or dc1):
//   QY_TYPED_LOOK=zb3 QT_QPA_PLATFORM=xcb build/bin/tests_reading
//       --gtest_also_run_disabled_tests --gtest_filter=TypedKeys.DISABLED_Look
TEST_F(TypedKeys, DISABLED_Look)
{
    const QByteArray which = qgetenv("QY_TYPED_LOOK");
    const struct {
        const char* name;
        OpenWindow (*open)();
        std::vector<std::pair<int, const char16_t*>> typed; // box index, text
    } looks[] = {
        {"zb2", ZoneChange, {{0, u"4391819.3165"}, {1, u"0656256.123"}}},
        {"zb3", WorkArea, {{0, u"439..000"}, {1, u"0439"}, {2, u"12.3456"}, {3, u"4391770"}, {4, u"0439180"},
                           {5, u"-00.5"}}},
        {"zb4", Gps, {{0, u"95"}, {1, u"75"}, {2, u"07.5"}, {7, u"04391819"}, {8, u"0656256.123"}, {10, u"178"}}},
        {"ziyou", FreeMeridian, {{0, u"0114"}}},
        {"zwx", FreeText, {{0, u"178"}}},
        {"dc1", SheetNumbers, {{0, u"39.5"}, {1, u"-5"}, {3, u"117.5"}, {4, u"30.5"}}},
    };
    for (const auto& look : looks) {
        if (which != look.name)
            continue;
        const OpenWindow w = Show(look.open);
        for (const auto& [box, text] : look.typed)
            Type(w.boxes[size_t(box)].edit, QString::fromUtf16(text));
        static_cast<QDialog*>(w.window.get())->exec();
    }
}
