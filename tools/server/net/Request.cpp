/*
 * Reads typed values from a request's JSON body and throws a `Refusal` that names the key when a
 * value does not fit. `Member` checks the JSON kind and yields the member's text, `Parsed` unwraps
 * a conversion that may have failed, and `WholeWithin` adds the bounds, both ends included.
 */
#include "net/Request.h"

namespace Server {
namespace {

void RequireValid(bool valid, std::string_view key) {
    Require(valid, Format("参数 {0} 不正确", key));
}

const std::string& Member(const Json& body, std::string_view key, Json::Kind kind) {
    RequireValid(body[key].GetKind() == kind, key);
    return body[key].Text();
}

template <class Value>
Value Parsed(std::optional<Value> value, std::string_view key) {
    RequireValid(value.has_value(), key);
    return *value;
}

int WholeWithin(std::string_view digits, std::string_view key, int least, int most) {
    const int value = Parsed(ParseInt(digits), key);
    RequireValid(value >= least && value <= most, key);
    return value;
}

} // namespace

std::string Request::Text(std::string_view key) const {
    return Member(body, key, Json::Kind::String);
}

std::string Request::FilledText(std::string_view key) const {
    std::string text = Text(key);
    RequireValid(!IsBlank(text), key);
    return text;
}

Decimal Request::Number(std::string_view key) const {
    return Parsed(Decimal::Parse(Member(body, key, Json::Kind::Number)), key);
}

std::int64_t Request::Id(std::string_view key) const {
    return Parsed(ParseInt64(Member(body, key, Json::Kind::Number)), key);
}

int Request::Int(std::string_view key, int least, int most) const {
    return WholeWithin(Member(body, key, Json::Kind::Number), key, least, most);
}

// Bounded like `Int`, but the member must be a JSON string: "2" is accepted and a bare 2 is
// refused.
int Request::Code(std::string_view key, int least, int most) const {
    return WholeWithin(Text(key), key, least, most);
}

// Only empty text gives no filter. A missing member is still refused, since `Text` checks the kind
// first.
std::optional<int> Request::Filter(std::string_view key, int most) const {
    return Text(key).empty() ? std::nullopt : std::optional(Code(key, 0, most));
}

} // namespace Server
