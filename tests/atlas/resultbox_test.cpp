// The atlas result box's layout of a long text: the face it chooses, where it
// breaks lines, and what it does at the smallest face.
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <cmath>

#include "atlas/ui/resultbox.h"
#include "platform/ui/fonts.h"
#include "tests/support/textfit.h"

using namespace qy;

namespace {

class AtlasResultBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont f = FixedPitchFont(18);
        f.setBold(true);
        box.setFont(f);
    }
    // The box sized so that its text area is `width` × `height` pixels.
    void SizeTextArea(int width, int height)
    {
        box.resize(400, 100);
        const QRect area = box.textArea();
        box.resize(400 + width - area.width(), 100 + height - area.height());
        ASSERT_EQ(box.textArea().size(), QSize(width, height));
    }
    // Every line of what the box shows fits its text area; together they are the text.
    void ExpectLinesFit(const ResultBox::Shown& s)
    {
        const QFontMetricsF m(s.font);
        for (const QString& line : s.lines) {
            EXPECT_FALSE(line.isEmpty());
            EXPECT_LE(m.horizontalAdvance(line), box.textArea().width()) << qPrintable(line);
        }
        EXPECT_LE(s.lines.size() * m.lineSpacing(), box.textArea().height());
        EXPECT_EQ(s.lines.join(QLatin1Char(' ')), box.text());
    }
    qreal FaceLineSpacing() const { return QFontMetricsF(box.font()).lineSpacing(); }
    test::ScopedProgramLook look; // before the box, which takes the program's faces
    ResultBox box{nullptr};
};

} // namespace

// A piece between two "; " breaks that is wider than the box at its face never
// stands on a line of its own there: a smaller face is taken, at which each
// line fits. A piece exactly as wide as the box fits it.
TEST_F(AtlasResultBox, APieceWiderThanTheBoxTakesASmallerFace)
{
    const QString first = QStringLiteral("FX = 0.123456789012345678;");
    const QString second = QStringLiteral("FY = 1");
    const QFontMetricsF face(box.font());
    const int firstWidth = int(std::ceil(face.horizontalAdvance(first)));
    const int height = int(std::ceil(4 * FaceLineSpacing())); // room for four lines at the face
    box.setText(first + QStringLiteral(" ") + second);

    // As wide as the first piece: two lines at the box's own face.
    SizeTextArea(firstWidth, height);
    ResultBox::Shown s = box.shown();
    EXPECT_TRUE(s.whole);
    EXPECT_EQ(s.font.pointSizeF(), box.font().pointSizeF());
    EXPECT_EQ(s.lines, QStringList({first, second}));
    ExpectLinesFit(s);

    // One pixel narrower: the piece does not fit at the face.
    SizeTextArea(firstWidth - 1, height);
    s = box.shown();
    EXPECT_TRUE(s.whole);
    EXPECT_LT(s.font.pointSizeF(), box.font().pointSizeF());
    EXPECT_EQ(s.lines, QStringList({first, second}));
    ExpectLinesFit(s);
}

// The box never takes a face below its smallest: a text that would fit only
// in a smaller face shows in the smallest, marked as not whole.
TEST_F(AtlasResultBox, NoFaceBelowTheSmallest)
{
    QFont smallest = box.font();
    smallest.setPointSizeF(ResultBox::kSmallestPoints);
    QFont smaller = box.font();
    smaller.setPointSizeF(ResultBox::kSmallestPoints - 2);
    const QString text = QString(60, QLatin1Char('8'));
    const qreal smallerWidth = QFontMetricsF(smaller).horizontalAdvance(text);
    ASSERT_LT(smallerWidth, QFontMetricsF(smallest).horizontalAdvance(text));
    // One line of the smaller face: the text fits there, and only there.
    SizeTextArea(int(std::ceil(smallerWidth)) + 1, int(std::ceil(QFontMetricsF(smaller).lineSpacing())) + 1);
    ASSERT_GT(QFontMetricsF(smallest).lineSpacing(), box.textArea().height());
    box.setText(text);
    const ResultBox::Shown s = box.shown();
    EXPECT_FALSE(s.whole);
    EXPECT_EQ(s.font.pointSizeF(), ResultBox::kSmallestPoints);

    // Where the smallest face takes it, the box uses it.
    SizeTextArea(int(std::ceil(QFontMetricsF(smallest).horizontalAdvance(text))) + 1,
                 int(std::ceil(QFontMetricsF(smallest).lineSpacing())) + 1);
    const ResultBox::Shown fits = box.shown();
    EXPECT_TRUE(fits.whole);
    EXPECT_GE(fits.font.pointSizeF(), ResultBox::kSmallestPoints);
    EXPECT_EQ(fits.lines, QStringList{text});
}
