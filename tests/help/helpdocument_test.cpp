// The help document as written: every "<" opens a tag the document uses, and a
// "<", ">" or "&" that belongs to the text is written as an entity, so that the
// help window shows the whole text (a raw "<" makes the reader take the rest of
// a paragraph for a tag and drop it).
#include <QFile>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDocument = QStringLiteral(QY_TEST_DATA_DIR "/files/帮助文档ZovQy.html");

QString DocumentText()
{
    QFile f(kDocument);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Line number and a piece of the text around position `at`, for a failure.
std::string Where(const QString& html, qsizetype at)
{
    const qsizetype line = html.left(at).count(u'\n') + 1;
    return "line " + std::to_string(line) + ": " + html.mid(qMax<qsizetype>(0, at - 20), 50).toStdString();
}

bool IsNameChar(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'); }

// Every place where the document's source has a "<" that opens no known tag,
// a ">" outside a tag, or an "&" that starts no entity.
QStringList RawMarkupCharacters(const QString& html)
{
    static const QSet<QString> kTags = {
        u"html"_s, u"head"_s, u"meta"_s,  u"title"_s, u"style"_s, u"body"_s, u"div"_s, u"span"_s,
        u"h1"_s,   u"h2"_s,   u"h3"_s,    u"h4"_s,    u"p"_s,     u"br"_s,   u"hr"_s,  u"ul"_s,
        u"ol"_s,   u"li"_s,   u"a"_s,     u"b"_s,     u"i"_s,     u"em"_s,   u"strong"_s, u"code"_s,
        u"pre"_s,  u"sub"_s,  u"sup"_s,   u"table"_s, u"tr"_s,    u"td"_s,   u"th"_s,  u"img"_s,
    };
    QStringList faults;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == u'<') {
            if (html.mid(i, 4) == u"<!--") { // a comment
                const qsizetype end = html.indexOf(u"-->"_s, i + 4);
                i = end < 0 ? html.size() : end + 3;
                continue;
            }
            if (html.mid(i, 9).compare(u"<!DOCTYPE"_s, Qt::CaseInsensitive) == 0) {
                const qsizetype end = html.indexOf(u'>', i);
                i = end < 0 ? html.size() : end + 1;
                continue;
            }
            qsizetype j = i + 1;
            if (j < html.size() && html.at(j) == u'/')
                ++j;
            const qsizetype nameStart = j;
            while (j < html.size() && IsNameChar(html.at(j)))
                ++j;
            const QString name = html.mid(nameStart, j - nameStart).toLower();
            const bool ends = j < html.size() && (html.at(j) == u'>' || html.at(j) == u'/' || html.at(j).isSpace());
            if (!ends || !kTags.contains(name)) {
                faults << QString::fromStdString("raw < at " + Where(html, i));
                ++i;
                continue;
            }
            // The rest of the tag: attributes, quoted values may hold any character.
            QChar quote;
            while (j < html.size() && (!quote.isNull() || html.at(j) != u'>')) {
                const QChar a = html.at(j);
                if (!quote.isNull() && a == quote)
                    quote = QChar();
                else if (quote.isNull() && (a == u'"' || a == u'\''))
                    quote = a;
                else if (quote.isNull() && a == u'<')
                    faults << QString::fromStdString("< inside a tag at " + Where(html, j));
                ++j;
            }
            i = j + 1;
            if (name == u"style" && html.at(nameStart - 1) != u'/') { // the style sheet is no text
                const qsizetype end = html.indexOf(u"</style"_s, i, Qt::CaseInsensitive);
                i = end < 0 ? html.size() : end;
            }
            continue;
        }
        if (c == u'>') {
            faults << QString::fromStdString("raw > at " + Where(html, i));
        } else if (c == u'&') {
            qsizetype j = i + 1;
            if (j < html.size() && html.at(j) == u'#')
                ++j;
            const qsizetype nameStart = j;
            while (j < html.size() && IsNameChar(html.at(j)))
                ++j;
            if (j == nameStart || j >= html.size() || html.at(j) != u';')
                faults << QString::fromStdString("raw & at " + Where(html, i));
        }
        ++i;
    }
    return faults;
}

} // namespace

TEST(HelpDocument, EveryLessThanSignOpensATagAndTextSignsAreEntities)
{
    const QString html = DocumentText();
    ASSERT_FALSE(html.isEmpty()) << kDocument.toStdString();
    const QStringList faults = RawMarkupCharacters(html);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    // The checker itself: it finds each kind of raw sign and passes the rest.
    EXPECT_EQ(RawMarkupCharacters(u"<p>“?Y<=0异常了”</p>"_s).size(), 1);
    EXPECT_EQ(RawMarkupCharacters(u"<p>“<--”和“-->”按钮</p>"_s).size(), 2);
    EXPECT_EQ(RawMarkupCharacters(u"<p>A & B</p><q>"_s).size(), 3); // an unknown tag: its < and its >
    EXPECT_TRUE(RawMarkupCharacters(u"<p class=\"x\">a &lt; b &gt; c &amp; d &#60;<br/></p><!-- <x> -->"_s).isEmpty());

    // What the help window reads shows the texts whole.
    QTextDocument doc;
    doc.setHtml(html);
    const QString shown = doc.toPlainText();
    EXPECT_TRUE(shown.contains(u"“?Y<=0异常了”等以“?”开头的提示"_s));
    EXPECT_TRUE(shown.contains(u"“<--”和“-->”按钮向前、向后浏览"_s));
}
