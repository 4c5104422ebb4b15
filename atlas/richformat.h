#pragma once
// What the editor's rich-text toolbar does to a selection, without the box:
// raising and lowering (superscript and subscript through the character offset)
// and the default name of an empty parameter-name box.
#include <QString>
#include <optional>

namespace qy {

// A selection's new size (points) and character offset (twips, up positive).
struct RaisedText {
    int size = 0;
    int offset = 0;
};
// The size becomes the current size / 1.6 (halves to even), at least 8 (a
// mixed size counts 0); "↑" raises by five times it over text already raised,
// else to eight times it, at most 260; "↓" drops 30 further below text already
// lowered, else to three times it below, at least -90. A mixed offset counts 0.
RaisedText RaiseSelection(std::optional<double> size, std::optional<int> offset);
RaisedText LowerSelection(std::optional<double> size, std::optional<int> offset);

// The text a click into the name box of row 1..22 sets: a blank and the row's
// letter (" X" … " V") when the box, blanks trimmed, is empty or begins with a
// control character; nothing for any other text.
std::optional<QString> DefaultParameterName(int row, const QString& text);

} // namespace qy
