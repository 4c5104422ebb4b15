#pragma once
// The four datum-pair pages of the text-box coordinate window: which pair of
// stored work areas each lists, the ellipsoid it sets, the captions of its two
// convert buttons and the headers and type codes of its two conversions.
#include <QString>

namespace qy {

// Pages B, C, D, E as 0..3.
inline constexpr int PairPageCount = 4;

struct PairPage {
    QString option;        // caption of the page's option button
    short ellipsoidType;   // the coordinate type whose ellipsoid the page sets and centres its areas on
    short datumPair;       // 类型 of the page's work areas in the shared ten-pair numbering
    // Pieces of the convert buttons' captions: forward "first p second q",
    // reverse "second p first q" (p, q: 经纬度 or 公里网 of the kind boxes);
    // fixed captions for the local-grid page.
    QString forwardFirst, forwardSecond, reverseFirst, reverseSecond;
    bool gridOnly;         // the local-grid page: grid coordinates only, fixed captions
};

// Page 0..3; any other value counts as 0.
const PairPage& PairPageOf(int page);
// The page (0..3) that lists the work areas of a datum pair; -1 for none.
int PageOfPair(int datumPair);

// The convert buttons' captions of a page for the kinds of input and output.
QString ForwardButtonCaption(int page, bool inputLatLong, bool outputLatLong);
QString ReverseButtonCaption(int page, bool inputLatLong, bool outputLatLong);

// One conversion of a page in one direction.
struct PairConversion {
    QString inputHeader;        // first words of the rewritten input's header
    QString inputCode;          // type code of the input side (empty on the local-grid page)
    QString latLongOutputHeader; // result header for latitude/longitude output
    QString gridOutputHeader;   // result header for grid output
    QString outputCode;
};
const PairConversion& PairConversionOf(int page, bool forward);

} // namespace qy
