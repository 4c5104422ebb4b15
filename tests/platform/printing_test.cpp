#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/printing.h"

using namespace qy;

TEST(Printing, WindowImageGoesToTheChosenPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    SetPrintToPdf(pdf);
    QLabel window(QStringLiteral("统计结果"));
    window.resize(300, 120);
    EXPECT_TRUE(PrintWindowImage(&window));
    SetPrintToPdf(QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1) << "one page";
}
