#pragma once
// The atlas page that the formula book and its editor share: six white frames
// numbered "1" … "6" (header, formula 1, the 22 parameter rows, the program or
// result frame, formula 2, the button row), the formula texts and pictures, and
// the rows' name and unit boxes. Each window fills frames 1, 4 and 6 with its
// own controls; the page lays out the rows, stacks the frames under a formula 1
// of variable height and applies the display format (atlas/layout.h).
#include <QFrame>
#include <array>

#include "atlas/layout.h"
#include "platform/ui/dcbutton.h" // PlaceTwips
#include "platform/ui/fonts.h"

class QLabel;
class QLineEdit;

namespace qy {

class RichTextBox;
class DcButton;
struct NavigationButtons;

// The previous / current / next buttons of either window set as a list decides.
void ShowNavigation(const NavigationButtons& state, DcButton* previous, DcButton* current, DcButton* next);

// A white frame with its number as a light grey caption.
class PageFrame : public QFrame {
public:
    PageFrame(const QString& caption, QWidget* parent);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

class AtlasPage : public QWidget {
public:
    enum class Kind {
        Book,  // the formula book: rows with "=" and an input box; a row shows when its name does
        Editor // the editor: rows with their variable letter; every row of a shown group shows
    };
    AtlasPage(Kind kind, QWidget* parent);

    Kind kind() const { return kind_; }

    PageFrame* Frame1 = nullptr;
    PageFrame* Frame2 = nullptr;
    PageFrame* Frame3 = nullptr;
    PageFrame* Frame4 = nullptr;
    PageFrame* Frame5 = nullptr;
    PageFrame* Frame6 = nullptr;

    RichTextBox* RichText1 = nullptr;
    QLabel* Image1 = nullptr;
    RichTextBox* RichText2 = nullptr;
    QLabel* Image2 = nullptr;

    std::array<RichTextBox*, kRowCount + 1> RtxtBL{}; // names of rows 1..22
    std::array<RichTextBox*, kRowCount + 1> RtxtDW{}; // units: 0 the result's (in Frame4), 1..22 the rows'
    std::array<QLabel*, kRowCount + 3> LabBL{};       // 1..22 "=" (book) or the row's letter (editor); 23, 24 the editor's array notes
    std::array<QLineEdit*, kRowCount + 1> TxtBL{};    // inputs of rows 1..22 (book only)

    // Shows and stacks the parameter groups of a table index (clamped to
    // 0..31), then stacks the frames with `formula1Height`.
    void LayoutParameterRows(int index, int formula1Height);
    // Stacks frames 2 to 5 under a formula 1 of `formula1Height` twips; a step
    // that would give a negative height ends the layout there.
    void LayoutAtlasFrames(int formula1Height);
    // Shows each formula as rich text or as picture (formats 0..3); false, and
    // nothing changes, for any other value.
    bool ApplyDisplayFormat(int format);
    // Picture n (1 or 2) from stored bytes; no picture for none or unreadable ones.
    void ShowPicture(int n, const QByteArray& bytes);
    // Both formula texts emptied and both pictures removed.
    void ClearFormulas();

    // The book shows each shown row's name and unit, and the result's unit,
    // whole: a text wider than its room (a unit its box, a name the room before
    // its "=") shows in a face made smaller in proportion, down to
    // kSmallestLabelPoints. Only what the book shows changes, never a stored text.
    static constexpr qreal kSmallestLabelPoints = 7;
    void FitRowLabels();

    // The plain texts of the 22 name boxes.
    std::array<QString, kRowCount> ParameterNames() const;

private:
    void buildRows();

    Kind kind_;
    int frame3Top_ = 3750;    // twips
    int frame3Height_ = 2620;
};

} // namespace qy
