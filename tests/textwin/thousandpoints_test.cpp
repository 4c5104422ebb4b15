// A user's long list: 1,000 points pasted, converted on every page and saved.
#include <QFile>
#include <QRadioButton>

#include "coordwin/workareamodel.h"
#include "platform/gbk.h"
#include "platform/ui/dcbutton.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;
using qy::test::ChooseText;
using qy::test::Paste;

namespace {

using ThousandPointsTest = qy::test::WindowTest<FormZB>;

// 1,000 points around 117°45′E 39°38′N, ID first, longitude before latitude.
QString ThousandPoints()
{
    QString text = QStringLiteral("序号　Y经度　X纬度　Z高程(H)\r\n");
    for (int i = 0; i < 1000; ++i) {
        const int seconds = i % 60, minutes = 30 + i / 60 % 30;
        text += QStringLiteral("P%1 , 117°%2′%3.%4″, 39°%5′%6.5″ , %7\r\n")
                    .arg(i + 1)
                    .arg(minutes, 2, 10, QLatin1Char('0'))
                    .arg(seconds, 2, 10, QLatin1Char('0'))
                    .arg(i % 10)
                    .arg(minutes + 1, 2, 10, QLatin1Char('0'))
                    .arg(59 - seconds, 2, 10, QLatin1Char('0'))
                    .arg(10 + i % 7);
    }
    return text;
}

// The rows of the newest block on top of a results text (up to its empty line).
QStringList NewestRows(const QString& results)
{
    const QString block = results.section(QStringLiteral("\r\n\r\n"), 0, 0);
    return block.split(QStringLiteral("\r\n")).mid(1);
}

} // namespace

TEST_F(ThousandPointsTest, PastedConvertedOnEveryPageAndSavedAsGbk)
{
    const QString limit = QStringLiteral("有效数据行数达到或超过了 1000 行！\r\n\r\n程序默认处理前 1000 行数据！后部数据舍弃了！");

    // Within one system: latitude/longitude to grid, back, and a zone change.
    Paste(w->Text1, ThousandPoints());
    w->dcButJiSuan1->click();
    QStringList rows = NewestRows(Right());
    ASSERT_EQ(rows.size(), 1000);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("P1    , 00")));
    EXPECT_TRUE(rows[999].startsWith(QStringLiteral("P1000 , 00")));
    EXPECT_EQ(host->lastMessage(), limit);
    const QString grid = Right().section(QStringLiteral("\r\n\r\n"), 0, 0);

    w->OptionA[1]->click();
    Paste(w->Text1, grid);
    w->dcButJiSuan1->click();
    rows = NewestRows(Right());
    ASSERT_EQ(rows.size(), 1000);
    // Back through millimetres of grid: 117°30′00.0″ within 0.00002″.
    EXPECT_EQ(rows[0], QStringLiteral("P1    , 117°29′59.99998″ , 39°31′59.49998″ , 10.000"));

    w->OptionA[2]->click();
    ChooseText(w->ComboLeft, QStringLiteral("117度 <6>"));
    ChooseText(w->ComboRight, QStringLiteral("120度"));
    Paste(w->Text1, grid);
    w->dcButJiSuan1->click();
    rows = NewestRows(Right());
    ASSERT_EQ(rows.size(), 1000);
    EXPECT_TRUE(Right().startsWith(QStringLiteral("*** 北京54 公里网（YXH）┈ ZWX = 120°00′00.00000″ ")));

    // Through a work area on each datum-pair page: 北京54 latitude/longitude to
    // 西安80 grid, 西安80 grid to 国家2000 grid, 国家2000 grid back to 北京54
    // latitude/longitude, and a regular grid to a local one.
    folder.AddShiftArea(QStringLiteral("北西"), 0, QStringLiteral("2026-01-01"), 10, -5, 1.5);
    folder.AddShiftArea(QStringLiteral("西国"), 5, QStringLiteral("2026-01-01"), -2, 3, 0.5);
    folder.AddShiftArea(QStringLiteral("北国"), 2, QStringLiteral("2026-01-01"), 7, 8, 0);
    folder.AddShiftArea(QStringLiteral("地方"), 3, QStringLiteral("2026-01-01"), -4000000, -400000, 0);
    const struct {
        int option;
        bool forward;
        const QString text;
        bool latLongOut;
        const char* header;
    } pages[] = {
        {1, true, ThousandPoints(), false, "*** 西安80系公里网（YXH）- Zwx=117°00′00.00000″"},
        {2, true, grid, false, "*** 国家2000系公里网（YXH）- Zwx=117°00′00.00000″"},
        {3, false, grid, true, "*** 北京54系经纬度坐标（YXH）--- "},
        {4, true, grid, false, "*** 地方坐标公里网（YXH）----"},
    };
    for (const auto& page : pages) {
        w->OptionT[size_t(page.option)]->click();
        ASSERT_TRUE(w->Area().inForce());
        if (page.latLongOut)
            w->CheckRight->click();
        Paste(w->Text1, page.text);
        (page.forward ? w->dcButJiSuan1 : w->dcButJiSuan2)->click();
        rows = NewestRows(Right());
        ASSERT_EQ(rows.size(), 1000) << page.header;
        EXPECT_EQ(Right().section(QStringLiteral("\r\n"), 0, 0), QString::fromUtf8(page.header));
        EXPECT_TRUE(rows[999].startsWith(QStringLiteral("P1000"))) << qPrintable(rows[999]);
        EXPECT_FALSE(rows.join(QString()).contains(u'?')) << page.header;
    }

    // Saved whole in GBK, the results read back the same.
    const QString path = folder.file(QStringLiteral("成果.txt"));
    host->saveNames.push_back(path);
    w->dcButSave->click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, EncodeGbk(Right() + QStringLiteral("\r\n")));
    EXPECT_EQ(DecodeGbk(bytes), Right() + QStringLiteral("\r\n"));
    host->openNames.push_back(path);
    w->dcButTiQu->click();
    EXPECT_EQ(Left(), Right() + QStringLiteral("\r\n"));
}
