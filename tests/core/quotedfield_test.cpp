#include <gtest/gtest.h>

#include <QStringList>

#include "core/quotedfield.h"

namespace qy {
namespace {

// The fields of a line cut at commas, a quoted one its text inside the quotes.
QStringList CutAtCommas(const QString& line)
{
    const auto separates = [](QChar c) { return c == u','; };
    const std::vector<QuotedSpan> spans = QuotedSpans(line, separates);
    QStringList fields;
    qsizetype start = 0;
    size_t next = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (next < spans.size() && i == spans[next].open) {
            i = spans[next].close;
            continue;
        }
        if (i < line.size() && !separates(line[i]))
            continue;
        const bool quoted = next < spans.size() && spans[next].open >= start && spans[next].close < i;
        fields.append(quoted ? Unquoted(line, spans[next++]) : line.mid(start, i - start));
        start = i + 1;
    }
    return fields;
}

TEST(QuotedField, QuotedFieldsAreTakenWholeAndOtherQuotesStay)
{
    struct Case {
        const char16_t* line;
        QStringList fields;
    } cases[] = {
        {u"\"2.35\",1", {u"2.35"_qs, u"1"_qs}},
        {u"\"K1,2\",4391800.1", {u"K1,2"_qs, u"4391800.1"_qs}},
        {u"\"say \"\"hi\"\"\" , 3", {u"say \"hi\""_qs, u" 3"_qs}},
        // A quote inside a field, or one never closed, is a character of it.
        {u"39°39′26.0000\",117", {u"39°39′26.0000\""_qs, u"117"_qs}},
        {u"\"open,1", {u"\"open"_qs, u"1"_qs}},
        // Text after the closing quote: no quoted field.
        {u"\"a\"b,1", {u"\"a\"b"_qs, u"1"_qs}},
        // Blanks before and after the quotes belong to no field's text.
        {u"  \"x\"  ,1", {u"x"_qs, u"1"_qs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutAtCommas(QString::fromUtf16(c.line)), c.fields) << QString::fromUtf16(c.line).toStdString();
}

TEST(QuotedField, OneFieldAndTheWriterArePairs)
{
    for (const QString& text : {u"2.35"_qs, u"a\"b"_qs, u"\"\""_qs, u""_qs, u"K1,2"_qs, u"  x "_qs}) {
        QString back;
        ASSERT_TRUE(UnquotedField(Quoted(text), &back)) << text.toStdString();
        EXPECT_EQ(back, text);
        ASSERT_TRUE(UnquotedField(u" "_qs + Quoted(text) + u"\t"_qs, &back));
        EXPECT_EQ(back, text);
    }
    QString untouched = u"keep"_qs;
    for (const QString& field : {u"2.35"_qs, u"\"a\" \"b\""_qs, u"\"open"_qs, u"x\"y\""_qs}) {
        EXPECT_FALSE(UnquotedField(field, &untouched)) << field.toStdString();
        EXPECT_EQ(untouched, u"keep"_qs);
    }
}

} // namespace
} // namespace qy
