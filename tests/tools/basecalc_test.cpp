#include <gtest/gtest.h>

#include "tools/basecalc.h"
#include "toolstest.h"

using namespace qy;

namespace {

class BaseCalc : public test::ToolsTest {
protected:
    // Types the characters on the keypad: digits, "." and "-".
    void Type(const char* keys)
    {
        for (const char* p = keys; *p; ++p) {
            if (*p == '.')
                calc.pointKey();
            else if (*p == '-')
                calc.minusKey();
            else
                calc.digitKey(QLatin1Char(*p));
        }
    }
    // Makes box 1 or 2 active and types its text in the current base.
    void Enter(int box, const char* keys)
    {
        calc.gotFocus(box);
        calc.clearKey();
        Type(keys);
        calc.lostFocus(box, calc.savedCaret(box), 0);
    }
    QString Result() const { return calc.resultText(); }

    BaseCalculator calc;
};

TEST_F(BaseCalc, KeypadTypesAtTheSavedCaret)
{
    struct Row {
        const char* name;
        int base;
        const char* text;
        int caret, selection;
        char key; // a digit, '.', '-', '<' delete, '!' clear
        const char* expected;
        int expectedCaret;
    };
    const Row rows[] = {
        {"digit at the end", 2, "1111", 4, 0, '1', "11111", 5},
        {"digit replaces the selection", 10, "1234", 2, 1, '9', "1294", 3},
        {"delete takes the selection and the character before it", 10, "1234", 2, 1, '<', "14", 1},
        {"delete at the start removes nothing", 10, "12", 0, 0, '<', "12", 0},
        {"caret before the sign types nothing and moves to the end", 10, "-12", 0, 0, '3', "-12", 3},
        {"caret beyond the text comes back to its end", 16, "AB", 9, 0, 'C', "ABC", 3},
        {"minus in front", 2, "101", 3, 0, '-', "-101", 4},
        {"minus never removes a sign", 2, "-101", 2, 0, '-', "-101", 2},
        {"a second point types nothing", 10, "1.5", 1, 0, '.', "1.5", 1},
        {"point before the sign moves to the end", 10, "-1", 0, 0, '.', "-1", 2},
        {"point at the caret", 10, "15", 1, 0, '.', "1.5", 2},
        {"clear empties the box", 8, "777", 2, 1, '!', "", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        calc = BaseCalculator();
        calc.chooseBase(r.base);
        Enter(1, r.text);
        calc.gotFocus(1);
        calc.lostFocus(1, r.caret, r.selection);
        switch (r.key) {
        case '.': calc.pointKey(); break;
        case '-': calc.minusKey(); break;
        case '<': calc.deleteKey(); break;
        case '!': calc.clearKey(); break;
        default: calc.digitKey(QLatin1Char(r.key)); break;
        }
        EXPECT_EQ(calc.operandText(1), QString::fromUtf8(r.expected));
        EXPECT_EQ(calc.savedCaret(1), r.expectedCaret);
    }
}

TEST_F(BaseCalc, CaretBeforeTheSignThenTypesAtTheEnd)
{
    calc.chooseBase(10);
    Enter(1, "-12");
    calc.lostFocus(1, 0, 0);
    calc.takeFocusRequest();
    calc.digitKey(QLatin1Char('3'));
    EXPECT_EQ(calc.operandText(1), QStringLiteral("-12"));
    EXPECT_FALSE(calc.takeFocusRequest()) << "the focus stays on the key";
    calc.digitKey(QLatin1Char('3'));
    EXPECT_EQ(calc.operandText(1), QStringLiteral("-123"));
    const auto focus = calc.takeFocusRequest();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->box, 1);
    EXPECT_EQ(focus->caret, 4);
}

TEST_F(BaseCalc, LengthLimitsRefuseWithTheOperandsMessage)
{
    calc.chooseBase(10);
    Enter(1, "12345678901234567890123456789"); // 29 digits: accepted up to here
    EXPECT_EQ(calc.operandText(1).size(), 29);
    calc.digitKey(QLatin1Char('1'));
    EXPECT_EQ(calc.operandText(1).size(), 29);
    EXPECT_EQ(Result(), QStringLiteral("第一个数字太长了！"));

    calc.chooseBase(16);
    calc.gotFocus(2);
    calc.clearKey();
    Type("ABCDEFABCDEFABCDEFABCDEFABCDEF"); // 30 characters
    calc.digitKey(QLatin1Char('1'));
    EXPECT_EQ(calc.operandText(2).size(), 31);
    EXPECT_TRUE(Result().isEmpty());
    calc.digitKey(QLatin1Char('1'));
    EXPECT_EQ(calc.operandText(2).size(), 31);
    EXPECT_EQ(Result(), QStringLiteral("第二个数字太长了！"));
    calc.deleteKey();
    EXPECT_TRUE(Result().isEmpty());

    calc.chooseBase(2);
    calc.clearKey();
    Type("1111111111111111111111111111111111111111"); // base 2 has no limit
    EXPECT_EQ(calc.operandText(2).size(), 40);

    // Base 8 is held to 31 characters like base 16.
    calc.chooseBase(8);
    calc.clearKey();
    Type("123456701234567012345670123456"); // 30 characters
    calc.digitKey(QLatin1Char('7'));
    EXPECT_EQ(calc.operandText(2).size(), 31);
    EXPECT_TRUE(Result().isEmpty());
    calc.digitKey(QLatin1Char('7'));
    EXPECT_EQ(calc.operandText(2).size(), 31);
    EXPECT_EQ(Result(), QStringLiteral("第二个数字太长了！"));
}

TEST_F(BaseCalc, ChangeOfBaseRewritesBothOperands)
{
    struct Row {
        int from, to;
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {10, 2, "10", "1010"},
        {10, 2, "", "0"},
        {16, 2, "1F", "00011111"},
        {8, 2, "7", "111"},
        {2, 16, "101", "5"},
        {16, 2, "5", "0101"},
        {2, 8, "1010.1", "12.4"},
        {10, 16, "-255.5", "-FF.8"},
        {8, 10, "17", "15"},
        {16, 8, "FF", "377"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        calc = BaseCalculator();
        calc.chooseBase(r.from);
        Enter(2, r.text);
        calc.chooseBase(r.to);
        EXPECT_EQ(calc.operandText(2), QString::fromUtf8(r.expected));
        EXPECT_EQ(calc.currentBase(), r.to);
        EXPECT_EQ(calc.previousBase(), r.from);
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(BaseCalc, NotesAndKeysFollowTheBase)
{
    calc.chooseBase(8);
    EXPECT_EQ(calc.noteText(), BaseNote(8) + QStringLiteral("\r\n   以前为 2进制，当前为 8进制。"));
    EXPECT_TRUE(calc.noteText().startsWith(QStringLiteral("   [八进制]--比较简单")));
    EXPECT_TRUE(calc.digitEnabled(QLatin1Char('7')));
    EXPECT_FALSE(calc.digitEnabled(QLatin1Char('8')));
    calc.chooseBase(8);
    EXPECT_TRUE(calc.noteText().endsWith(QStringLiteral("以前为 8进制，当前为 8进制。")));
    calc.chooseBase(16);
    EXPECT_TRUE(calc.digitEnabled(QLatin1Char('F')));
    calc.chooseBase(2);
    EXPECT_FALSE(calc.digitEnabled(QLatin1Char('2')));

    // A logical operation replaces the whole note; an arithmetic one leaves it.
    calc.chooseOperation(BaseOperation::And);
    EXPECT_EQ(calc.operationCaption(), QStringLiteral("与 And"));
    EXPECT_EQ(calc.noteText(), LogicalOperationNote(BaseOperation::And));
    EXPECT_TRUE(calc.noteText().endsWith(
        QStringLiteral("\r\n其它进制的逻辑计算都化为二进制，进行逻辑运算得到结果后，再转回原进制。")));
    calc.chooseOperation(BaseOperation::Subtract);
    EXPECT_EQ(calc.operationCaption(), QStringLiteral("减法 -"));
    EXPECT_EQ(calc.noteText(), LogicalOperationNote(BaseOperation::And));
    calc.chooseOperation(BaseOperation::Not);
    EXPECT_FALSE(calc.firstOperandShown());
    calc.chooseOperation(BaseOperation::Remainder);
    EXPECT_TRUE(calc.firstOperandShown());
    EXPECT_EQ(calc.operationCaption(), QStringLiteral("求余数\\"));
}

// A conversion that cannot read an operand shows its message box; the operand
// keeps its text while it still reads in the new base and is emptied otherwise,
// never left as the routines' "-1".
TEST_F(BaseCalc, UnreadableOperandsDuringAChangeOfBase)
{
    calc.chooseBase(10);
    Enter(1, "-");
    Enter(2, "99999999999999999999999999999"); // beyond the decimal's range
    calc.chooseBase(2);
    EXPECT_EQ(calc.operandText(1), QStringLiteral("-"));
    EXPECT_EQ(calc.operandText(2), QString());
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("把数-由十进制转换为二进制时，出现超出范围的错误！计算结果无效，请修改数据后再计算。"));
    EXPECT_EQ(host->messages[1].text, QStringLiteral("把数99999999999999999999999999999由十进制转换为二进制时，"
                                                     "出现超出范围的错误！计算结果无效，请修改数据后再计算。"));
    // In base 2 a lone "-" counts as 0.
    calc.compute();
    EXPECT_EQ(calc.operandText(1), QStringLiteral("0"));
    EXPECT_EQ(Result(), QStringLiteral("0"));
}

const char* kWrong = "数据有误或超出计算范围，请修改后再计算！";
const char* kOwnFailure = "数据有误或超出计算范围，请修改后再计算。";

TEST_F(BaseCalc, EveryOperationInEveryBase)
{
    // 12 and 5 in each base.
    struct Base {
        int base;
        const char *a, *b;
    };
    const Base bases[] = {{2, "1100", "101"}, {8, "14", "5"}, {10, "12", "5"}, {16, "C", "5"}};
    struct Row {
        BaseOperation op;
        const char* results[4]; // base 2, 8, 10, 16
    };
    const Row rows[] = {
        {BaseOperation::Add, {"10001", "21", "17", "11"}},
        {BaseOperation::Subtract, {"111", "7", "7", "7"}},
        {BaseOperation::Multiply, {"111100", "74", "60", "3C"}},
        {BaseOperation::Divide,
         // 92 fraction bits, the last few below the decimal's smallest step
         {"10.01100110011001100110011001100110011001100110011001100110011001100110011001100110011001100111",
          "2.3146314631463146314631463146316", "2.4", "2.66666666666666666666667"}},
        {BaseOperation::Power, {"111100110000000000", "746000", "248832", "3CC00"}},
        {BaseOperation::Remainder, {"10", "2", "2", "2"}},
        {BaseOperation::And, {"100", "4", "4", "4"}},
        {BaseOperation::Or, {"1101", "15", "13", "D"}},
        {BaseOperation::Not, {"-10", "-2", "-2", "-2"}},
        {BaseOperation::Xor, {"1001", "11", "9", "9"}},
        {BaseOperation::AndNot, {"-11", "-3", "-3", "-3"}},
        {BaseOperation::OrNot, {"-10", "-2", "-2", "-2"}},
    };
    for (const Row& r : rows) {
        for (int i = 0; i < 4; ++i) {
            const Base& base = bases[i];
            SCOPED_TRACE(BaseOperationName(r.op).toStdString() + " in base " + std::to_string(base.base));
            calc = BaseCalculator();
            calc.chooseBase(base.base);
            Enter(1, base.a);
            Enter(2, base.b);
            calc.chooseOperation(r.op);
            calc.compute();
            EXPECT_EQ(Result(), QString::fromUtf8(r.results[i]));
            EXPECT_EQ(calc.operandText(1), QString::fromUtf8(base.a));
            EXPECT_EQ(CalcErrorCount, 0);
        }
    }
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(BaseCalc, ExamplesSignsAndFailures)
{
    struct Row {
        int base;
        BaseOperation op;
        const char *a, *b;
        const char* result;
        const char* operand1; // as rewritten
    };
    const Row rows[] = {
        {10, BaseOperation::Subtract, "12", "20", "-8", "12"},
        {10, BaseOperation::Divide, "1", "3", "0.3333333333333333333333333333", "1"},
        {10, BaseOperation::Add, "007.50", "0", "7.5", "7.5"},
        {2, BaseOperation::Add, "101", "11", "1000", "101"},
        {2, BaseOperation::Add, "", "11", "11", "0"},
        {8, BaseOperation::Add, "007", "1", "10", "07"},
        {16, BaseOperation::Multiply, "FF", "2", "1FE", "FF"},
        {2, BaseOperation::Power, "10", "11", "1000", "10"},
        {10, BaseOperation::Remainder, "17", "5", "2", "17"},
        {10, BaseOperation::Remainder, "-17", "5", "-2", "-17"},
        {10, BaseOperation::Remainder, "7", "0", kWrong, "7"},
        {10, BaseOperation::Divide, "7", "0", kOwnFailure, "7"},
        {10, BaseOperation::And, "-5", "3", "1", "-5"},
        {10, BaseOperation::And, "-5", "-3", "-1", "-5"},
        {10, BaseOperation::Or, "-5", "3", "-7", "-5"},
        {10, BaseOperation::Xor, "0", "5", "5", "0"},
        {10, BaseOperation::Xor, "-6", "3", "-5", "-6"},
        {10, BaseOperation::Xor, "-6", "-3", "5", "-6"},
        {10, BaseOperation::And, "3000000000", "1", kOwnFailure, "3000000000"},
        {10, BaseOperation::Or, "5.5", "0", "6", "5.5"},
        {10, BaseOperation::Or, "2.5", "0", "2", "2.5"},
        {2, BaseOperation::Not, "1", "101", "-10", "1"},
        {10, BaseOperation::Add, "-", "1", "第一个数“-”不是一个数，请修改后再计算。", "-"},
        {10, BaseOperation::Add, "1", ".", "第二个数“.”不是一个数，请修改后再计算。", "1"},
        {10, BaseOperation::Add, "1", "-.", "第二个数“-.”不是一个数，请修改后再计算。", "1"},
        {2, BaseOperation::Add, "-", "1", "1", "0"},
        {10, BaseOperation::Multiply, "99999999999999", "99999999999999999", kOwnFailure, "99999999999999"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.a) + " " + BaseOperationName(r.op).toStdString() + " " + r.b);
        calc = BaseCalculator();
        calc.chooseBase(r.base);
        Enter(1, r.a);
        Enter(2, r.b);
        calc.chooseOperation(r.op);
        calc.compute();
        EXPECT_EQ(Result(), QString::fromUtf8(r.result));
        EXPECT_EQ(calc.operandText(1), QString::fromUtf8(r.operand1));
    }
}

// The "0" the window puts into an empty box gives way to the first digit, after
// a compute as after a change of base, however often; a "0" the user typed
// stays a digit through both.
TEST_F(BaseCalc, ZeroPlacedOrTypedAcrossComputes)
{
    struct Row {
        const char* name;
        const char* typed; // box 2's keys before the steps
        const char* steps; // 'c' compute, 'f' a compute that fails (a division by 0), '2' or 'a' change to base 2 or 10
        const char* shown; // box 2 after the steps
        const char* after; // box 2 after the key 1
    };
    const Row rows[] = {
        {"an empty box after a compute", "", "c", "0", "1"},
        {"an empty box after two computes", "", "cc", "0", "1"},
        {"an empty box after a change of base and a compute", "", "ac", "0", "1"},
        {"a typed 0 after a compute", "0", "c", "0", "01"},
        {"a typed 0 after two computes", "0", "cc", "0", "01"},
        {"a typed 0 after a change of base", "0", "a", "0", "01"},
        {"a typed 0 after a change of base and back and a compute", "0", "a2c", "0", "01"},
        {"a typed -0 read as 0 by a compute", "-0", "c", "0", "1"},
        {"an empty box after a failed compute", "", "f", "0", "1"},
        {"an empty box after a compute and a failed one", "", "cf", "0", "1"},
        {"a typed 0 after a failed compute", "0", "f", "0", "01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        calc = BaseCalculator();
        Enter(1, "1");
        Enter(2, r.typed);
        for (const char* p = r.steps; *p; ++p) {
            if (*p == 'c') {
                calc.compute();
            } else if (*p == 'f') {
                calc.chooseOperation(BaseOperation::Divide);
                calc.compute();
                EXPECT_EQ(Result(), QString::fromUtf8(kOwnFailure));
                calc.chooseOperation(BaseOperation::Add);
            } else
                calc.chooseBase(*p == 'a' ? 10 : 2);
        }
        EXPECT_EQ(calc.operandText(2), QString::fromUtf8(r.shown));
        calc.gotFocus(2);
        calc.lostFocus(2, calc.savedCaret(2), 0);
        calc.digitKey(QLatin1Char('1'));
        EXPECT_EQ(calc.operandText(2), QString::fromUtf8(r.after));
    }
}

TEST_F(BaseCalc, LongResultsShowTheLengthNote)
{
    calc.chooseBase(2);
    Enter(1, "10");
    Enter(2, "100100"); // 36
    calc.chooseOperation(BaseOperation::Power);
    calc.compute(); // 2^36: "1" and 36 zeros, 37 characters
    EXPECT_EQ(Result().size(), 37);
    EXPECT_TRUE(calc.lengthNoteShown());
    EXPECT_EQ(calc.lengthNote(), QStringLiteral("计算结果为 37 位，显示框不能完全显示，敬请注意！"));

    Enter(1, "10");
    Enter(2, "100011"); // 35: 36 characters
    calc.compute();
    EXPECT_EQ(Result().size(), 36);
    EXPECT_FALSE(calc.lengthNoteShown());

    // A failure of the window's own arithmetic leaves the note as it was.
    Enter(2, "100100");
    calc.compute();
    EXPECT_TRUE(calc.lengthNoteShown());
    calc.chooseOperation(BaseOperation::Divide);
    Enter(2, "0");
    calc.compute();
    EXPECT_EQ(Result(), QString::fromUtf8(kOwnFailure));
    EXPECT_TRUE(calc.lengthNoteShown());
}

} // namespace
