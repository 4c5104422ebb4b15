/*
 * Holds the fixed tables that the coordinate windows share: the ten coordinate types with their
 * codes and names, the ten datum pairs, the central-meridian items and the zone-width items. The
 * accessors look up these tables by index. Lookups on types and pairs check the range first; an
 * unknown type gives empty text, and an unknown pair gives pair 0. The meridian items are turned
 * into packed and decimal meridians and zone classes, which AdjustZoneMode combines with the
 * current zone-width item.
 */
#include "coordwin/coordtables.h"

#include <array>

#include "core/angles.h"
#include "geodesy/gauss.h"
#include "geodesy/workarea.h"
#include "core/typedreading.h"
#include "platform/numbererror.h"

namespace qy {
namespace {

struct TypeRow {
    const char* code;
    const char* name;
};

// The row order must match the CoordinateType enum, because a type's value is used directly as its
// index.
constexpr std::array<TypeRow, CoordinateTypeCount> kTypes{{
    {"BJ", "北京54"},
    {"XA", "西安80"},
    {"2K", "国家2000"},
    {"WGS", "中国WGS84"},
    {"WGSN", "WGS84_N"},
    {"WGSS", "WGS84_S"},
    {"UTMN", "UTM_WGS_N"},
    {"UTMS", "UTM_WGS_S"},
    {"WZ", "未知待改"},
    {"DF", "地方坐标"},
}};

// Each entry is {systemA, systemB}, and DF appears only as system B, at indices 3, 6, 8 and 9.
constexpr std::array<DatumPair, DatumPairCount> kPairs{{
    {TypeBJ, TypeXA},
    {TypeBJ, TypeWGS},
    {TypeBJ, Type2K},
    {TypeBJ, TypeDF},
    {TypeXA, TypeWGS},
    {TypeXA, Type2K},
    {TypeXA, TypeDF},
    {Type2K, TypeWGS},
    {Type2K, TypeDF},
    {TypeWGS, TypeDF},
}};

bool IsType(int type)
{
    return type >= 0 && type < CoordinateTypeCount;
}

// Builds a QStringList from UTF-8 literals, since the item texts are Chinese.
QStringList FromUtf8(std::initializer_list<const char*> texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

} // namespace

// Clears both lists first, so that a repeated call leaves exactly ten entries, whose indices equal
// the type values.
void InitCoordTypeTables(QStringList& codes, QStringList& names)
{
    codes.clear();
    names.clear();
    for (const TypeRow& row : kTypes) {
        codes << QString::fromLatin1(row.code);
        names << QString::fromUtf8(row.name);
    }
}

QString CoordinateTypeCode(int type)
{
    // The size_t cast comes only after IsType has checked the range, so a negative type never
    // indexes the table.
    return IsType(type) ? QString::fromLatin1(kTypes[size_t(type)].code) : QString();
}

QString CoordinateTypeName(int type)
{
    return IsType(type) ? QString::fromUtf8(kTypes[size_t(type)].name) : QString();
}

QStringList ListedTypeNames()
{
    QStringList names;
    for (int t = 0; t < ListedTypeCount; ++t)
        names << CoordinateTypeName(t);
    return names;
}

// A linear search that returns the first matching type among 0..7 only, so the names of WZ and DF
// give -1.
int ListedTypeOfName(const QString& name)
{
    for (int t = 0; t < ListedTypeCount; ++t) {
        if (CoordinateTypeName(t) == name)
            return t;
    }
    return -1;
}

short ChineseTypeOf(int type)
{
    // For example, TypeXA (1) gives -1, while TypeUTMN (6) and TypeWZ (8) give 0.
    return type >= TypeBJ && type <= TypeWGS ? -1 : 0;
}

const QStringList& MeridianItems()
{
    // Built on the first call and shared afterwards; items must stay in this order, because
    // windows refer to them by index, such as DefaultMeridianItem.
    static const QStringList items = FromUtf8({
        // six-degree meridians 3 .. 57
        "3 度 <6>", "9 度 <6>", "15度 <6>", "21度 <6>", "27度 <6>", "33度 <6>", "39度 <6>", "45度 <6>",
        "51度 <6>", "57度 <6>",
        // three-degree meridians 60 .. 177 (168 and 174 are not offered)
        "60度", "63度 <6>", "66度", "69度 <6>", "72度", "75度 <6>", "78度", "81度 <6>", "84度", "87度 <6>",
        "90度", "93度 <6>", "96度", "99度 <6>", "102度", "105度 <6>", "108度", "111度 <6>", "114度", "117度 <6>",
        "120度", "123度 <6>", "126度", "129度 <6>", "132度", "135度 <6>", "138度", "141度 <6>", "144度",
        "147度 <6>", "150度", "153度 <6>", "156度", "159度 <6>", "162度", "165度 <6>", "171度 <6>", "177度 <6>",
        // 1.5-degree meridians 70°30′ .. 154°30′
        "70.30度", "73.30度", "76.30度", "79.30度", "82.30度", "85.30度", "88.30度", "91.30度", "94.30度",
        "97.30度", "100.30度", "103.30度", "106.30度", "109.30度", "112.30度", "115.30度", "118.30度",
        "121.30度", "124.30度", "127.30度", "130.30度", "133.30度", "136.30度", "139.30度", "142.30度",
        "145.30度", "148.30度", "151.30度", "154.30度",
        // Greenwich
        "00 度",
        // six-degree meridians west of Greenwich
        "-3 度 <6>", "-9 度 <6>", "-15度 <6>", "-21度 <6>", "-27度 <6>", "-33度 <6>", "-39度 <6>", "-45度 <6>",
        "-51度 <6>", "-57度 <6>", "-63度 <6>", "-69度 <6>", "-75度 <6>", "-81度 <6>", "-87度 <6>", "-93度 <6>",
        "-99度 <6>", "-105度 <6>", "-111度 <6>", "-117度 <6>", "-123度 <6>", "-129度 <6>", "-135度 <6>",
        "-141度 <6>", "-147度 <6>", "-153度 <6>", "-159度 <6>", "-165度 <6>", "-171度 <6>", "-177度 <6>",
    });
    return items;
}

// Reads only the text before 度, so "70.30度" gives 70.30 and "-3 度 <6>" gives -3. Text without 度 is
// read whole, and unreadable text gives 0.
double PackedMeridianOfItem(const QString& item)
{
    const qsizetype degree = item.indexOf(u'度');
    const NumberReading r = ReadNumber(degree < 0 ? QStringView(item) : QStringView(item).left(degree));
    return r.reads() ? r.value : 0;
}

double MeridianOfItem(const QString& item)
{
    // Converts the packed degrees to decimal, so 70.30 becomes 70.5. A NumberError from the
    // conversion turns into 0, the same result as an empty item.
    try {
        return DecDmsToDegrees(CalcValue(PackedMeridianOfItem(item))).toDouble();
    } catch (const NumberError&) {
        return 0;
    }
}

short MeridianClass(const QString& item)
{
    // The "." check comes first: "70.30度" gives 1, "117度 <6>" gives 6 and "60度" gives 3.
    if (item.contains(QLatin1Char('.')))
        return 1;
    if (item.contains(QLatin1String("<6>")))
        return 6;
    return 3;
}

QString ZoneCaption(double meridian, bool gaussNumbering)
{
    // The three parts are joined with full-width spaces, in the order 6°, 3°, 1.5°.
    return QStringLiteral("六度带：") + ZoneFromMeridian(meridian, 6, gaussNumbering) + QStringLiteral("　三度带：")
        + ZoneFromMeridian(meridian, 3, gaussNumbering) + QStringLiteral("　度半带：")
        + ZoneFromMeridian(meridian, 1, gaussNumbering);
}

const QStringList& ZoneWidthItems()
{
    static const QStringList items = FromUtf8({"智能分带号", "采用六度分带号", "采用三度分带号", "采用度半分带号"});
    return items;
}

short ZoneWidthModeOfItem(int item)
{
    switch (item) {
    case SixDegreeZoneItem: return 6;
    case ThreeDegreeZoneItem: return 3;
    case HalfZoneItem: return 1;
    default: return 0;
    }
}

// The 1.5° rule is checked before the 3° rule. For example, with mode 6 and items "70.30度" and
// "73.30度", the result is HalfZoneItem. With mode 6 and items "60度" and "70.30度", the result is
// ThreeDegreeZoneItem. Mode 0 (智能分带号) always stays as it is.
ZoneWidthChoice AdjustZoneMode(short chineseType, const QString& leftItem, const QString& rightItem, int currentItem)
{
    if (chineseType != -1)
        return {SixDegreeZoneItem, false};
    const short mode = ZoneWidthModeOfItem(currentItem);
    const short left = MeridianClass(leftItem), right = MeridianClass(rightItem);
    if (left == 1 && right == 1 && (mode == 3 || mode == 6))
        return {HalfZoneItem, true};
    if (left != 6 && right != 6 && mode == 6)
        return {ThreeDegreeZoneItem, true};
    return {currentItem, true};
}

DatumPair DatumPairSystems(int pair)
{
    // Falls back to pair 0 (BJ, XA) for any out-of-range index, including -1.
    return pair >= 0 && pair < DatumPairCount ? kPairs[size_t(pair)] : kPairs[0];
}

bool PairEndsInLocalSystem(int pair)
{
    return DatumPairSystems(pair).systemB == TypeDF;
}

const QStringList& ConversionModeItems()
{
    // Built once by an immediately invoked lambda: the within item at index 0, then the pair
    // names, then the within item again, so PairOfModeItem maps both ends to -1.
    static const QStringList items = [] {
        const QString within = QStringLiteral("同一坐标系内转换");
        QStringList list{within};
        list << DatumPairNames();
        list << within;
        return list;
    }();
    return items;
}

int PairOfModeItem(int item)
{
    // Item 0, item 11 and any out-of-range item give -1.
    return item >= 1 && item <= DatumPairCount ? item - 1 : -1;
}

DatumPair SystemsOfModeItem(int item, int chosenType)
{
    const int pair = PairOfModeItem(item);
    if (pair >= 0)
        return DatumPairSystems(pair);
    // Within one system, both grids take the type chosen in the list.
    return {short(chosenType), short(chosenType)};
}

} // namespace qy
