#include <gtest/gtest.h>

#include "core/bases.h"
#include "core/engine.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

struct BaseSetting {
    BaseSetting() : saved(HighPrecision)
    {
        HighPrecision = -1;
        ResetCalcState();
    }
    ~BaseSetting() { HighPrecision = saved; }
    short saved;
    test::ScopedFakeHost host;
};

QString Tail(const char* from, const char* to)
{
    return QStringLiteral("由") + QString::fromUtf8(from) + QStringLiteral("转换为") + QString::fromUtf8(to)
        + QStringLiteral("时，出现超出范围的错误！计算结果无效，请修改数据后再计算。");
}

QString Text(const CalcValue& v)
{
    return v.toText();
}

struct Row {
    const char* input;
    const char* result;
    bool fails; // message box, log entry and "-1"
};

template <typename F>
void CheckRows(const char* name, F convert, const std::vector<Row>& rows, const QString& boxTail,
               const QString& logText)
{
    for (const Row& r : rows) {
        BaseSetting s;
        const QString input = QString::fromUtf8(r.input);
        const std::string what = std::string(name) + "(" + r.input + ")";
        EXPECT_EQ(convert(CalcValue(input)), QString::fromUtf8(r.result)) << what;
        if (r.fails) {
            ASSERT_EQ(s.host->messages.size(), 1) << what;
            EXPECT_EQ(s.host->messages[0].text, QStringLiteral("把数") + input.trimmed() + boxTail) << what;
            EXPECT_EQ(s.host->messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(CalcErrorCount, 1) << what;
            EXPECT_EQ(CalcFirstError, logText) << what;
        } else {
            EXPECT_TRUE(s.host->messages.isEmpty()) << what;
            EXPECT_EQ(CalcErrorCount, 0) << what;
        }
    }
}

const QString k96Ones = QString(96, QLatin1Char('1'));

} // namespace

TEST(BaseConversions, BinaryToHex)
{
    CheckRows("BinaryToHex", [](const CalcValue& v) { return BinaryToHex(v); },
              {{"1011", "B", false},
               {"11111", "1F", false},
               {"00000001", "01", false},
               {"-1.1", "-1.8", false},
               {".1", ".8", false},
               {"1.", "1", false},
               {"1.11", "1.C", false},
               {"1.101", "1.A", false},
               {"1.00001", "1.08", false},
               {"101abc", "5", false},
               {"  1111 ", "F", false},
               {"", "0", false},
               {"abc", "0", false},
               {"-", "-0", false},
               {"1-1", "1", false},
               {"1.0.1", "-1", true}},
              Tail("二进制", "十六进制"), QStringLiteral("PVuj转换2To16  Error!"));
}

TEST(BaseConversions, HexToBinary)
{
    CheckRows("HexToBinary", [](const CalcValue& v) { return HexToBinary(v); },
              {{"ff", "11111111", false},
               {"-a.8", "-1010.1000", false},
               {"F.8", "1111.1000", false},
               {"1G", "0001", false},
               {"", "0", false},
               {"A.B.C", "-1", true}},
              Tail("十六进制", "二进制"), QStringLiteral("十六进制转换为二进制时，出现超出范围的错误！"));
}

TEST(BaseConversions, BinaryToOctal)
{
    CheckRows("BinaryToOctal", [](const CalcValue& v) { return BinaryToOctal(v); },
              {{"0001", "1", false},
               {"1000", "10", false},
               {"0.1", "0.4", false},
               {"0.01", "0.2", false},
               {"0.11", "0.6", false},
               {"0.000", "0.0", false},
               {"0.00", "0.", false},
               {"000", "0", false},
               {"000.1", "0.4", false},
               {"-11111111", "-377", false},
               {"1.0.1", "-1", true}},
              Tail("二进制", "八进制"), QStringLiteral("二进制转换为八进制时，出现超出范围的错误！"));
}

TEST(BaseConversions, OctalToBinary)
{
    CheckRows("OctalToBinary", [](const CalcValue& v) { return OctalToBinary(v); },
              {{"17", "001111", false},
               {"-7.4", "-111.100", false},
               {"1a", "001", false},
               {"", "0", false},
               {"18", "-1", true},
               {"1A", "-1", true},
               {"1.2.3", "-1", true}},
              Tail("八进制", "二进制"), QStringLiteral("八进制转换为二进制时，出现超出范围的错误！"));
}

TEST(BaseConversions, BinaryToDecimal)
{
    const std::string ones(96, '1');
    const std::string tinyBit = "0." + std::string(94, '0') + "1"; // 2^-95, a double
    const std::string twoTo96 = "1" + std::string(96, '0');
    const std::string ones97(97, '1');
    const std::string twoTo100 = "1" + std::string(100, '0');
    CheckRows("BinaryToDecimal", [](const CalcValue& v) { return Text(BinaryToDecimal(v)); },
              {{"101.1", "5.5", false},
               {"-1.1.1", "-1.625", false},
               {"-", "-0", false},
               {"0.0001", "0.0625", false},
               {"1011abc", "11", false},
               {ones.c_str(), "79228162514264337593543950335", false},
               // From 2^96 up and from 2^-92 down a power is a double, and the sum
               // becomes a double (instead of failing on the decimal's range).
               {tinyBit.c_str(), "2.52435489670724E-29", false},
               {twoTo96.c_str(), "7.92281625142643E+28", false},
               {ones97.c_str(), "1.58456325028529E+29", false},
               {twoTo100.c_str(), "1.26765060022823E+30", false}},
              Tail("二进制", "十进制"), QStringLiteral("二进制转换为十进制时，出现超出范围的错误！"));

    BaseSetting s;
    const CalcValue empty = BinaryToDecimal(QString());
    EXPECT_TRUE(empty.isInteger());
    EXPECT_EQ(empty.toText(), QStringLiteral("0"));
}

