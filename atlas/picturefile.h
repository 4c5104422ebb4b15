#pragma once
// Picture files stored into formula records: the whole file, byte for byte.
#include <QByteArray>
#include <QString>

namespace qy {

// The largest picture file the editor's add buttons take ("300K").
constexpr qint64 kMaxPictureBytes = 307200;
// What ReadPictureFile reads at all: 10 to 600000 bytes ("500K").
constexpr qint64 kMinPictureFileBytes = 10;
constexpr qint64 kMaxPictureFileBytes = 600000;

enum class PictureRead {
    Read,
    Missing,  // no such file
    TooLarge, // above 600000 bytes
    TooSmall, // below 10 bytes
    Failed    // it could not be opened or read
};
// Reads a whole picture file of acceptable size into `bytes`.
PictureRead ReadPictureFile(const QString& path, QByteArray& bytes);

} // namespace qy
