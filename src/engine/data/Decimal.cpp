/*
 * Decimal arithmetic on top of a 128-bit decimal floating-point library. Operators unpack their
 * operands with `DecimalBits::Of`, let the library compute, and pass the result through `Wrap`,
 * which restores the form that the rest relies on. Arithmetic that leaves the range ends at the
 * largest value, whereas `Parse` refuses such a number. Trailing zeros are part of a value and
 * show in its text, but do not count in comparisons.
 */
#include "engine/data/Decimal.h"

#include "engine/data/Format.h"

#include <algorithm>
#include <bit>
#include <limits>

// These must match the variant of the library that is linked, bidgcc000.
#define DECIMAL_CALL_BY_REFERENCE 0
#define DECIMAL_GLOBAL_ROUNDING 0
#define DECIMAL_GLOBAL_EXCEPTION_FLAGS 0
#include <bid_conf.h>
#include <bid_functions.h>

inline namespace Engine {
namespace {

// The library's format holds 34 digits, so results have some to spare before `Wrap` rounds them to
// 28.
constexpr int Digits = 28;
constexpr _IDEC_round ToEven = BID_ROUNDING_TO_NEAREST;

/// The library's status flags, which nothing reads: results are examined instead.
thread_local _IDEC_flags flags = 0;

BID_UINT128 Read(std::string text) {
    return bid128_from_string(text.data(), ToEven, &flags);
}

BID_UINT128 WithPlaces(BID_UINT128 number, int places, _IDEC_round rounding) {
    // The second operand serves only for its exponent: 2 places give 1E-2, and 1.239 rounded
    // towards zero becomes 1.23. Places that are missing are filled with zeros.
    return bid128_quantize(number, bid128_scalbn(bid128_from_int64(1), -places, ToEven, &flags), rounding, &flags);
}

int PlacesOf(BID_UINT128 number) {
    // An exponent of -2 means 2 places; a positive exponent gives a negative count.
    return -bid128_quantexp(number, &flags);
}

int WholeDigitsOf(BID_UINT128 number) {
    // 1250 has a logarithm of 3 and so 4 digits, while 0.05 gives -1, raised to 0. Zero has no
    // logarithm and is handled apart.
    return bid128_isZero(number) ? 0 : std::max(0, bid128_ilogb(number, &flags) + 1);
}

bool IsInRange(BID_UINT128 number) {
    return bid128_isFinite(number) && WholeDigitsOf(number) <= Digits;
}

} // namespace

struct DecimalBits {
    static BID_UINT128 Of(Decimal number) { return std::bit_cast<BID_UINT128>(number._bits); }

    /// Brings any result into the form that a `Decimal` has: in range, at most 28 digits, and no positive exponent.
    static Decimal Wrap(BID_UINT128 number) {
        if (!IsInRange(number))
            number = bid128_copySign(Read(std::string(Digits, '9')), number);
        // Whole digits come first and places get what is left: a third keeps 28 places, a number
        // with 5 whole digits at most 23. The lower bound of 0 turns 1E+3 into 1000.
        number = WithPlaces(number, std::clamp(PlacesOf(number), 0, Digits - WholeDigitsOf(number)), ToEven);
        Decimal result;
        // Drops the sign of a negative zero, which would otherwise show up as "-0".
        result._bits = std::bit_cast<Decimal::Bits>(bid128_isZero(number) ? bid128_abs(number) : number);
        return result;
    }
};

Decimal::Bits Decimal::FromWhole(std::int64_t whole) {
    // Needs no `Wrap`, as 64 bits hold at most 19 digits and the exponent is 0.
    return std::bit_cast<Bits>(bid128_from_int64(whole));
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    // The library's reader is lenient about what follows a number, so the shape is checked here.
    if (text.size() > 90 || !ParseDouble(text))
        return std::nullopt;
    const auto number = Read(std::string(Trim(text)));
    return IsInRange(number) ? std::optional(DecimalBits::Wrap(number)) : std::nullopt;
}

Decimal Decimal::From(double number) {
    // Takes the digits that `Shown` writes, not the exact binary value. What `Parse` refuses
    // becomes 0.
    return Parse(Shown(number)).value_or(0);
}

Decimal Decimal::From(float number) {
    return Parse(Shown(number)).value_or(0);
}

std::string Decimal::ToString() const {
    std::array<char, 64> buffer{};
    bid128_to_string(buffer.data(), DecimalBits::Of(*this), &flags); // such as "+1250E-2"
    const std::string_view scientific = buffer.data();
    std::string digits(scientific.substr(1, scientific.find('E') - 1));
    if (const auto places = static_cast<std::size_t>(PlacesOf(DecimalBits::Of(*this))); places > 0) {
        // Pads with zeros so that a digit stands before the point: "5" with 2 places becomes "005"
        // and then "0.05". "1250" needs none and becomes "12.50".
        if (digits.size() <= places)
            digits.insert(0, places + 1 - digits.size(), '0');
        digits.insert(digits.size() - places, 1, '.');
    }
    return scientific.front() == '-' ? '-' + digits : digits;
}

double Decimal::ToDouble() const {
    return bid128_to_binary64(DecimalBits::Of(*this), ToEven, &flags);
}

int Decimal::ToInt() const {
    return ClampToInt(ToInt64());
}

std::int64_t Decimal::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // Clamped first, since the library has no usable result for a number outside 64 bits. The
    // fraction is then cut off, so -2.7 gives -2.
    return bid128_to_int64_int(DecimalBits::Of(std::clamp<Decimal>(*this, Limits::min(), Limits::max())), &flags);
}

