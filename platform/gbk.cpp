#include "platform/gbk.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qy {

QByteArray EncodeGbk(const QString& text)
{
    QStringEncoder enc("GBK");
    if (!enc.isValid())
        return text.toLatin1();
    return enc.encode(text);
}

QString DecodeGbk(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    QStringDecoder dec("GBK");
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

int GbkWidth(QChar c)
{
    return c.unicode() < 0x80 ? 1 : 2;
}

std::optional<QString> ReadGbkFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return DecodeGbk(bytes);
}

} // namespace qy
