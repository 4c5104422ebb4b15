// Checks the decimal type against decimal_cases.txt: random operations whose
// results were computed independently with exact fractions (decimal_cases.py).
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <filesystem>

#include "platform/decimal.h"

using namespace qy;

namespace {

// The value with all its scale's digits, trailing zeros kept ("-1.500", "0.00").
std::string ScaledText(const Decimal& d)
{
    char digits[40];
    const int n = d.magnitudeDigits(digits);
    std::string s(digits, static_cast<size_t>(n));
    if (d.scale() > 0) {
        if (static_cast<int>(s.size()) <= d.scale()) s.insert(0, static_cast<size_t>(d.scale() + 1 - s.size()), '0');
        s.insert(s.size() - static_cast<size_t>(d.scale()), 1, '.');
    }
    return (d.isNegative() ? "-" : "") + s;
}

} // namespace

// Plain-text lines ("a op b value") check the value; scaled lines ("a op b
// value-at-its-scale flag") also check the scale, the sign and, for products and
// quotients, the rounded flag.
TEST(Decimal, AgreesWithExactReferenceResults)
{
    const auto path = std::filesystem::path(QY_TEST_SOURCE_DIR) / "decimal_cases.txt";
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    int plain = 0, scaled = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const QStringList f = line.split(u' ');
        ASSERT_TRUE(f.size() == 4 || f.size() == 5) << line.toStdString();
        const bool atScale = f.size() == 5;
        std::string got, flag = ".";
        try {
            const Decimal a = Decimal::fromText(f[0]);
            Decimal r;
            bool rounded = false;
            if (f[1] == u"=") {
                r = a;
            } else {
                const Decimal b = Decimal::fromText(f[2]);
                switch (f[1][0].unicode()) {
                case '+': r = a + b; break;
                case '-': r = a - b; break;
                case '*':
                    r = a * b;
                    EXPECT_EQ(Decimal::multiply(a, b, rounded), r);
                    flag = rounded ? "rounded" : "exact";
                    break;
                default:
                    r = a / b;
                    EXPECT_EQ(Decimal::divide(a, b, rounded), r);
                    flag = rounded ? "rounded" : "exact";
                    break;
                }
            }
            got = atScale ? ScaledText(r) : r.toText().toStdString();
        } catch (const NumberError& e) {
            got = e.kind == NumberError::Overflow ? "overflow"
                : e.kind == NumberError::DivisionByZero ? "division-by-zero" : "error";
            flag = ".";
        }
        EXPECT_EQ(got, f[3].toStdString()) << line.toStdString();
        if (atScale) {
            EXPECT_EQ(flag, f[4].toStdString()) << line.toStdString();
            ++scaled;
        } else {
            ++plain;
        }
    }
    EXPECT_EQ(plain, 3000);
    EXPECT_EQ(scaled, 7500);
}
