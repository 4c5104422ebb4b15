#pragma once
// The program's rich-text box: shows RTF files and texts, and plain text in a
// chosen size. A file that is not readable RTF shows as plain text. What a box
// loads is bounded by what a help text or formula text can be (rtf.h); beyond
// that the box says so instead of showing the document.
//
// It also offers what the atlas's formula texts and its editor's toolbar rely on:
// - textRtf() is always a whole RTF document, also for an empty box; a text read
//   from a box and written into another shows the same content.
// - text() is the plain text; setText("") empties the box.
// - maxLength() limits what the user types, pastes or drops (0: no limit); text
//   set by code is not cut. A paste or drop beyond the limit keeps what fits and
//   says so; one holding what the box's RTF does not keep (rtf.h) says what.
// - selText/selStart/selLength read and set the selection (positions in UTF-16
//   characters of the plain text, clamped to its end).
// - selFontName, selFontSize (points), selCharOffset (twips, positive raises),
//   selColor, selBold, selItalic, selUnderline read the selection's format (no
//   value over a selection of mixed format) and set the format of the whole
//   selection, or of the text typed at the caret when nothing is selected.
// - takeFocus() fails for a hidden box; gotFocus, lostFocus and clicked signal
//   the user's focus changes and clicks; makeTransparent() lets the window's
//   ground show through.
#include <QColor>
#include <QTextEdit>
#include <functional>
#include <optional>

namespace qy {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Files larger than this are not read at all.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    // Loads a file by path: RTF when it reads as RTF, else its text (GBK).
    // False when the file cannot be read at all (the box is then left as it
    // was) or is beyond the bounds (the box then shows a message saying so).
    bool loadFile(const QString& path);
    void setPlainTextSized(const QString& text, qreal pointSize);

    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);

    QString text() const;
    void setText(const QString& text);

    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters < 0 ? 0 : characters; }

    QString selText() const;
    void setSelText(const QString& text);
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);

    std::optional<QString> selFontName() const;
    void setSelFontName(const QString& family);
    std::optional<double> selFontSize() const;
    void setSelFontSize(double points);
    std::optional<int> selCharOffset() const;
    void setSelCharOffset(int twips);
    std::optional<QColor> selColor() const;
    void setSelColor(const QColor& colour);
    std::optional<bool> selBold() const;
    void setSelBold(bool on);
    std::optional<bool> selItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> selUnderline() const;
    void setSelUnderline(bool on);

    // The text the box shows in place of a document beyond the bounds.
    static QString TooLargeMessage(const QString& name);
    // What a paste says: `pasted` characters into a box of `maxLength` kept
    // `kept` of them; parts of it its RTF does not keep (RtfWillNotKeep).
    static QString PasteCutMessage(int pasted, int maxLength, int kept);
    // What a word of the input method (or a key's text of several characters)
    // that did not fit says.
    static QString TypedCutMessage(int typed, int maxLength, int kept);
    static QString PasteNotKeptMessage(const QStringList& parts);

    // Gives the box the keyboard focus; false (nothing done) when it is hidden.
    bool takeFocus();
    // The box's ground becomes transparent.
    void makeTransparent();

Q_SIGNALS:
    void gotFocus();
    void lostFocus();
    void clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool load(const QByteArray& bytes, const QString& name);
    int characterCount() const;
    // How many more characters the user may add in place of the selection.
    int room() const;
    // The full format of every stretch of the selection (or the typing format at
    // the caret); the same value throughout gives it, anything else none.
    template <class T>
    std::optional<T> common(const std::function<T(const QTextCharFormat&)>& read) const;
    // Changes the format of every stretch of the selection, or the typing format.
    void change(const std::function<void(QTextCharFormat&)>& edit);

    int maxLength_ = 0;
};

} // namespace qy