Decimal Decimal::Truncated() const {
    return DecimalBits::Wrap(WithPlaces(DecimalBits::Of(*this), 0, BID_ROUNDING_TO_ZERO));
}

// Ties go away from zero, so 2.5 becomes 3 and -2.5 becomes -3, unlike the rounding in arithmetic.
// Negative places round whole digits: 1250 to -2 places gives 1300.
Decimal Decimal::Rounded(int places) const {
    const auto number = DecimalBits::Of(*this);
    // Limits the places to those that fit beside the whole digits, such as 26 for 12.5.
    places = std::min(places, std::max(0, Digits - WholeDigitsOf(number)));
    return DecimalBits::Wrap(WithPlaces(number, places, BID_ROUNDING_TIES_AWAY));
}

Decimal operator+(Decimal a, Decimal b) {
    return DecimalBits::Wrap(bid128_add(DecimalBits::Of(a), DecimalBits::Of(b), ToEven, &flags));
}

Decimal operator-(Decimal a, Decimal b) {
    return DecimalBits::Wrap(bid128_sub(DecimalBits::Of(a), DecimalBits::Of(b), ToEven, &flags));
}

Decimal operator*(Decimal a, Decimal b) {
    return DecimalBits::Wrap(bid128_mul(DecimalBits::Of(a), DecimalBits::Of(b), ToEven, &flags));
}

Decimal operator/(Decimal a, Decimal b) {
    // Division by zero gives 0 and not the largest value.
    return b == 0 ? 0 : DecimalBits::Wrap(bid128_div(DecimalBits::Of(a), DecimalBits::Of(b), ToEven, &flags));
}

// Weak because 1.0 and 1.00 are equivalent here and yet differ in their text.
std::weak_ordering operator<=>(Decimal a, Decimal b) {
    if (bid128_quiet_equal(DecimalBits::Of(a), DecimalBits::Of(b), &flags))
        return std::weak_ordering::equivalent;
    return bid128_quiet_less(DecimalBits::Of(a), DecimalBits::Of(b), &flags) ? std::weak_ordering::less
                                                                             : std::weak_ordering::greater;
}

} // namespace Engine
