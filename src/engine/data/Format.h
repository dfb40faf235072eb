#pragma once

#include "engine/data/Decimal.h"

#include <fmt/core.h>

inline namespace Engine {

/// A value as a player reads it. A double has 15 significant digits and a float 7, so 7 × 5 × 0.01 shows as 0.35;
/// a decimal keeps its scale; an absent value is the empty text.
std::string Shown(double number);
std::string Shown(float number);

inline std::string Shown(Decimal number) {
    return number.ToString();
}

template <class T>
const T& Shown(const T& value) {
    return value;
}

template <class T>
std::string Shown(const std::optional<T>& value) {
    return value ? fmt::format("{}", Shown(*value)) : std::string();
}

template <class... Args>
using FormatString = fmt::format_string<decltype(Shown(std::declval<const Args&>()))...>;

/// `Format("第{0}期", periodNum)`, with every argument as `Shown` gives it.
template <class... Args>
std::string Format(FormatString<Args...> format, const Args&... args) {
    return fmt::format(format, Shown(args)...);
}

/// With exactly that many decimal places.
std::string Fixed(double number, int places);

/// Nothing unless the whole text, blanks around it aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The whole part of a number, held within 32 bits.
int ClampToInt(std::int64_t number);
int ClampToInt(double number);

/// Every white-space letter of Unicode: the ASCII blanks, next line, the space separators (the full-width space and
/// the no-break space among them) and the line and paragraph separators. A byte-order mark is none.
bool IsWhiteSpace(char32_t letter);

/// Without the white space around it.
std::string_view Trim(std::string_view text);

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

/// At most that many bytes of the text, without cutting a character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

/// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

/// For a value in a URL's query or a form.
std::string PercentEncode(std::string_view text);

} // namespace Engine
