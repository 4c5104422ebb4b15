#pragma once
// The four conversion options of the grid window and the rules that keep the
// chosen option and the two grids' coordinate forms fitting each other.
namespace qy {

enum ConversionOption : int {
    LatLongToGrid = 0,    // "经纬度 -- 公里网"
    GridToLatLong = 1,    // "公里网 -- 经纬度"
    GridToGrid = 2,       // "公里网间转换(坐标换带)", in pair mode "公里网(1) -- 公里网(2)"
    LatLongToLatLong = 3, // "经纬度 -- 经纬度", pair mode only
};
inline constexpr int ConversionOptionCount = 4;

// Which options a mode offers: within one system 0, 1 and 2; a pair without the
// local system all four; a pair that ends in the local system 0 and 2.
struct OfferedOptions {
    bool gridToLatLong;    // option 1
    bool latLongToLatLong; // option 3
};
OfferedOptions OptionsOfPair(int pair); // pair -1: within one system

// Whether each grid holds latitude/longitude (else plane grid coordinates)
// under an option.
struct OptionForms {
    bool leftLatLong;
    bool rightLatLong;
};
OptionForms FormsOfOption(int option);

// The option that fits the grids' forms (0 plane, 1..4 angle forms), and
// whether it had to be corrected because the fitting option is not offered.
struct OptionFit {
    int option;
    bool corrected;
};
OptionFit FitOption(short leftForm, short rightForm, const OfferedOptions& offered);

} // namespace qy
