#pragma once
// What the tool tests share: the output settings every tool window sets when it
// loads (high precision, seconds pattern "00.00000"), put back afterwards, and
// a scripted host that records message boxes.
#include <gtest/gtest.h>

#include <QString>

#include "core/engine.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

namespace qy::test {

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHp = HighPrecision;
        savedSeconds = DmsSecondsFormat;
        HighPrecision = -1;
        DmsSecondsFormat = QStringLiteral("00.00000");
        ResetCalcState();
    }
    void TearDown() override
    {
        HighPrecision = savedHp;
        DmsSecondsFormat = savedSeconds;
        ResetCalcState();
    }

    ScopedFakeHost host;
    short savedHp = 0;
    QString savedSeconds;
};

// Text with "|" for CR LF, so that expected rows read on one line.
inline QString Rows(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('|'), QStringLiteral("\r\n"));
}

} // namespace qy::test
