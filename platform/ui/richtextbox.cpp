#include "platform/ui/richtextbox.h"

#include <QFile>

#include "platform/gbk.h"
#include "platform/ui/rtf.h"

namespace qy {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
}

bool RichTextBox::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    setTextRtf(bytes);
    return true;
}

void RichTextBox::setPlainTextSized(const QString& text, qreal pointSize)
{
    QFont f = font();
    f.setPointSizeF(pointSize);
    document()->setDefaultFont(f);
    setPlainText(text);
}

QByteArray RichTextBox::textRtf() const
{
    return WriteRtf(document());
}

void RichTextBox::setTextRtf(const QByteArray& rtf)
{
    if (!ReadRtf(rtf, document()))
        setPlainText(DecodeGbk(rtf));
}

} // namespace qy
