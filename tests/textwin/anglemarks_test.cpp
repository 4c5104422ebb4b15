// Angles written with 度分秒 or d m s in the text-box window.
#include "platform/ui/dcbutton.h"
#include "tests/textwin/textwindow_fixture.h"
#include "textwin/ui/formzb.h"

using namespace qy;
using qy::test::Paste;

namespace {

using FormZbMarks = qy::test::WindowTest<FormZB>;

} // namespace

// `117度45分14.1234秒` and `117d45m14.1234s` were refused while `°′″` read: they
// convert as the same angle written with its marks.
TEST_F(FormZbMarks, AnglesWrittenWithChineseOrLetterMarksConvert)
{
    for (const char* line : {"D01 , 117°45′14.1234″, 39°39′20.0000″ , 10.838",
                             "D01 , 117度45分14.1234秒, 39度39分20.0000秒 , 10.838",
                             "D01 , 117d45m14.1234s, 39d39m20.0000s , 10.838"}) {
        SCOPED_TRACE(line);
        Open();
        Paste(w->Text1, QString::fromUtf8(line));
        w->dcButJiSuan1->click();
        EXPECT_TRUE(host->messages.isEmpty()) << host->lastMessage().toStdString();
        const QString result = Right().section(QStringLiteral("\r\n"), 1, 1);
        EXPECT_EQ(result, QStringLiteral("D01 , 00564704.152 , 4391634.263 , 10.838"));
    }
}
