#include "platform/ui/richtextbox.h"

#include <QFile>
#include <QTextCursor>

#include "platform/gbk.h"
#include "platform/ui/rtf.h"

namespace qy {

namespace {

// Longest stretch of text without a place to break a line (a blank or a Chinese
// character) that the box wraps at word boundaries; a longer one would take the
// layout a long time to break, so such a document wraps anywhere.
constexpr qsizetype kLongestWord = 1000;

bool BreaksLine(QChar c)
{
    const char16_t u = c.unicode();
    return c.isSpace() || (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

bool HasVeryLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = BreaksLine(c) ? 0 : run + 1;
        if (run > kLongestWord)
            return true;
    }
    return false;
}

// Loading replaces what the box held: it is no step the user can undo.
class NoUndo {
public:
    explicit NoUndo(QTextDocument* d) : d_(d), was_(d->isUndoRedoEnabled()) { d_->setUndoRedoEnabled(false); }
    ~NoUndo() { d_->setUndoRedoEnabled(was_); }

private:
    QTextDocument* d_;
    bool was_;
};

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

QString RichTextBox::TooLargeMessage(const QString& name)
{
    return QStringLiteral("文档太大，不能在此显示：%1\n文本框最多显示 %2 个字符、%3 个段落、%4 处格式变化，"
                          "文件不超过 %5 MB。")
        .arg(name.isEmpty() ? QStringLiteral("（文本）") : name)
        .arg(kRichTextMaxCharacters)
        .arg(kRichTextMaxParagraphs)
        .arg(kRichTextMaxRuns)
        .arg(MaxFileBytes / (1024 * 1024));
}

bool RichTextBox::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.size() > MaxFileBytes) {
        setPlainText(TooLargeMessage(path));
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    return load(bytes, path);
}

void RichTextBox::setPlainTextSized(const QString& text, qreal pointSize)
{
    QFont f = font();
    f.setPointSizeF(pointSize);
    document()->setDefaultFont(f);
    clear();
    QTextCharFormat cf;
    cf.setFontPointSize(pointSize);
    setCurrentCharFormat(cf);
    QTextCursor c(document());
    c.insertText(text, cf);
    moveCursor(QTextCursor::Start);
}

QByteArray RichTextBox::textRtf() const
{
    return WriteRtf(document());
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    load(rtf, QString());
}

bool RichTextBox::load(const QByteArray& bytes, const QString& name)
{
    bool tooLarge = false;
    {
        NoUndo noUndo(document());
        if (!ReadRtf(bytes, document(), &tooLarge) && !tooLarge) {
            const QString text = DecodeGbk(bytes);
            tooLarge = text.size() > kRichTextMaxCharacters
                    || text.count(QLatin1Char('\n')) >= kRichTextMaxParagraphs;
            if (!tooLarge)
                setPlainText(text);
        }
        if (tooLarge)
            setPlainText(TooLargeMessage(name));
    }
    setWordWrapMode(HasVeryLongWord(document()->toPlainText()) ? QTextOption::WrapAnywhere
                                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    moveCursor(QTextCursor::Start); // a document is read from its beginning
    return !tooLarge;
}

} // namespace qy
