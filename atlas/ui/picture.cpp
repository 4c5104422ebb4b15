#include "atlas/ui/picture.h"

namespace qy {

QImage PictureFromBytes(const QByteArray& bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return {};
    return image;
}

} // namespace qy
