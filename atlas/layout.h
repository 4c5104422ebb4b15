#pragma once
// The atlas page: six stacked frames (header, formula 1, the 22 parameter rows,
// compute button and result, formula 2, buttons), laid out by these routines
// for both the atlas window and its editor. Places are twips relative to the
// enclosing frame; the windows apply what the routines return to their controls.
//
// Parameter rows form five groups, one line each: rows 1-5, 6-10, 11-15, 16-20,
// and 21-22 (the arrays U and V). A record's 参数 (0..31) indexes the
// parameter-group table, whose entry names the groups shown (" 0 行" none,
// "25 行" groups 2 and 5, "12345行" all). Shown groups stack from the top of the
// frame in the order of their numbers.
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qy {

constexpr int kParameterGroupIndexMax = 31;
constexpr int kGroupCount = 5;
constexpr int kRowCount = 22;

// The 32 entries of the parameter-group table, " 0 行" … "12345行".
const QStringList& ParameterGroupEntries();
// An index below 0 counts as 0, one above 31 as 31.
int ClampGroupIndex(int index);
// The groups (1..5) an index shows: element g - 1 for group g.
std::array<bool, kGroupCount> ShownGroups(int index);
// The group (1..5) of a row (1..22).
int GroupOfRow(int row);
// The variable a parameter row binds: X Y Z M N, A B C D G, H I J K L, P Q R S T,
// U, V for rows 1..22.
QChar RowVariable(int row);
// True when a row's name shows it: its plain text sorts after three blanks, code
// unit by code unit (an empty name, one to three blanks, or a text beginning
// below the blank, such as a line break, hides the row).
bool RowNameShows(const QString& plainName);

// One parameter row of the atlas window, in twips relative to Frame3.
struct ParameterRow {
    bool visible = false;
    int top = 0;     // the top of the row's group line (the input box's top)
    QRect name;      // rich-text name box RtxtBL(i)
    QRect equals;    // the "=" label LabBL(i)
    QRect input;     // input box TxtBL(i)
    QRect unit;      // rich-text unit box RtxtDW(i)
};

struct ParameterRowsLayout {
    // False for index 0: only the names, "=" labels and units are hidden (every
    // row's visible is false); the input boxes and all places keep their state
    // and vanish with the frame.
    bool placed = false;
    std::array<ParameterRow, kRowCount> rows{}; // rows[i - 1] is row i
    int frame3Height = 15;
};

// Lays out the rows of a group index. The atlas window shows a row of a shown
// group only when its name shows (names are the plain texts of rows 1..22); the
// editor shows every row of a shown group (namesDecide false).
ParameterRowsLayout LayoutParameterRows(int index, const std::array<QString, kRowCount>& plainNames,
                                        bool namesDecide = true);

// Design places of the page's frames.
struct PageFrames {
    int frame2Top = 1210;
    int frame4Height = 1160;
    int frame6Top = 9800;
};

// Places of frames 2 to 5 and the heights of the formula areas. A step that
// would give a negative height fails and ends the layout there: the fields it
// and the later steps would set stay empty.
struct FramesLayout {
    int formulaWidth = 15120;             // RichText1, Image1, RichText2, Image2
    std::optional<int> formula1Height;    // RichText1 and Image1
    std::optional<int> frame2Height;
    bool frames34Shown = false;           // without parameter rows Frame3 and Frame4 are hidden
    std::optional<int> frame3Top, frame4Top;
    std::optional<int> frame5Top, frame5Height;
    std::optional<int> formula2Height;    // RichText2 and Image2
    bool complete() const { return formula2Height.has_value(); }
};
FramesLayout LayoutAtlasFrames(int formula1Height, int frame3Height, const PageFrames& page = {});

// Which of a formula's rich text and picture shows, for display formats 0..3
// ("0文文", "1图文", "2图图", "3文图"); nothing for any other value.
struct DisplayFormat {
    bool richText1 = false, image1 = false, richText2 = false, image2 = false;
};
std::optional<DisplayFormat> DisplayFormatFor(int format);
const QStringList& DisplayFormatEntries();
// The whole number a combo entry of the program's own lists begins with
// ("8位小数" 8, "125 点" 125); 0 when it begins with none. Entries are never
// typed text.
int LeadingEntryNumber(const QString& entry);

} // namespace qy
