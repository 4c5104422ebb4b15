#pragma once
// The vocabulary every coordinate conversion window shares: the ten coordinate
// types with their codes and names, the 108 central-meridian items of the
// meridian lists with their zone classes, the four zone-width modes, the ten
// datum pairs with their systems A and B, the zone-number caption of a meridian
// and the zone-width follow-up of the grid window's meridian lists.
#include <QString>
#include <QStringList>

namespace qy {

// --- Coordinate types -------------------------------------------------------
// Index 0..9 in both tables: BJ 北京54, XA 西安80, 2K 国家2000, WGS 中国WGS84
// (the Chinese types 0..3, zones numbered from Greenwich), WGSN WGS84_N,
// WGSS WGS84_S, UTMN UTM_WGS_N, UTMS UTM_WGS_S (the foreign types 4..7, zones
// numbered from 180° W), WZ 未知待改 (projected like 国家2000) and DF 地方坐标
// (a local plane system, only ever system B of a datum pair, never projected).
enum CoordinateType : short {
    TypeBJ = 0, TypeXA, Type2K, TypeWGS, TypeWGSN, TypeWGSS, TypeUTMN, TypeUTMS, TypeWZ, TypeDF,
};
inline constexpr int CoordinateTypeCount = 10;
// The type lists of the windows offer types 0..7, list index = type index.
inline constexpr int ListedTypeCount = 8;

// Fills a window's two tables with the ten codes (passed to SetEllipsoid) and
// the ten names (shown to the user and in the grids' headers).
void InitCoordTypeTables(QStringList& codes, QStringList& names);
// The code and the name of a type; empty outside 0..9.
QString CoordinateTypeCode(int type);
QString CoordinateTypeName(int type);
// The names of the listed types 0..7, the items of a type list.
QStringList ListedTypeNames();
// The listed type (0..7) whose name equals `name`; -1 when none has it.
int ListedTypeOfName(const QString& name);
// The windows' ChineseType: -1 for the Chinese types 0..3, 0 for the foreign
// types 4..7 (and anything else). Passed as the numbering flag: Gauss numbering
// from Greenwich when -1.
short ChineseTypeOf(int type);

// --- Central meridians ------------------------------------------------------
inline constexpr int MeridianItemCount = 108;
inline constexpr int DefaultMeridianItem = 29; // "117度 <6>"

// The 108 items of every central-meridian list, in list order.
const QStringList& MeridianItems();
// The number an item writes before "度": the meridian as a packed degree
// number ("70.30度" is 70.30, that is 70°30′; "-3 度 <6>" is -3), as a work area
// stores it. 0 for an empty text (no item chosen).
double PackedMeridianOfItem(const QString& item);
// The meridian of an item in signed decimal degrees: PackedMeridianOfItem
// converted ("70.30度" is 70.5). 0 for an empty text.
double MeridianOfItem(const QString& item);
// Zone class of an item: 1 when it holds "." (a 1.5° meridian that is no 3°
// one), else 6 when it holds "<6>" (a 6° meridian, also 3° and 1.5°), else 3.
short MeridianClass(const QString& item);
// "六度带：20　三度带：39　度半带：77": the zone numbers of a meridian in decimal
// degrees for the three zone widths, "…" where it is no meridian of that
// width, "==" outside -180..180.
QString ZoneCaption(double meridian, bool gaussNumbering);

// --- Zone-width modes -------------------------------------------------------
// The items of a zone-width list: "智能分带号", "采用六度分带号",
// "采用三度分带号", "采用度半分带号".
const QStringList& ZoneWidthItems();
// The zone-width argument of the projection for a list index: 6, 3, 1 for
// items 1, 2, 3; 0 for item 0 and for no item.
short ZoneWidthModeOfItem(int item);
inline constexpr int SixDegreeZoneItem = 1;
inline constexpr int ThreeDegreeZoneItem = 2;
inline constexpr int HalfZoneItem = 3; // 1.5° zones

// The grid window's zone-width follow-up after either meridian changed. With a
// Chinese type the list is enabled; when both meridian items are of class 1
// and the mode is 3° or 6° it becomes 1.5°; else when neither is of class 6 and
// the mode is 6° it becomes 3°; else it stays. With a foreign type the list is
// disabled and shows 6° zones.
struct ZoneWidthChoice {
    int item;
    bool enabled;
};
ZoneWidthChoice AdjustZoneMode(short chineseType, const QString& leftItem, const QString& rightItem,
                               int currentItem);

// --- Datum pairs ------------------------------------------------------------
inline constexpr int DatumPairCount = 10;
struct DatumPair {
    short systemA; // the left grid's type
    short systemB; // the right grid's type
};
// Systems of pair 0..9 (北京54 -- 西安80 … 中国WGS84 -- 地方坐标); pair 0's
// systems outside 0..9.
DatumPair DatumPairSystems(int pair);
// True for the pairs that end in the local system (3, 6, 8, 9): grid
// coordinates only on their B side.
bool PairEndsInLocalSystem(int pair);

// The mode list of the grid window: "同一坐标系内转换" (within one system),
// the ten pairs (item = pair + 1), and "同一坐标系内转换" once more.
const QStringList& ConversionModeItems();
inline constexpr int LastModeItem = 11;
// The pair of a mode item: item - 1 for items 1..10, -1 (within one system)
// for any other.
int PairOfModeItem(int item);
// The types of the left and the right grid for a mode item: systems A and B of
// its pair, or the type chosen in the type list for within one system.
DatumPair SystemsOfModeItem(int item, int chosenType);

} // namespace qy
