#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline namespace Engine {

/// An amount of money, exact to 28 digits. It keeps its scale: 12.50 stays 12.50, and 2 × 3 × 95 × 0.01 is 5.70.
/// No operation fails: dividing by zero gives 0, and a result beyond the range stops at its end.
class Decimal {
public:
    Decimal() : Decimal(0) {}
    Decimal(std::signed_integral auto whole) : _bits(FromWhole(whole)) {}

    /// Reads digits with an optional sign, point and exponent. Nothing for any other text, or beyond 28 whole digits.
    static std::optional<Decimal> Parse(std::string_view text);
    /// The number as it is shown: to 15 significant digits, or 7 for a float.
    static Decimal From(double number);
    static Decimal From(float number);

    /// Plain digits, never an exponent.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] double ToDouble() const;
    /// The whole part, held within the type's range.
    [[nodiscard]] int ToInt() const;
    [[nodiscard]] std::int64_t ToInt64() const;
    [[nodiscard]] Decimal Truncated() const;
    /// With exactly that many places, halves going away from zero.
    [[nodiscard]] Decimal Rounded(int places) const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b);
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal operator-() const { return 0 - *this; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }

    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

private:
    friend struct DecimalBits;
    using Bits = std::array<std::uint64_t, 2>;

    static Bits FromWhole(std::int64_t whole);

    Bits _bits;
};

/// `0.01_m` is exactly one hundredth.
inline Decimal operator""_m(const char* digits) {
    return Decimal::Parse(digits).value();
}

} // namespace Engine
