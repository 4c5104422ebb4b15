#include "tests/fieldtools/pdftext.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>

namespace qy::test {

namespace {

struct PdfObject {
    QByteArray dictionary;
    QByteArray stream; // decompressed
};

QByteArray Inflate(const QByteArray& data)
{
    QByteArray framed(4, '\0');
    qToBigEndian<quint32>(quint32(data.size() * 8 + 1024), framed.data()); // a first guess; grown as needed
    framed += data;
    return qUncompress(framed);
}

QHash<int, PdfObject> Objects(const QByteArray& file)
{
    QHash<int, PdfObject> objects;
    static const QRegularExpression start(QStringLiteral("(\\d+) 0 obj"));
    auto it = start.globalMatch(QString::fromLatin1(file));
    while (it.hasNext()) {
        const auto m = it.next();
        const qsizetype from = m.capturedEnd();
        const qsizetype end = file.indexOf("endobj", from);
        if (end < 0)
            break;
        PdfObject o;
        const qsizetype s = file.indexOf("stream", from);
        if (s >= 0 && s < end) {
            o.dictionary = file.mid(from, s - from);
            qsizetype dataStart = s + 6;
            if (file.at(dataStart) == '\r')
                ++dataStart;
            if (file.at(dataStart) == '\n')
                ++dataStart;
            const QByteArray raw = file.mid(dataStart, file.indexOf("endstream", dataStart) - dataStart);
            o.stream = o.dictionary.contains("FlateDecode") ? Inflate(raw) : raw;
        } else {
            o.dictionary = file.mid(from, end - from);
        }
        objects.insert(m.captured(1).toInt(), o);
    }
    return objects;
}

QString Utf16OfHex(const QByteArray& hex)
{
    QString s;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        s += QChar(char16_t(hex.mid(i, 4).toUShort(nullptr, 16)));
    return s;
}

// Glyph code to text, from a ToUnicode table's bfchar and bfrange entries.
QHash<quint16, QString> ToUnicode(const QByteArray& cmap)
{
    QHash<quint16, QString> map;
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    const QString text = QString::fromLatin1(cmap);
    for (const char* section : {"beginbfchar", "beginbfrange"}) {
        const bool range = QByteArray(section) == "beginbfrange";
        qsizetype at = 0;
        while ((at = text.indexOf(QLatin1String(section), at)) >= 0) {
            const qsizetype end = text.indexOf(range ? QLatin1String("endbfrange") : QLatin1String("endbfchar"), at);
            for (const QString& line : text.mid(at, end - at).split(u'\n')) {
                QList<QByteArray> codes;
                auto m = hex.globalMatch(line);
                while (m.hasNext())
                    codes << m.next().captured(1).toLatin1();
                if (!range && codes.size() == 2) {
                    map.insert(codes[0].toUShort(nullptr, 16), Utf16OfHex(codes[1]));
                } else if (range && codes.size() >= 3) {
                    const quint16 low = codes[0].toUShort(nullptr, 16), high = codes[1].toUShort(nullptr, 16);
                    const bool array = line.contains(u'[');
                    for (quint16 c = low; c <= high; ++c) {
                        if (array) {
                            if (2 + (c - low) < codes.size())
                                map.insert(c, Utf16OfHex(codes[2 + (c - low)]));
                        } else {
                            QString t = Utf16OfHex(codes[2]);
                            t.back() = QChar(char16_t(t.back().unicode() + (c - low)));
                            map.insert(c, t);
                        }
                        if (c == 0xFFFF)
                            break;
                    }
                }
            }
            at = end;
        }
    }
    return map;
}

} // namespace

QString FoldedForPdf(const QString& text)
{
    QString t = text.normalized(QString::NormalizationForm_KC);
    t.replace(u'\t', u' ');
    return t;
}

PdfSummary ReadPdf(const QString& path)
{
    PdfSummary summary;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return summary;
    const QByteArray file = f.readAll();
    const QHash<int, PdfObject> objects = Objects(file);

    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode\\s+(\\d+) 0 R"));
    static const QRegularExpression fontEntry(QStringLiteral("/(F\\d+)\\s+(\\d+) 0 R"));
    static const QRegularExpression fontSet(QStringLiteral("/Font\\s*<<([^>]*)>>"));
    // Font resource names to their character maps.
    QHash<QString, QHash<quint16, QString>> fonts;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        const QString d = QString::fromLatin1(it->dictionary);
        summary.pages += int(page.globalMatch(d).hasNext());
        auto sets = fontSet.globalMatch(d);
        while (sets.hasNext()) {
            auto entries = fontEntry.globalMatch(sets.next().captured(1));
            while (entries.hasNext()) {
                const auto e = entries.next();
                const PdfObject font = objects.value(e.captured(2).toInt());
                const auto u = toUnicode.match(QString::fromLatin1(font.dictionary));
                if (u.hasMatch())
                    fonts.insert(e.captured(1), ToUnicode(objects.value(u.captured(1).toInt()).stream));
            }
        }
    }

    // Text runs of the content streams: the font chosen by Tf, glyph codes in <hex> strings.
    static const QRegularExpression token(QStringLiteral("/(F\\d+)\\s+[\\d.]+\\s+Tf|<([0-9A-Fa-f]+)>"));
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (!it->stream.contains("BT"))
            continue;
        const QHash<quint16, QString>* font = nullptr;
        auto tokens = token.globalMatch(QString::fromLatin1(it->stream));
        while (tokens.hasNext()) {
            const auto t = tokens.next();
            if (t.hasCaptured(1)) {
                font = fonts.contains(t.captured(1)) ? &fonts[t.captured(1)] : nullptr;
                continue;
            }
            if (!font)
                continue;
            const QString hex = t.captured(2);
            for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
                summary.text += font->value(hex.mid(i, 4).toUShort(nullptr, 16));
        }
    }
    summary.text = FoldedForPdf(summary.text);
    return summary;
}

} // namespace qy::test
