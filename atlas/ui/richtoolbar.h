#pragma once
// The atlas editor's rich-text toolbar (frame "编辑Rich文本"): sizes, raising and
// lowering, bold / italic / underline, colours, 53 symbol buttons and three
// symbol lists, acting on the rich-text box that last lost the focus (the
// window's target). Large-only buttons and lists do nothing on the small name
// and unit boxes.
#include <QGroupBox>
#include <functional>

class QComboBox;

namespace qy {

class DcButton;
class RichTextBox;

// The box the toolbar acts on, and whether it is one of the two large formula boxes.
struct ToolbarTarget {
    RichTextBox* box = nullptr;
    bool large = true;
};

class RichToolbar : public QGroupBox {
public:
    RichToolbar(QWidget* parent, std::function<ToolbarTarget()> target);

    QComboBox* Combo拼音 = nullptr;
    QComboBox* Combo序号 = nullptr;
    QComboBox* Combo符号 = nullptr;

    // The toolbar's button of a design name ("Comman01", "Command10a", …).
    DcButton* button(const QString& name) const;

    // Inserts a symbol into the target: nothing for a large-only symbol on a
    // small box; with `checkLength`, a full box shows the limit message instead.
    // Afterwards the whole text is in "Times New Roman" and the caret at its end.
    void InsertRichSymbol(const QString& text, bool largeOnly, bool checkLength);

private:
    void buildFormatButtons();
    void buildSymbolButtons();
    void buildLists();
    DcButton* addButton(const QString& name, const QString& caption, const QString& tooltip, int left, int top,
                        const QColor& face);
    void raiseOrLower(bool raise);
    void setSize(int largeSize, int smallSize, bool baseLine);

    std::function<ToolbarTarget()> target_;
};

} // namespace qy
