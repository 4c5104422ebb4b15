#include "textwin/pairpages.h"

#include <array>

namespace qy {
namespace {

int PageIndex(int page)
{
    return page >= 0 && page < PairPageCount ? page : 0;
}

QString Word(bool latLong)
{
    return latLong ? QStringLiteral("经纬度") : QStringLiteral("公里网");
}

} // namespace

const PairPage& PairPageOf(int page)
{
    // Page C stands for 西安80 -- 国家2000, pair 5 of the shared numbering (pair 1
    // there is 北京54 -- 中国WGS84); B, D and E are pairs 0, 2 and 3 in both.
    static const std::array<PairPage, PairPageCount> pages{{
        {QStringLiteral("北京54--西安80"), 0, 0, QStringLiteral("北京54 "),
         QStringLiteral("  -->  西安80 "), QStringLiteral("西安80 "), QStringLiteral("  -->  北京54 "), false},
        {QStringLiteral("西安80--国家2000"), 1, 5, QStringLiteral("西安80 "),
         QStringLiteral("  -->  国家2000 "), QStringLiteral("国家2000 "), QStringLiteral("  -->  西安80 "), false},
        {QStringLiteral("北京54--国家2000"), 0, 2, QStringLiteral("北京54 "),
         QStringLiteral("  -->  国家2000 "), QStringLiteral("国家2000 "), QStringLiteral("  -->  北京54 "), false},
        {QStringLiteral("地方坐标系转换"), 2, 3, {}, {}, {}, {}, true},
    }};
    return pages[size_t(PageIndex(page))];
}

int PageOfPair(int datumPair)
{
    for (int page = 0; page < PairPageCount; ++page)
        if (PairPageOf(page).datumPair == datumPair)
            return page;
    return -1;
}

QString ForwardButtonCaption(int page, bool inputLatLong, bool outputLatLong)
{
    const PairPage& p = PairPageOf(page);
    if (p.gridOnly)
        return QStringLiteral("（公里网） 常规坐标系 --> 地方坐标系");
    return p.forwardFirst + Word(inputLatLong) + p.forwardSecond + Word(outputLatLong);
}

QString ReverseButtonCaption(int page, bool inputLatLong, bool outputLatLong)
{
    const PairPage& p = PairPageOf(page);
    if (p.gridOnly)
        return QStringLiteral("（公里网） 地方坐标系 --> 常规坐标系");
    return p.reverseFirst + Word(inputLatLong) + p.reverseSecond + Word(outputLatLong);
}

const PairConversion& PairConversionOf(int page, bool forward)
{
    static const std::array<PairConversion, PairPageCount * 2> table{{
        {QStringLiteral("---- 北京54系"), QStringLiteral("BJ"), QStringLiteral("*** 西安80系经纬度坐标（"),
         QStringLiteral("*** 西安80系公里网（"), QStringLiteral("XA")},
        {QStringLiteral("---- 西安80"), QStringLiteral("XA"), QStringLiteral("*** 国家2000系经纬度坐标（"),
         QStringLiteral("*** 国家2000系公里网（"), QStringLiteral("2K")},
        {QStringLiteral("---- 北京54系"), QStringLiteral("BJ"), QStringLiteral("*** 国家2000系经纬度坐标（"),
         QStringLiteral("*** 国家2000系公里网（"), QStringLiteral("2K")},
        {QStringLiteral("---- 常规坐标公里网（"), {}, {}, QStringLiteral("*** 地方坐标公里网（"), {}},
        {QStringLiteral("---- 西安80系"), QStringLiteral("XA"), QStringLiteral("*** 北京54系经纬度坐标（"),
         QStringLiteral("*** 北京54系公里网（"), QStringLiteral("BJ")},
        {QStringLiteral("---- 国家2000系"), QStringLiteral("2K"), QStringLiteral("*** 西安80系经纬度坐标（"),
         QStringLiteral("*** 西安80系公里网（"), QStringLiteral("XA")},
        {QStringLiteral("---- 国家2000系"), QStringLiteral("2K"), QStringLiteral("*** 北京54系经纬度坐标（"),
         QStringLiteral("*** 北京54系公里网（"), QStringLiteral("BJ")},
        {QStringLiteral("---- 地方坐标公里网（"), {}, {}, QStringLiteral("*** 常规坐标公里网（"), {}},
    }};
    return table[size_t(PageIndex(page) + (forward ? 0 : PairPageCount))];
}

} // namespace qy
