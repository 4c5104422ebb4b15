#pragma once
// Rich-text files that once made the reader slow or wrong, made on demand so the
// repository holds their recipe rather than megabytes: many format changes in
// one paragraph, one long line without breaks, a great many paragraphs, binary
// data given by \binN and \u values outside UTF-16.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace qy::test {

struct HostileRtf {
    const char* name;  // file name
    QByteArray bytes;
};

inline QByteArray ManyFormatRuns(int runs)
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg936{\\colortbl ;\\red255\\green0\\blue0;}";
    out.reserve(runs * 12 + 64);
    for (int i = 0; i < runs; ++i)
        out += (i % 2) ? "\\b0\\cf0 b" : "\\b\\cf1 a";
    out += "}";
    return out;
}

inline QByteArray LongUnbrokenLine(qsizetype bytes)
{
    QByteArray out = "{\\rtf1\\ansi ";
    out += QByteArray(bytes, 'x');
    out += "}";
    return out;
}

inline QByteArray ManyParagraphs(int paragraphs)
{
    QByteArray out = "{\\rtf1\\ansi ";
    out.reserve(paragraphs * 6 + 16);
    for (int i = 0; i < paragraphs; ++i)
        out += "p\\par ";
    out += "}";
    return out;
}

// Eight bytes of binary data (braces, a backslash, a NUL) and the text after it.
inline QByteArray BinaryData()
{
    return QByteArray("{\\rtf1\\ansi before\\bin8 ") + QByteArray("}}{\\\0\xff{x", 8) + QByteArray(" after}");
}

// \u beyond 16 bits, a lone high and a lone low surrogate, and a proper pair.
inline QByteArray OutOfRangeUnicode()
{
    return "{\\rtf1\\ansi a\\u70000?b\\u-40000?c\\u55357?d\\u-9216?e\\u0?f\\u-10179?\\u-8694?g}";
}

inline QList<HostileRtf> HostileRtfFiles()
{
    return {
        {"runs.rtf", ManyFormatRuns(50000)},
        {"longline.rtf", LongUnbrokenLine(1 << 20)},
        {"paragraphs.rtf", ManyParagraphs(400000)},
        {"bin.rtf", BinaryData()},
        {"unicode.rtf", OutOfRangeUnicode()},
    };
}

inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace qy::test
