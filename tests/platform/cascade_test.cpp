/*
 * Checks the helpers that set list, box, option and check-box values from code and run the
 * handlers registered with OnListClick, OnTextChange and OnClick, as a user's action would. The
 * tests pin down when a write from code counts as an event. Setting a list index always clicks,
 * and a text change runs only when the text differs. Setting an option runs its handler every
 * time, while a check box runs only when it flips. The last test checks colours written as
 * blue-green-red integers or as &H texts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/ui/cascade.h"
#include "platform/ui/colours.h"
#include "tests/support/printers.h"

using namespace qy;

TEST(Cascade, ListIndexRunsTheClickHandlerFromCodeAndFromTheUser)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("六度带"), QStringLiteral("三度带"), QStringLiteral("1.5度带")});
    QList<int> seen;
    OnListClick(&combo, [&] { seen << combo.currentIndex(); });
    SetListIndex(&combo, 1);
    SetListIndex(&combo, 1); // the entry already shown: a click all the same
    EXPECT_TRUE(SetListText(&combo, QStringLiteral("1.5度带")));
    EXPECT_FALSE(SetListText(&combo, QStringLiteral("两度带"))) << "a drop-down list has no such entry";
    combo.setCurrentIndex(0); // the user's choice
    // Only the activated signal stands for the user's pick here. Together with setCurrentIndex it
    // adds a single 0 to seen.
    Q_EMIT combo.activated(0);
    // The two 1s come from both SetListIndex calls and the 2 from the matching SetListText. The
    // failed SetListText adds nothing.
    EXPECT_EQ(seen, (QList<int>{1, 1, 2, 0}));
}

TEST(Cascade, EditableListTypingIsAChangeAndChoosingAnEntryAClick)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({QStringLiteral("117度 <6>"), QStringLiteral("70.30度")});
    QStringList seen;
    OnListClick(&combo, [&] { seen << QStringLiteral("click ") + combo.currentText(); });
    OnTextChange(&combo, [&] { seen << QStringLiteral("change ") + combo.currentText(); });
    combo.setCurrentIndex(1); // the user's choice shows the entry's text
    Q_EMIT combo.activated(1);
    SetListIndex(&combo, 0);
    // Typing into the edit line appends to the shown entry and runs the change handler, not the
    // click handler.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("8"));
    SetBoxText(&combo, QStringLiteral("118"));
    SetBoxText(&combo, QStringLiteral("118")); // the text it holds
    // Going back to index 0 runs a click even though index 0 is still current. The text returning
    // from 118 runs no change handler.
    SetListIndex(&combo, 0); // back from a typed text to the entry shown before
    EXPECT_EQ(seen, (QStringList{"click 70.30度", "click 117度 <6>", "change 117度 <6>8", "change 118",
                                 "click 117度 <6>"}));
}

TEST(Cascade, HandlersNestAndEndOnceTheControlsFit)
{
    // Two boxes that keep each other doubled: each write from code runs the
    // other box's handler inside it; writing what a box holds runs nothing.
    QLineEdit a, b;
    int runs = 0;
    OnTextChange(&a, [&] { ++runs; SetBoxText(&b, a.text() + a.text()); });
    // b writes back to a only once b passes 8 characters, which would end the doubling. Here b
    // only ever holds 2 or 4 characters.
    OnTextChange(&b, [&] { ++runs; if (b.text().size() > 8) SetBoxText(&a, b.text().left(1)); });
    SetBoxText(&a, QStringLiteral("x"));
    EXPECT_EQ(b.text(), QStringLiteral("xx"));
    // The write to a runs a's handler, and its write to b runs b's handler inside it: two runs.
    EXPECT_EQ(runs, 2);
    SetBoxText(&a, QStringLiteral("x"));
    EXPECT_EQ(runs, 2) << "the text it already holds runs nothing";
    // Typing makes a hold "xy", and a's handler then writes "xyxy" to b.
    QTest::keyClicks(&a, QStringLiteral("y"));
    EXPECT_EQ(b.text(), QStringLiteral("xyxy"));

    QPlainTextEdit p;
    int plainRuns = 0;
    OnTextChange(&p, [&] { ++plainRuns; });
    SetBoxText(&p, QStringLiteral("1\n2"));
    // The multi-line box follows the same rule: repeating the same text runs nothing.
    SetBoxText(&p, QStringLiteral("1\n2"));
    EXPECT_EQ(plainRuns, 1);
}

TEST(Cascade, OptionsRunOnEverySetAndCheckBoxesOnChangesOnly)
{
    QWidget w;
    auto* one = new QRadioButton(&w);
    auto* two = new QRadioButton(&w);
    auto* check = new QCheckBox(&w);
    QStringList seen;
    OnClick(one, [&] { seen << QStringLiteral("one"); });
    OnClick(two, [&] { seen << QStringLiteral("two"); });
    OnClick(check, [&] { seen << (check->isChecked() ? QStringLiteral("on") : QStringLiteral("off")); });
    // Setting an option that is already on runs its handler again.
    SetOption(one, true);
    SetOption(one, true);
    SetOption(two, true);
    // Turning two on turns one off, and one's handler does not run for that.
    EXPECT_FALSE(one->isChecked());
    SetOption(two, false);
    EXPECT_FALSE(two->isChecked()) << "setting an option off leaves none on, quietly";
    SetCheck(check, true);
    SetCheck(check, true);
    SetCheck(check, false);
    check->click();
    // Setting two off adds nothing. The check box adds "on" and "off" for its two changes but
    // nothing for the repeated true, then "on" for the user's click.
    EXPECT_EQ(seen, (QStringList{"one", "one", "two", "on", "off", "on"}));
}

TEST(Colours, DesignValuesAreBlueGreenRed)
{
    // BgrColour reads the lowest byte as red and the third byte as blue.
    EXPECT_EQ(BgrColour(0xC0), QColor(0xC0, 0, 0)) << "&HC0 is dark red";
    EXPECT_EQ(BgrColour(0xC00000), QColor(0, 0, 0xC0)) << "&HC00000 is dark blue";
    // The text form takes &H hex digits with an optional closing &. Leading zero bytes are
    // allowed.
    EXPECT_EQ(BgrColourFromText(QStringLiteral("&H00FFC0C0&")), QColor(0xC0, 0xC0, 0xFF)) << "light blue";
    EXPECT_EQ(BgrColourFromText(QStringLiteral("&HC0C000")), QColor(0, 0xC0, 0xC0)) << "teal";
    EXPECT_EQ(BgrValue(BgrColour(0x123456)), 0x123456u);
    // A text without &H, or a value above 24 bits, gives an invalid colour.
    EXPECT_FALSE(BgrColourFromText(QStringLiteral("C0")).isValid());
    EXPECT_FALSE(BgrColourFromText(QStringLiteral("&H1000000")).isValid());
}
