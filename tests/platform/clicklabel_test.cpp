/*
 * Checks that ClickLabel runs its onClick only for the left mouse button. It also checks that
 * ShowPictureFile plays a picture file on the label as a running QMovie, and returns false and
 * leaves no movie for a missing file or a file that is not a picture.
 */
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/clicklabel.h"

using namespace qy;

TEST(ClickLabel, ClickRunsTheActionAndShowsAPictureFile)
{
    ClickLabel label;
    label.resize(40, 20);
    int clicks = 0;
    label.onClick = [&] { ++clicks; };
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);

    // The folder and both files are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("logo.gif"));
    const QString text = dir.filePath(QStringLiteral("logo.txt"));
    {
        // The smallest GIF: one white pixel.
        static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                              0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                              0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
        QFile f(gif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
        QFile t(text);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("no picture");
    }
    EXPECT_FALSE(ShowPictureFile(&label, dir.filePath(QStringLiteral("missing.gif"))));
    EXPECT_FALSE(ShowPictureFile(&label, text));
    // Neither failed call leaves a movie on the label.
    EXPECT_EQ(label.movie(), nullptr);
    EXPECT_TRUE(ShowPictureFile(&label, gif));
    ASSERT_NE(label.movie(), nullptr);
    EXPECT_EQ(label.movie()->state(), QMovie::Running);
}
