// The pinned expression results (expression_pinned_cases.h): every case must
// leave what its line of expression_pinned_results.txt pins. A pin file is a
// change detector, not an oracle: a case that moved fails the test, which shows
// each moved case with the values it gave before and gives now, and the whole
// record of the first few. A change that is meant has each new value checked
// against an independent computation before the pins are written again, by the
// separate program write_expression_pins (never by a test).
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "tests/core/expression_pinned_cases.h"
#include "tests/support/core_fixtures.h"

using namespace qy;
using namespace qy::test::pins;

namespace {

class ExpressionPinnedResults : public test::ExpressionFixture {};

TEST_F(ExpressionPinnedResults, SameAsPinned)
{
    const QString path = QStringLiteral(QY_TEST_SOURCE_DIR "/expression_pinned_results.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList pinned = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(pinned.size(), kCases);

    PrepareEngine();
    PinnedCaseRunner runner(host.host);
    QStringList moved;
    for (int n = 0; n < kCases; ++n) {
        const PinnedCase c = runner.next();
        const QString line = PinLine(Digest(c.record), c.results);
        if (line == pinned.at(n))
            continue;
        QString digest;
        PinnedResults before;
        const bool read = ReadPinLine(pinned.at(n), digest, before);
        const PinnedResults now = Escaped(c.results);
        QString entry = QStringLiteral("case %1 (HighPrecision %2, AngleUnit %3): ")
                            .arg(n)
                            .arg(c.highPrecision)
                            .arg(c.angleUnit)
                        + OneLine(c.text) + QStringLiteral("\n    pinned: ")
                        + (read ? before.describe() : QStringLiteral("(unreadable line) ") + pinned.at(n))
                        + QStringLiteral("\n    now:    ") + now.describe();
        if (read && before == now)
            entry += QStringLiteral("\n    (the same values; the trust, the counts, the log or a message moved)");
        if (moved.size() < 20)
            entry += QStringLiteral("\n    record now:\n") + c.record;
        moved << entry;
    }
    EXPECT_TRUE(moved.isEmpty()) << moved.size() << " of " << kCases << " cases moved:\n"
                                 << moved.join(u'\n').toStdString();
}

} // namespace
