// Checks the decimal type against decimal_cases.txt: random operations whose
// results were computed independently with exact fractions (decimal_cases.py).
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "platform/decimal.h"

using namespace qy;

TEST(Decimal, AgreesWithExactReferenceResults)
{
    // The source folder comes from the build: __FILE__ may be a relative path
    // (a compiler cache rewrites paths), which would depend on the working folder.
    const QString path = QStringLiteral(QY_TEST_SOURCE_DIR "/platform/decimal_cases.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    int checked = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 4) << line.toStdString();
        std::string got;
        try {
            const Decimal a = Decimal::fromText(f[0]);
            Decimal r;
            if (f[1] == u"=") {
                r = a;
            } else {
                const Decimal b = Decimal::fromText(f[2]);
                switch (f[1][0].unicode()) {
                case '+': r = a + b; break;
                case '-': r = a - b; break;
                case '*': r = a * b; break;
                default: r = a / b; break;
                }
            }
            got = r.toText().toStdString();
        } catch (const NumberError& e) {
            got = e.kind == NumberError::Overflow ? "overflow"
                : e.kind == NumberError::DivisionByZero ? "division-by-zero" : "error";
        }
        EXPECT_EQ(got, f[3].toStdString()) << line.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, 3000);
}
