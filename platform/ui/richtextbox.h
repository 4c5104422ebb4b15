#pragma once
// The program's rich-text box: shows RTF files and texts, and plain text in a
// chosen size. A file that is not readable RTF shows as plain text.
#include <QTextEdit>

namespace qy {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Loads a file by path: RTF when it reads as RTF, else its text (GBK).
    // False when the file cannot be read at all (the box is then left as it was).
    bool loadFile(const QString& path);
    void setPlainTextSized(const QString& text, qreal pointSize);

    QByteArray textRtf() const;
    void setTextRtf(const QByteArray& rtf);
};

} // namespace qy
