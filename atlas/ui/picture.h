#pragma once
// Pictures of formula records: the stored bytes of an image file (GIF, JPEG or
// any format Qt's image readers know) turned into an image.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace qy {

// The picture of stored bytes; a null image (no picture) for no bytes and for
// bytes that are no readable image. Nothing is shown or logged.
QImage PictureFromBytes(const QByteArray& bytes);

// Why bytes read from a file show no picture, in the user's words; empty when
// they are a picture the program shows.
QString WhyNoPicture(const QByteArray& bytes);

} // namespace qy
