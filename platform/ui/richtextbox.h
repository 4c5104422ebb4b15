#pragma once
// The program's rich-text box: shows RTF files and texts, and plain text in a
// chosen size. A file that is not readable RTF shows as plain text. What a box
// loads is bounded by what a help text or formula text can be (rtf.h); beyond
// that the box says so instead of showing the document.
#include <QTextEdit>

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

    // The text the box shows in place of a document beyond the bounds.
    static QString TooLargeMessage(const QString& name);

private:
    bool load(const QByteArray& bytes, const QString& name);
};

} // namespace qy
