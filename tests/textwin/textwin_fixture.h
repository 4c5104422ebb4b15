#pragma once
// What the text-box window routines' tests share: the output settings every
// text-box window sets when it loads, the separator ",", and a scripted host.
#include <gtest/gtest.h>

#include "core/engine.h"
#include "grid/text/freecoordtext.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

namespace qy::test {

class TextRoutines : public ::testing::Test {
protected:
    void SetUp() override
    {
        HighPrecision = -1;
        DmsSecondsFormat = QStringLiteral("00.00000");
        DataSeparator = QStringLiteral(",");
        ResetCalcState();
    }
    ScopedFakeHost host;
};

// The first line of a text (without its line end).
inline QString FirstLine(const QString& text)
{
    return text.section(QStringLiteral("\r\n"), 0, 0);
}

// Line n (0-based) of a text.
inline QString Line(const QString& text, int n)
{
    return text.section(QStringLiteral("\r\n"), n, n);
}

} // namespace qy::test
