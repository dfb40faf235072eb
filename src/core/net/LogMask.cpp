#include "core/net/LogMask.h"

#include "engine/data/Format.h"

#include <algorithm>

inline namespace Tools {
inline namespace net {
namespace {

constexpr std::array SecretKeys{"saToken", "openId", "smsCode", "vcode", "idCardNo", "authCard"};

/// The `data` of these answers is a token, or may echo an SMS code.
constexpr std::array SecretAnswers{"/app/wxCallBack", "/app/user-login", "/app/sms/"};

/// The length of the string or bare word at the start of the text.
std::size_t TokenLength(std::string_view text) {
    if (!text.starts_with('"'))
        return std::min(text.find_first_of(",{}[]\""), text.size());
    for (std::size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == '"')
            return i + 1;
    }
    return text.size();
}

bool IsSecret(std::string_view url, std::string_view key, std::string_view value) {
    if (value.empty() || value == "null")
        return false;
    // The envelope's code is a number; the login's is a text.
    if (key == "code")
        return value.starts_with('"');
    if (key == "data")
        return std::ranges::any_of(SecretAnswers, [url](const char* path) { return url.find(path) != url.npos; });
    return std::ranges::count(SecretKeys, key) > 0;
}

} // namespace

std::string MaskSecrets(std::string_view url, std::string_view body) {
    std::string masked;
    const auto take = [&body](std::size_t length) {
        const auto taken = body.substr(0, length);
        body.remove_prefix(taken.size());
        return taken;
    };
    while (!body.empty()) {
        masked += take(body.find('"'));
        const auto key = take(TokenLength(body));
        const auto gap = take(body.find_first_not_of(" \t\r\n:"));
        (masked += key) += gap;
        if (gap.find(':') != gap.npos) {
            const auto value = take(TokenLength(body));
            masked += IsSecret(url, key.substr(1, key.size() - 2), Trim(value)) ? R"("***")" : value;
        }
    }
    return masked;
}

} // namespace net
} // namespace Tools
