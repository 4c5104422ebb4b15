#pragma once
// A small writer of animated GIF files (GIF89a): frames of one size sharing one
// palette of up to 256 colours, LZW-compressed, looping for ever. Fully
// transparent pixels of a frame become the transparent colour.
#include <QByteArray>
#include <QImage>
#include <QList>

namespace qy::artwork {

struct GifFrame {
    QImage image;        // any format; all frames of one size
    int delayCs = 10;    // time shown, in hundredths of a second
};

// The GIF file of the frames; empty when there are none or their sizes differ.
QByteArray WriteAnimatedGif(const QList<GifFrame>& frames);

} // namespace qy::artwork
