#pragma once
// Pictures of formula records: the stored bytes of an image file (GIF, JPEG or
// any format Qt's image readers know) turned into an image.
#include <QByteArray>
#include <QImage>

namespace qy {

// The picture of stored bytes; a null image (no picture) for no bytes and for
// bytes that are no readable image. Nothing is shown or logged.
QImage PictureFromBytes(const QByteArray& bytes);

} // namespace qy
