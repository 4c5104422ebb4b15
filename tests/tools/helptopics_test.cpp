// The help document's topics of the calculator tools and the calculator's
// small windows say each message these windows give, in the words the windows
// use: each example message of a topic is what the window's routine gives for
// the input the topic describes.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/ui/printing.h"
#include "shell/toolreading.h"
#include "tools/angleconvert.h"
#include "tools/oldangleconvert.h"
#include "tools/statisticsrun.h"
#include "toolstest.h"

using namespace qy;
using qy::test::Rows;

namespace {

class HelpTopics : public test::ToolsTest {};

// The text of the topic at the anchor, without its tags, entities read.
QString TopicText(int anchor)
{
    QFile file(QStringLiteral(QY_TEST_DATA_DIR "/files/帮助文档ZovQy.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(anchor));
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(QStringLiteral("<h2"), start + 1);
    QString text = html.mid(start, end < 0 ? -1 : end - start);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// A message as the topic writes it: on one line.
QString OneLine(QString message)
{
    return message.remove(QStringLiteral("\r\n"));
}

} // namespace

TEST_F(HelpTopics, StatisticsTopicListsEveryMessage)
{
    const QString topic = TopicText(47);
    ASSERT_FALSE(topic.isEmpty());
    QStringList messages = {NoNumberColumnMessage(1), OtherShapeMessage({{}, {2, 3, 4}, {}, 1}, 0),
                            OtherShapeMessage({{}, {5, 6, 7, 8, 9, 10}, {}, 1}, 1),
                            OtherShapeMessage({{3, 7}, {}, {}, 1}, 0), OtherShapeMessage({{1}, {}, {}, 2}, 0),
                            StatisticFailedText, StatisticNoValueText, NoPrinterMessage, PrintFailedMessage};
    messages << RunStatistics(Rows("A,656 256.123,2|B,3,4|C,5,x|"), 1, QStringLiteral(","), 15).notice;
    for (const char* words : {"不是一个数", "中间有空格，不是一个数", "中间有逗号，不是一个数", "超出了数值范围",
                              "个数据没有参加统计，前 3 个是："})
        messages << QString::fromUtf8(words);
    for (const QString& m : messages)
        EXPECT_TRUE(topic.contains(OneLine(m))) << m.toStdString();
}

TEST_F(HelpTopics, AngleConverterTopicsQuoteTheirRefusals)
{
    const QString universal = TopicText(45);
    struct Typed {
        int box;
        const char* text;
    };
    for (const Typed& t : {Typed{AngleMinutesBox, "1O"}, Typed{AngleDegreesBox, "45.5"}, Typed{AngleSecondsBox, "-5"},
                           Typed{AngleMinutesBox, "72"}, Typed{AngleSecondsBox, "60"}, Typed{AngleMinutesBox, "5.5"},
                           Typed{AnglePackedBox, "45.7"}, Typed{AnglePackedBox, "1,5"}, Typed{AngleSymbolBox, "117°4514″"},
                           Typed{AngleSymbolBox, "45°3O′"}, Typed{AngleDecimalBox, "1,5"}, Typed{AngleRadianBox, "1e-3"}}) {
        AngleTexts texts;
        texts[static_cast<std::size_t>(t.box)] = QString::fromUtf8(t.text);
        const QString note = ConvertAngleBox(t.box, texts).note;
        EXPECT_TRUE(universal.contains(note)) << note.toStdString();
    }
    const QString older = TopicText(48);
    for (const char* input : {"", "1,5"})
        EXPECT_TRUE(older.contains(ConvertOldAngle(6, QString::fromUtf8(input)).refusal)) << input;
    EXPECT_TRUE(older.contains(ConvertOldAngle(5, QStringLiteral("45.7")).refusal.chopped(8)));
}

TEST_F(HelpTopics, SmallWindowTopicsQuoteTheirRefusals)
{
    const QString integral = TopicText(43), sum = TopicText(44), perm = TopicText(42), variables = TopicText(41);
    EXPECT_TRUE(integral.contains(ReadIntegralSteps(u"1,000").refusal));
    EXPECT_TRUE(integral.contains(ReadIntegralSteps(u"12.5").refusal));
    EXPECT_TRUE(integral.contains(ReadIntegralLimit(false, u"1O").refusal));
    EXPECT_TRUE(integral.contains(ReadIntegralLimit(true, u"").refusal));
    EXPECT_TRUE(sum.contains(ReadSumBound(false, u"1,0").refusal));
    EXPECT_TRUE(sum.contains(ReadSumBound(true, u"2.5").refusal));
    EXPECT_TRUE(sum.contains(ReadNumberList(QStringLiteral("数组 U"), QStringLiteral("12 8 30.5")).refusal));
    EXPECT_TRUE(sum.contains(ReadNumberList(QStringLiteral("数组 V"), QStringLiteral("1, 2x")).refusal));
    EXPECT_TRUE(sum.contains(ReadNumberList(QStringLiteral("数组 U"), QStringLiteral("1,,2")).refusal));
    EXPECT_TRUE(perm.contains(ReadPermutationCount(true, u"1,0").refusal));
    EXPECT_TRUE(perm.contains(ReadPermutationCount(false, u"-3").refusal));
    EXPECT_TRUE(perm.contains(ReadPermutationCount(false, u"").refusal));
    EXPECT_TRUE(variables.contains(ReadVariableBox(u'r', u"1,5").refusal));
    EXPECT_TRUE(variables.contains(ReadVariableBox(u'x', u"").refusal));
    EXPECT_TRUE(variables.contains(ReadVariableBox(u'z', u"1O").refusal));
}