TEST(BaseConversions, DecimalToBinary)
{
    const std::string ones(96, '1');
    const std::string minusOnes = "-" + ones;
    const std::string bit92 = "0." + std::string(91, '0') + "1";
    CheckRows("DecimalToBinary", [](const CalcValue& v) { return Text(DecimalToBinary(v)); },
              {{"10", "1010", false},
               {"0.5", "0.1", false},
               {"-6.25", "-110.01", false},
               {"1E3", "1111101000", false},
               {"0", "0", false},
               {"8.0000000000000000000000000001", "1000", false},
               // All 92 fraction bits (trailing zeros dropped); the halving of the
               // running power is rounded at the 28th decimal.
               {"0.9", "0.11100110011001100110011001100110011001100110011001100110011001100110011001100110011001100111", false},
               {"0.1", "0.000110011001100110011001100110011001100110011001100110011001100110011001100110011001100111", false},
               // 3E-28 is 2^-92 (2E-28 at the 28th decimal) with 1E-28 left below the last bit.
               {"0.0000000000000000000000000003", bit92.c_str(), false},
               {"79228162514264337593543950335", ones.c_str(), false},
               {"-79228162514264337593543950335", minusOnes.c_str(), false},
               {"abc", "-1", true},
               {"79228162514264337593543950336", "-1", true}},
              Tail("十进制", "二进制"), QStringLiteral("十进制转换为二进制时，出现超出范围的错误！"));

    BaseSetting s;
    const CalcValue empty = DecimalToBinary(QStringLiteral("  "));
    EXPECT_TRUE(empty.isInteger());
    EXPECT_EQ(empty.toText(), QStringLiteral("0"));
}

TEST(BaseConversions, BinaryRoundTripOfTheLargestDecimal)
{
    BaseSetting s;
    const QString bits = Text(DecimalToBinary(QStringLiteral("-12345678901234567890.123456789")));
    // The powers of one half beyond 2^-91 are doubles: the sum is a double.
    EXPECT_EQ(Text(BinaryToDecimal(bits)), QStringLiteral("-1.23456789012346E+19"));
    EXPECT_EQ(ResultSignificantDigits, 15);
    ResetCalcState();
    const QString shortBits = Text(DecimalToBinary(QStringLiteral("-12345678901234567890.125")));
    EXPECT_EQ(Text(BinaryToDecimal(shortBits)), QStringLiteral("-12345678901234567890.125"));
    ResetCalcState();
    EXPECT_EQ(Text(BinaryToDecimal(k96Ones)), QStringLiteral("79228162514264337593543950335"));
    EXPECT_EQ(CalcErrorCount, 0);
}

TEST(BaseConversions, DecimalLogicalNot)
{
    const QString failure = QStringLiteral("PVuj计算逻辑非 Error!");
    struct NotRow {
        const char* input;
        const char* result;
    };
    for (const NotRow& r : {NotRow{"5", "-2"}, NotRow{"-5", "2"}, NotRow{"0", "-1"}, NotRow{"6.5", "-1"},
                            NotRow{"10", "-5"}}) {
        BaseSetting s;
        EXPECT_EQ(DecimalLogicalNot(QString::fromUtf8(r.input)), QString::fromUtf8(r.result)) << r.input;
        EXPECT_EQ(CalcErrorCount, 0) << r.input;
        EXPECT_TRUE(s.host->messages.isEmpty());
    }
    {
        BaseSetting s;
        EXPECT_EQ(DecimalLogicalNot(QString()), QStringLiteral("-1"));
        EXPECT_EQ(CalcFirstError, failure);
        EXPECT_TRUE(s.host->messages.isEmpty());
    }
    {
        // DecimalToBinary fails with its box and "-1"; the inverse of "-1" is "0".
        BaseSetting s;
        EXPECT_EQ(DecimalLogicalNot(QStringLiteral("abc")), QStringLiteral("0"));
        EXPECT_EQ(s.host->messages.size(), 1);
        EXPECT_EQ(CalcErrorCount, 1);
    }
}

TEST(BaseConversions, StandardSettingUsesDoublePowers)
{
    BaseSetting s;
    HighPrecision = 0;
    EXPECT_EQ(Text(DecimalToBinary(QStringLiteral("10"))), QStringLiteral("1010"));
    EXPECT_EQ(Text(BinaryToDecimal(QStringLiteral("101.1"))), QStringLiteral("5.5"));
    EXPECT_EQ(ResultSignificantDigits, 15);
    EXPECT_EQ(CalcErrorCount, 0);
}
