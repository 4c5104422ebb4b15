#pragma once
// Readable failure output for Qt types in GoogleTest assertions: include this in
// a test file and QString comparisons print as UTF-8 text.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
