#include "engine/data/Format.h"

#include "engine/data/QtText.h"

#include <QString>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

inline namespace Engine {
namespace {

/// What may stand around a number: the ASCII blanks only, so that a full-width space does not pass for one.
std::string_view TrimAscii(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = TrimAscii(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

using IntLimits = std::numeric_limits<int>;

} // namespace

std::string Shown(double number) {
    return number == 0 ? "0" : fmt::format("{:.15G}", number);
}

std::string Shown(float number) {
    return number == 0 ? "0" : fmt::format("{:.7G}", number);
}

std::string Fixed(double number, int places) {
    return fmt::format("{:.{}f}", number, places);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int ClampToInt(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, IntLimits::min(), IntLimits::max()));
}

int ClampToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, IntLimits::min(), IntLimits::max()));
}

bool IsWhiteSpace(char32_t letter) {
    switch (letter) {
    case U'\u0085': // next line
    case U'\u00A0': // no-break space
    case U'\u1680': // ogham space mark
    case U'\u2028': // line separator
    case U'\u2029': // paragraph separator
    case U'\u202F': // narrow no-break space
    case U'\u205F': // medium mathematical space
    case U'\u3000': // the full-width space of Chinese input methods
        return true;
    default:
        return letter == U' ' || (letter >= U'\t' && letter <= U'\r') || (letter >= U'\u2000' && letter <= U'\u200A');
    }
}

namespace {

/// The letter that the bytes start with, and how many bytes it takes; an ill-formed one reads as no letter at all.
std::pair<char32_t, std::size_t> FirstLetter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t size = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
    if (size == 0 || size > text.size())
        return {0, 1};
    char32_t letter = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 1};
        letter = letter << 6 | (byte(i) & 0x3F);
    }
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    return letter < least[size] ? std::pair<char32_t, std::size_t>(0, 1) : std::pair(letter, size);
}

} // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty()) {
        const auto [letter, size] = FirstLetter(text);
        if (!IsWhiteSpace(letter))
            break;
        text.remove_prefix(size);
    }
    while (!text.empty()) {
        // The last letter starts at the last byte that does not continue one, at most four from the end.
        std::size_t start = text.size() - 1;
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const auto [letter, size] = FirstLetter(text.substr(start));
        if (start + size != text.size() || !IsWhiteSpace(letter))
            break;
        text.remove_suffix(size);
    }
    return text;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Continuation bytes are 10xxxxxx; the cut goes before the byte that starts their character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::u16string ToUtf16(std::string_view text) {
    return ToQString(text).toStdU16String();
}

std::string ToUtf8(std::u16string_view text) {
    return QStringView(text.data(), std::ssize(text)).toUtf8().toStdString();
}

std::string PercentEncode(std::string_view text) {
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

} // namespace Engine
