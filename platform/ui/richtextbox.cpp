#include "platform/ui/richtextbox.h"

#include <QFile>
#include <QTextCursor>

#include "platform/gbk.h"
#include "platform/ui/rtf.h"

namespace qy {

namespace {
// Documents beyond this size are not help texts or formula texts: not read.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

bool RichTextBox::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileBytes)
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    setTextRtf(bytes);
    return true;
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
    if (!ReadRtf(rtf, document()))
        setPlainText(DecodeGbk(rtf));
    moveCursor(QTextCursor::Start); // a document is read from its beginning
}

} // namespace qy
