#include "geodesy/quicknumbers.h"

#include <cmath>
#include <cstdint>

namespace qy {
namespace {

constexpr double kDegreesToRadians = 0.017453292519943295; // pi/180 as a double

// Powers of ten, every one exact as a double and as a 64-bit integer.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
// Their reciprocals, within half a unit in the last place.
constexpr double kTenths[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,
                              1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18};
constexpr std::int64_t kIntTens[] = {1LL,
                                     10LL,
                                     100LL,
                                     1000LL,
                                     10000LL,
                                     100000LL,
                                     1000000LL,
                                     10000000LL,
                                     100000000LL,
                                     1000000000LL,
                                     10000000000LL,
                                     100000000000LL,
                                     1000000000000LL,
                                     10000000000000LL,
                                     100000000000000LL,
                                     1000000000000000LL,
                                     10000000000000000LL,
                                     100000000000000000LL,
                                     1000000000000000000LL};

// The nearest whole number, ties to even (below 2^52).
double Nearest(double v)
{
    constexpr double kTwo52 = 4503599627370496.0;
    return (v + kTwo52) - kTwo52;
}

} // namespace

bool QuickPackedToRadians(double packed, double& radians)
{
    const double a = std::abs(packed);
    if (a == 0) {
        radians = 0;
        return true;
    }
    if (!(a >= 1e-4 && a < 1000))
        return false;
    // The 15 significant digits as a whole number k with `decimals` (12..18)
    // decimals: 1e14 <= a * 10^decimals < 1e15.
    int decimals = 12;
    while (a * kTens[decimals] < 1e14)
        ++decimals;
    // The product is within a sixteenth of a unit of a * 10^decimals (half a unit in
    // its last place, as it is below 2^50); when it lies within a quarter of a whole
    // number, that number is the rounding of the exact value.
    const double scaled = a * kTens[decimals];
    const double nearest = Nearest(scaled);
    if (std::abs(scaled - nearest) > 0.25)
        return false;
    const auto k = static_cast<std::int64_t>(nearest);

    // Degrees, minutes (the first two decimals) and seconds (the rest, with
    // decimals - 4 decimals), as the core splits the digits of the decimal. Each
    // quotient is estimated in doubles and set right on the whole numbers.
    auto split = [](std::int64_t value, int places, std::int64_t& remainder) {
        auto quotient = static_cast<std::int64_t>(static_cast<double>(value) * kTenths[places]);
        remainder = value - quotient * kIntTens[places];
        if (remainder < 0) {
            --quotient;
            remainder += kIntTens[places];
        } else if (remainder >= kIntTens[places]) {
            ++quotient;
            remainder -= kIntTens[places];
        }
        return quotient;
    };
    std::int64_t fraction, seconds;
    std::int64_t degrees = split(k, decimals, fraction);
    std::int64_t minutes = split(fraction, decimals - 2, seconds);
    const std::int64_t sixtySeconds = 60 * kIntTens[decimals - 4];
    if (seconds >= sixtySeconds) {
        seconds -= sixtySeconds;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes -= 60;
        ++degrees;
    }
    constexpr double kSixtieth = 1.0 / 60;
    const double s = static_cast<double>(seconds) * kTenths[decimals - 4];
    const double total = static_cast<double>(degrees) + (static_cast<double>(minutes) + s * kSixtieth) * kSixtieth;
    radians = std::copysign(total * kDegreesToRadians, packed);
    return true;
}

bool QuickMillimetres(double v, double& result)
{
    const double a = std::abs(v);
    if (!(a < 1e8))
        return false;
    // Below 1e8 the 15 digits move v by at most 5e-8, and the product below is
    // within a unit in its last place: 2e-7 from a tie, both round alike.
    const double scaled = a * 1000;
    const double nearest = Nearest(scaled);
    if (std::abs(scaled - nearest) > 0.5 - 0.0002)
        return false;
    result = std::copysign(nearest / 1000, v) + 0.0;
    return true;
}

} // namespace qy
