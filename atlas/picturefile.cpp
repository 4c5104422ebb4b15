/*
 * Reads a picture file whole into a byte array once its size, taken from the file info, falls
 * within 10 to 600000 bytes.
 */
#include "atlas/picturefile.h"

#include <QFile>
#include <QFileInfo>

namespace qy {

PictureRead ReadPictureFile(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return PictureRead::Missing;
    const qint64 n = info.size();
    if (n > kMaxPictureFileBytes)
        return PictureRead::TooLarge;
    if (n < kMinPictureFileBytes)
        return PictureRead::TooSmall;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return PictureRead::Failed;
    QByteArray all = f.readAll();
    // A read shorter than the size found earlier fails; `bytes` changes only on success.
    if (f.error() != QFileDevice::NoError || all.size() != n)
        return PictureRead::Failed;
    bytes = all;
    return PictureRead::Read;
}

} // namespace qy
