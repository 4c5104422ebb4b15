// The help topics of the zone change, work-area, handheld-GPS, free meridian
// and map sheet windows say what each box takes, what it keeps while it is
// typed, and what its refusal says.
#include <QFile>
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/printers.h"

namespace {

// The text of a topic of the help document: from its heading to the next one.
QString Topic(const QString& document, int id)
{
    const QString heading = QStringLiteral("<h2 id=\"%1\">").arg(id);
    const qsizetype start = document.indexOf(heading);
    if (start < 0)
        return {};
    const qsizetype end = document.indexOf(QStringLiteral("<h2 "), start + heading.size());
    return document.mid(start, end < 0 ? -1 : end - start);
}

} // namespace

TEST(BoxHelp, TopicsSayWhatEachBoxTakesAndItsRefusal)
{
    QFile file(QStringLiteral(QY_APP_DIR "/帮助文档ZovQy.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString document = QString::fromUtf8(file.readAll());
    const struct {
        int topic;
        std::vector<const char*> says;
    } topics[] = {
        {31, {"整数部分最多 8 位", "整数部分最多 3 位", "下列输入框中的数据有误，没有转换：",
              "南北偏移量(米）“1OOOOO”不是一个数", "中间有逗号，不是一个数", "南北偏移量(米）没有输入数值",
              "不能写成指数形式", "自由中央子午线“l17.05”不是一个数", "的分或秒不小于 60",
              "输入 0114 显示 0114.0000"}},
        {32, {"可以带负号，整数部分最多 8 位", "不能带负号，整数部分最多 6 位", "不能写成指数形式",
              "错误?原始公里网(Y)“656 256.123”中间有空格，不是一个数，请修改!", "不能为负数，请修改!",
              "整数部分最多 6 位，请修改!", "错误?原始公里网(X)没有输入数值，请修改!", "前面的 0 也保留",
              "多于三位的小数也保留"}},
        {33, {"整数部分最多 7 位", "整数部分最多 6 位", "整数部分最多 4 位", "不能写成指数形式",
              "下列坐标输入框中的数据有误，没有计算，也没有保存：", "右侧坐标点01 北X“439177O.000”不是一个数",
              "中间有空格，不是一个数", "不能为负数", "右侧坐标点01 高H没有输入数值", "数据库不变",
              "输入 0439180 显示 0439180.000", "多于三位的小数也保留"}},
        {34, {"只输入“-”表示 -0 度", "整数部分最多 7 位", "整数部分最多 6 位", "整数部分最多 4 位",
              "这些输入框中没有输入数值：", "这些输入框中的数据不能计算：", "“5647O2”不是一个数",
              "中间有空格，不是一个数", "不能写成指数形式", "不能为负数", "不能有小数", "自由中央经线“l17”不是一个数",
              "纬度--北B：(度)“95”应在 -89 到 89 之间", "前面的 0 也保留"}},
        {50, {"不作任何改动", "纬度的度“9.5”不能有小数，请修改后再转换。", "经度的度“117.5”不能有小数",
              "纬度的分“30.5”不能有小数", "经度的分“-5”应在 0 到 59 之间", "纬度的秒“-5”不能为负数"}},
    };
    for (const auto& t : topics) {
        const QString topic = Topic(document, t.topic);
        ASSERT_FALSE(topic.isEmpty()) << t.topic;
        for (const char* words : t.says)
            EXPECT_TRUE(topic.contains(QString::fromUtf8(words))) << "#" << t.topic << " " << words;
        EXPECT_FALSE(topic.contains(QStringLiteral("按 0 计算"))) << "#" << t.topic << ": no box is read as 0";
        EXPECT_FALSE(topic.contains(QStringLiteral("在输入时即被限制"))) << "#" << t.topic << ": no box is held to a range";
    }
}
