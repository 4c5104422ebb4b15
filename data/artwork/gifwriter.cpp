#include "data/artwork/gifwriter.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <map>

// The palette is made by popularity: colours are counted in buckets of 5 bits
// per channel, the 255 fullest buckets give their mean colour, and every pixel
// takes the nearest of them (index 0 is kept for transparency). The pixel codes
// go through the GIF's variable-length LZW (codes of 9 to 12 bits, a clear code
// when the table is full).

namespace qy::artwork {
namespace {

constexpr int kTransparent = 0;

struct Bucket {
    qint64 r = 0, g = 0, b = 0, n = 0;
};

int BucketOf(QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); }

QList<QRgb> MakePalette(const QList<QImage>& images)
{
    QHash<int, Bucket> buckets;
    for (const QImage& img : images)
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(line[x]) < 128)
                    continue;
                Bucket& b = buckets[BucketOf(line[x])];
                b.r += qRed(line[x]);
                b.g += qGreen(line[x]);
                b.b += qBlue(line[x]);
                ++b.n;
            }
        }
    QList<std::pair<qint64, int>> order; // count, bucket: fullest first, ties by bucket
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        order.append({-it->n, it.key()});
    std::sort(order.begin(), order.end());
    QList<QRgb> palette{qRgb(0, 0, 0)}; // the transparent entry
    for (const auto& [count, key] : order) {
        if (palette.size() == 256)
            break;
        const Bucket& b = buckets[key];
        palette.append(qRgb(int(b.r / b.n), int(b.g / b.n), int(b.b / b.n)));
    }
    while (palette.size() < 256)
        palette.append(qRgb(0, 0, 0));
    return palette;
}

int Nearest(const QList<QRgb>& palette, QRgb c, QHash<QRgb, int>& cache)
{
    const auto hit = cache.constFind(c);
    if (hit != cache.cend())
        return *hit;
    int best = 1;
    int bestDistance = INT_MAX;
    for (int i = 1; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(c), dg = qGreen(palette[i]) - qGreen(c),
                  db = qBlue(palette[i]) - qBlue(c);
        const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    cache.insert(c, best);
    return best;
}

// Bits packed least significant first, cut into sub-blocks of at most 255 bytes.
class BitWriter {
public:
    void put(int code, int bits)
    {
        buffer_ |= quint32(code) << count_;
        count_ += bits;
        while (count_ >= 8) {
            bytes_.append(char(buffer_ & 0xFF));
            buffer_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray blocks()
    {
        if (count_ > 0)
            bytes_.append(char(buffer_ & 0xFF));
        QByteArray out;
        for (qsizetype i = 0; i < bytes_.size(); i += 255) {
            const QByteArray part = bytes_.mid(i, 255);
            out.append(char(part.size()));
            out.append(part);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray bytes_;
    quint32 buffer_ = 0;
    int count_ = 0;
};

QByteArray Lzw(const QByteArray& pixels)
{
    constexpr int minCodeSize = 8;
    constexpr int clear = 1 << minCodeSize, end = clear + 1;
    BitWriter out;
    std::map<std::pair<int, int>, int> table; // (prefix code, next index) -> code
    int next = end + 1;
    int bits = minCodeSize + 1;
    out.put(clear, bits);
    if (pixels.isEmpty()) {
        out.put(end, bits);
        return out.blocks();
    }
    int prefix = static_cast<unsigned char>(pixels[0]);
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const int k = static_cast<unsigned char>(pixels[i]);
        const auto found = table.find({prefix, k});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        out.put(prefix, bits);
        if (next < 4096) {
            table[{prefix, k}] = next++;
            if (next > (1 << bits) && bits < 12)
                ++bits;
        } else {
            out.put(clear, bits);
            table.clear();
            next = end + 1;
            bits = minCodeSize + 1;
        }
        prefix = k;
    }
    out.put(prefix, bits);
    // The reader adds its entry for this last code too, and may widen for it.
    if (next >= (1 << bits) && bits < 12)
        ++bits;
    out.put(end, bits);
    return out.blocks();
}

void PutWord(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray WriteAnimatedGif(const QList<GifFrame>& frames)
{
    if (frames.isEmpty())
        return {};
    const QSize size = frames.first().image.size();
    QList<QImage> images;
    for (const GifFrame& f : frames) {
        if (f.image.size() != size)
            return {};
        images.append(f.image.convertToFormat(QImage::Format_ARGB32));
    }
    const QList<QRgb> palette = MakePalette(images);

    QByteArray out("GIF89a");
    PutWord(out, size.width());
    PutWord(out, size.height());
    out.append(char(0xF7)); // a global table of 256 colours
    out.append(char(kTransparent));
    out.append('\0');
    for (const QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    PutWord(out, 0);
    out.append('\0');

    QHash<QRgb, int> cache;
    for (qsizetype n = 0; n < images.size(); ++n) {
        const QImage& img = images[n];
        // Graphic control: each frame replaces the last (restore to background),
        // with its delay and the transparent colour.
        out.append("\x21\xF9\x04", 3);
        out.append(char((2 << 2) | 1));
        PutWord(out, frames[n].delayCs);
        out.append(char(kTransparent));
        out.append('\0');
        out.append(char(0x2C));
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, size.width());
        PutWord(out, size.height());
        out.append('\0');
        QByteArray pixels;
        pixels.reserve(qsizetype(size.width()) * size.height());
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                pixels.append(char(qAlpha(line[x]) < 128 ? kTransparent : Nearest(palette, line[x] | 0xFF000000u, cache)));
        }
        out.append(char(8)); // LZW minimum code size
        out.append(Lzw(pixels));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace qy::artwork
