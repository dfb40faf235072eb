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

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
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

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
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
