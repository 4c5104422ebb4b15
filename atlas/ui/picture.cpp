#include "atlas/ui/picture.h"

#include <QBuffer>
#include <QImageReader>

namespace qy {

QImage PictureFromBytes(const QByteArray& bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return {};
    return image;
}

QString WhyNoPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return QStringLiteral("此文件的内容不是图片（不是 GIF、JPEG、PNG、BMP 等格式的图像）");
    if (reader.read().isNull())
        return QStringLiteral("此文件的图片数据不完整或已损坏，无法显示");
    return {};
}

} // namespace qy
