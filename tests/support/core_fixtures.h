#pragma once
// Shared helpers for the calculation core's tests: a tagged view of a value,
// a scoped precision setting and a fixture for evaluating expressions.
#include <gtest/gtest.h>

#include <string>

#include <QString>

#include "core/engine.h"
#include "core/expression.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"

namespace qy::test {

// Texts compare as UTF-8 so that a failure prints readably.
inline std::string S(const QString& s) { return s.toStdString(); }

// "D:" for a decimal, "F:" for a double, "T:" for a text, "I:" for an integer,
// then the value's text: one string shows both what kind came back and its value.
inline QString Show(const CalcValue& v)
{
    const char* tag = v.isDecimal() ? "D:" : v.isDouble() ? "F:" : v.isText() ? "T:" : v.isInteger() ? "I:" : "?:";
    return QString::fromLatin1(tag) + v.toText();
}

// Sets HighPrecision for one test (and, if asked, marks that a double was used),
// clears the error state, and puts the setting back afterwards.
struct ScopedHighPrecision {
    explicit ScopedHighPrecision(short hp = -1, bool doubleUsed = false) : saved(HighPrecision)
    {
        HighPrecision = hp;
        ResetCalcState();
        if (doubleUsed)
            MarkDoubleUsed();
    }
    ~ScopedHighPrecision() { HighPrecision = saved; }
    ScopedHighPrecision(const ScopedHighPrecision&) = delete;
    ScopedHighPrecision& operator=(const ScopedHighPrecision&) = delete;
    short saved;
};

// A fresh engine with high precision and angles in units of 100 per test, messages
// recorded by a fake host; the settings are put back afterwards.
class ExpressionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedHp = HighPrecision;
        savedUnit = AngleUnit;
        InitCalcEngine();
        HighPrecision = -1;
        AngleUnit = 100;
        ResetCalcState();
    }
    void TearDown() override
    {
        HighPrecision = savedHp;
        AngleUnit = savedUnit;
        InitCalcEngine();
    }

    // Evaluates after a reset, as the calculator does.
    QString Eval(const QString& text)
    {
        ResetCalcState();
        return EvaluateExpression(text);
    }

    ScopedFakeHost host;
    short savedHp = 0;
    int savedUnit = 0;
};

} // namespace qy::test
