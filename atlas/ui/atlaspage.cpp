/*
 * Builds the widget page shared by the formula book and its editor: six captioned frames, the two
 * formula text boxes and pictures, and the 22 parameter rows. It applies the layouts of
 * atlas/layout.h to them through PlaceTwips. LayoutParameterRows stores Frame3's height and ends
 * by calling LayoutAtlasFrames, which stacks the frames from that height, so rows are always laid
 * out first. FitRowLabels reads the boxes' current widths, so it belongs after a layout.
 */
#include "atlas/ui/atlaspage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "atlas/navigation.h"
#include "atlas/ui/picture.h"
#include "platform/ui/colours.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h" // TwipsToPixels
#include "platform/ui/richtextbox.h"

namespace qy {
namespace {

const QColor kCaptionGrey(192, 192, 192);

// Design places of the frames: left, top, width, height.
struct FramePlace {
    int left, top, width, height;
};
// Element i is Frame i + 1. The tops of frames 2 and 6 and Frame4's height match the PageFrames
// defaults that LayoutAtlasFrames starts from.
constexpr FramePlace kFrames[6] = {{40, 60, 15180, 1140},  {40, 1210, 15180, 2415}, {40, 3750, 15180, 2620},
                                   {40, 6410, 15180, 1160}, {40, 7600, 15180, 2055}, {40, 9800, 15180, 735}};
// Image1 stands 5 twips lower than RichText1; the second pair share one top.
constexpr int kFormulaLeft = 30, kFormula1Top = 105, kImage1Top = 110, kFormula2Top = 105;

// A rich-text box on the white page: no frame of its own, scroll bars only on
// the large boxes when their text runs over.
void SetUpBox(RichTextBox* box, bool large)
{
    box->setFrameShape(QFrame::NoFrame);
    box->document()->setDocumentMargin(1);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(large ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Small boxes never wrap, so an over-long name stays on one line for FitText to shrink.
    box->setLineWrapMode(large ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

QLabel* MakeImage(QWidget* parent, const char* name)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setScaledContents(true); // the picture stretches over the area
    return image;
}

RichTextBox* MakeBox(QWidget* parent, const QString& name, const QString& tooltip, bool large)
{
    auto* box = new RichTextBox(parent);
    box->setObjectName(name);
    box->setToolTip(tooltip);
    SetUpBox(box, large);
    return box;
}

// Makes every face of a box's text smaller in proportion until the text is no
// wider than `room` pixels (margins included), down to the smallest face.
void FitText(RichTextBox* box, qreal room, qreal smallest)
{
    QTextDocument* doc = box->document();
    // Up to four passes are made, since text width does not shrink exactly with point size. A
    // 150-pixel text with 100 pixels of room scales by 2/3, so 12 points becomes 8 where the floor
    // allows.
    for (int pass = 0; pass < 4 && doc->idealWidth() > room; ++pass) {
        const qreal factor = room / doc->idealWidth();
        struct Run {
            int from, to;
            qreal points;
        };
        QList<Run> runs;
        // Every fragment's range and size is collected before any change, since merging formats
        // can split or join the fragments being walked. A fragment without its own size takes the
        // document's default font size.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                qreal points = f.charFormat().fontPointSize();
                if (points <= 0)
                    points = doc->defaultFont().pointSizeF();
                runs.append({f.position(), f.position() + f.length(), points});
            }
        bool changed = false;
        for (const Run& r : runs) {
            const qreal points = qMax(smallest, r.points * factor);
            if (points >= r.points)
                continue;
            QTextCursor c(doc);
            c.setPosition(r.from);
            c.setPosition(r.to, QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFontPointSize(points);
            c.mergeCharFormat(format);
            changed = true;
        }
        if (!changed)
            return; // every face at the smallest already
    }
}

void PlaceRect(QWidget* w, const QRect& twips)
{
    PlaceTwips(w, twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

// Only the enabled states and the caption are applied here, not the position.
void ShowNavigation(const NavigationButtons& state, DcButton* previous, DcButton* current, DcButton* next)
{
    previous->setEnabled(state.previous);
    current->setEnabled(state.current);
    current->setCaption(state.caption);
    next->setEnabled(state.next);
}

PageFrame::PageFrame(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption)
{
    setObjectName(QStringLiteral("Frame") + caption);
    SetBackColour(this, Qt::white);
    setAutoFillBackground(true);
}

void PageFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    PaintCaptionedFrame(p, rect(), caption_, SongTiFont(9), kCaptionGrey, kCaptionGrey, Qt::white);
}

AtlasPage::AtlasPage(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(QStringLiteral("AtlasPage"));
    PageFrame** frames[6] = {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5, &Frame6};
    for (int i = 0; i < 6; ++i) {
        *frames[i] = new PageFrame(QString::number(i + 1), this);
        const FramePlace& f = kFrames[i];
        PlaceTwips(*frames[i], f.left, f.top, f.width, f.height);
    }
    PlaceTwips(this, 0, 0, 15270, 10590);

    RichText1 = MakeBox(Frame2, QStringLiteral("RichText1"), QString(), true);
    Image1 = MakeImage(Frame2, "Image1");
    PlaceTwips(RichText1, kFormulaLeft, kFormula1Top, 15120, 2250);
    PlaceTwips(Image1, kFormulaLeft, kImage1Top, 15120, 2250);
    RichText2 = MakeBox(Frame5, QStringLiteral("RichText2"), QString(), true);
    Image2 = MakeImage(Frame5, "Image2");
    PlaceTwips(RichText2, kFormulaLeft, kFormula2Top, 15120, 1860);
    PlaceTwips(Image2, kFormulaLeft, kFormula2Top, 15120, 1860);

    const bool book = kind_ == Kind::Book;
    // Element 0 of RtxtDW is the result's unit in Frame4; the rows use elements 1 to 22.
    RtxtDW[0] = MakeBox(Frame4, QStringLiteral("RtxtDW0"),
                        book ? QStringLiteral("单位符号") : QStringLiteral("显示的单位符号，建议靠左"), false);
    buildRows();
    // This call must follow buildRows, since the layout reads every row's name and places each row
    // widget. Index 31 shows all five groups, and formula 1 starts 2000 twips high.
    LayoutParameterRows(31, 2000);
}

void AtlasPage::buildRows()
{
    const bool book = kind_ == Kind::Book;
    for (int i = 1; i <= kRowCount; ++i) {
        RtxtBL[i] = MakeBox(Frame3, QStringLiteral("RtxtBL%1").arg(i),
                            book ? QStringLiteral("变量名称") : QStringLiteral("显示给用户的变量名称，建议靠右"), false);
        RtxtDW[i] = MakeBox(Frame3, QStringLiteral("RtxtDW%1").arg(i),
                            book ? QStringLiteral("单位符号") : QStringLiteral("显示的单位符号，建议靠左"), false);
        // The book's label is "=", while the editor's label shows the row's variable letter.
        LabBL[i] = new QLabel(book ? QStringLiteral("=") : QString(RowVariable(i)), Frame3);
        LabBL[i]->setObjectName(QStringLiteral("LabBL%1").arg(i));
        if (book) {
            LabBL[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* input = new QLineEdit(Frame3);
            input->setObjectName(QStringLiteral("TxtBL%1").arg(i));
            input->setFont(SongTiFont(14.25, true));
            // Only the book has input boxes. They start with 1, 2 and 3 in rows 1 to 3 and "1, 2,
            // 3" in the arrays U and V. The layout touches TxtBL only for the book.
            input->setText(i <= 3 ? QString::number(i) : i >= 21 ? QStringLiteral("1, 2, 3") : QString());
            TxtBL[i] = input;
        } else {
            LabBL[i]->setAlignment(Qt::AlignCenter);
            LabBL[i]->setToolTip(QStringLiteral("后台表达式的对应符"));
            // The editor caps a name at 3 characters and a unit at 4.
            RtxtBL[i]->setMaxLength(3);
            RtxtDW[i]->setMaxLength(4);
        }
    }
    if (!book) {
        // Elements 23 and 24 are the editor's hint captions for the U and V line, placed and shown
        // with row 21.
        LabBL[23] = new QLabel(QStringLiteral("存储类似1,3,5,6,7,9的数组"), Frame3);
        LabBL[24] = new QLabel(QStringLiteral("存储类似1,3,5,6,7,9的数组 --- UV参数仅用于Σ等算式中"), Frame3);
        LabBL[23]->setObjectName(QStringLiteral("LabBL23"));
        LabBL[24]->setObjectName(QStringLiteral("LabBL24"));
    }
}

std::array<QString, kRowCount> AtlasPage::ParameterNames() const
{
    std::array<QString, kRowCount> names;
    for (int i = 1; i <= kRowCount; ++i)
        names[size_t(i - 1)] = RtxtBL[i]->text();
    return names;
}

void AtlasPage::LayoutParameterRows(int index, int formula1Height)
{
    const bool book = kind_ == Kind::Book;
    // namesDecide follows the kind. The book hides rows whose names are blank, and the editor
    // shows every row of a shown group so that it can be filled.
    const ParameterRowsLayout rows = qy::LayoutParameterRows(index, ParameterNames(), book);
    // For index 0, only names, labels and units hide, and input boxes keep their state. Frame3's
    // height falls to 15 twips, which LayoutAtlasFrames treats as no rows.
    if (!rows.placed) {
        for (int i = 1; i <= kRowCount; ++i) {
            RtxtBL[i]->hide();
            LabBL[i]->hide();
            RtxtDW[i]->hide();
        }
    } else {
        for (int i = 1; i <= kRowCount; ++i) {
            const ParameterRow& r = rows.rows[size_t(i - 1)];
            if (book) {
                PlaceRect(RtxtBL[i], r.name);
                PlaceRect(LabBL[i], r.equals);
                PlaceRect(TxtBL[i], r.input);
                PlaceRect(RtxtDW[i], r.unit);
                TxtBL[i]->setVisible(r.visible);
            } else {
                // The editor: names and units at the group's top, the letter 100
                // below it where the book has its input box.
                const int top = r.top;
                PlaceTwips(RtxtBL[i], r.name.x(), top, r.name.width(), r.name.height());
                PlaceTwips(RtxtDW[i], r.unit.x(), top, r.unit.width(), r.unit.height());
                // For rows 1..20 the letter spans 2400 − 960 = 1440 twips to the unit. Rows 21 and
                // 22 have far-off units, so they get a fixed 300.
                const int letterWidth = i <= 20 ? r.unit.x() - r.input.x() : 300; // up to the unit
                PlaceTwips(LabBL[i], r.input.x(), top + 100, letterWidth, 300);
            }
            RtxtBL[i]->setVisible(r.visible);
            LabBL[i]->setVisible(r.visible);
            RtxtDW[i]->setVisible(r.visible);
        }
        if (!book) {
            // rows[20] is row 21, U. The two captions follow its line, 100 twips below the top,
            // and its visibility.
            const ParameterRow& u = rows.rows[20];
            PlaceTwips(LabBL[23], 1320, u.top + 100, 5400, 300);
            PlaceTwips(LabBL[24], 8880, u.top + 100, 5520, 300);
            LabBL[23]->setVisible(u.visible);
            LabBL[24]->setVisible(u.visible);
        }
    }
    frame3Height_ = rows.frame3Height;
    // Frame3 takes its new height at the current top before LayoutAtlasFrames may move it.
    PlaceTwips(Frame3, kFrames[2].left, frame3Top_, kFrames[2].width, frame3Height_);
    LayoutAtlasFrames(formula1Height);
}

void AtlasPage::LayoutAtlasFrames(int formula1Height)
{
    const FramesLayout f = qy::LayoutAtlasFrames(formula1Height, frame3Height_);
    // Widths are set before any step can fail, so even a failed layout leaves the four formula
    // areas 15120 twips wide.
    const int width = TwipsToPixels(f.formulaWidth);
    for (QWidget* w : {static_cast<QWidget*>(RichText1), static_cast<QWidget*>(Image1),
                       static_cast<QWidget*>(RichText2), static_cast<QWidget*>(Image2)})
        w->resize(width, w->height());
    // A negative formula 1 height stops here with only the widths changed.
    if (!f.formula1Height)
        return;
    RichText1->resize(width, TwipsToPixels(*f.formula1Height));
    Image1->resize(width, TwipsToPixels(*f.formula1Height));
    PlaceTwips(Frame2, kFrames[1].left, kFrames[1].top, kFrames[1].width, *f.frame2Height);
    const int left = kFrames[0].left, frameWidth = kFrames[0].width;
    if (f.frames34Shown) {
        frame3Top_ = *f.frame3Top;
        PlaceTwips(Frame3, left, frame3Top_, frameWidth, frame3Height_);
        PlaceTwips(Frame4, left, *f.frame4Top, frameWidth, kFrames[3].height);
        Frame3->show();
        Frame4->show();
    } else {
        Frame3->hide();
        Frame4->hide();
    }
    if (!f.frame5Top)
        return;
    // A negative Frame5 height moves the frame without resizing it, and formula 2 keeps its
    // height.
    if (!f.frame5Height) {
        Frame5->move(TwipsToPixels(left), TwipsToPixels(*f.frame5Top));
        return;
    }
    PlaceTwips(Frame5, left, *f.frame5Top, frameWidth, *f.frame5Height);
    if (!f.formula2Height)
        return;
    RichText2->resize(width, TwipsToPixels(*f.formula2Height));
    Image2->resize(width, TwipsToPixels(*f.formula2Height));
}

void AtlasPage::FitRowLabels()
{
    FitText(RtxtDW[0], RtxtDW[0]->width(), kSmallestLabelPoints);
    for (int i = 1; i <= kRowCount; ++i) {
        FitText(RtxtDW[size_t(i)], RtxtDW[size_t(i)]->width(), kSmallestLabelPoints);
        // The "=" stands at the right of its label; the name keeps 2 px before it.
        const QLabel* equals = LabBL[size_t(i)];
        // The left of the "=" text is the label's right edge less the text's advance. The name may
        // reach 2 pixels before it, but no wider than its own box.
        const int equalsLeft = equals->geometry().right() - equals->fontMetrics().horizontalAdvance(equals->text());
        const int room = qMin(RtxtBL[size_t(i)]->width(), equalsLeft - 2 - RtxtBL[size_t(i)]->x());
        FitText(RtxtBL[size_t(i)], room, kSmallestLabelPoints);
    }
}

bool AtlasPage::ApplyDisplayFormat(int format)
{
    const auto shown = DisplayFormatFor(format);
    // An unknown format changes no visibility and reports false.
    if (!shown)
        return false;
    RichText1->setVisible(shown->richText1);
    Image1->setVisible(shown->image1);
    RichText2->setVisible(shown->richText2);
    Image2->setVisible(shown->image2);
    return true;
}

void AtlasPage::ShowPicture(int n, const QByteArray& bytes)
{
    // Bytes that do not decode, including none, give a null image and so clear the picture.
    const QImage image = PictureFromBytes(bytes);
    (n == 1 ? Image1 : Image2)->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void AtlasPage::ClearFormulas()
{
    RichText1->setText(QString());
    RichText2->setText(QString());
    ShowPicture(1, {});
    ShowPicture(2, {});
}

} // namespace qy
