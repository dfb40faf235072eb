/*
 * Checks the values that carry data through the engine: decimals, formatted text, JSON and the
 * records read from it, observable values and markup. Several tests walk a table that pairs an
 * input with its expected result, so a new case is one more row. No state passes between tests,
 * though Sample and its default count of 7 serve two of them.
 */
#include "core/net/JsonHelper.h"
#include "engine/app/ObservableValue.h"
#include "engine/scene/Markup.h"

#include <gmock/gmock.h>

namespace {

TEST(Decimals, KeepTheirScaleAndNeverFail) {
    const Decimal huge = *Decimal::Parse(std::string(28, '9'));
    // The texts pin the scale as well as the value: 2 * 3 * 95 * 0.01 keeps its trailing zero as
    // 5.70. Nothing throws: dividing by zero gives 0, and a product that overflows stays at 28
    // nines.
    const std::vector<std::pair<Decimal, std::string>> cases{
        {2 * 3 * 95 * 0.01_m, "5.70"},
        {12.50_m + 1, "13.50"},
        {0.05_m - 0.10_m, "-0.05"},
        {-1 * 0.0_m, "0.0"},
        {1 / 0.01_m, "100"},
        {Decimal(2) / 3, "0.6666666666666666666666666667"},
        {Decimal(5) / 0, "0"},
        {huge * huge, std::string(28, '9')},
        {(2.345_m).Rounded(2), "2.35"},
        {(-12.9_m).Truncated(), "-12"},
        {Decimal::From(0.1F), "0.1"},
        {*Decimal::Parse("1.5e3"), "1500"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.ToString(), text);

    EXPECT_EQ(2.50_m, 2.5_m);
    EXPECT_EQ(huge.ToInt(), std::numeric_limits<int>::max());
    for (const char* text : {"", ".", "-", "1.2.3", "12abc", "nan", "inf", "1e40", "1,000"})
        EXPECT_EQ(Decimal::Parse(text), std::nullopt) << text;
}

TEST(Formatting, ShowsNumbersAsAPlayerExpects) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", 7 * 5 * 0.01, 30.0, 2.5F, 0.1F), "0.35 30 2.5 0.1");
    EXPECT_EQ(Format("[{0}]", std::optional<Decimal>()), "[]");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    // A long nickname is cut between its characters, never inside one.
    EXPECT_EQ(Utf8Prefix("青云道友", 7), "青云");
    // Each of these characters takes three bytes, so limits of 6 and 7 bytes both leave two of
    // them.
    EXPECT_EQ(Utf8Prefix("青云道友", 6), "青云");
    EXPECT_EQ(Utf8Prefix("ab", 7), "ab");
}

TEST(Formatting, TrimsTheWhiteSpaceOfEveryScript) {
    // Only the ends are trimmed, so the no-break space within the fourth row stays. Malformed
    // bytes do not count as blanks: a lone A0 is kept although U+00A0 is trimmed.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" \t\n\v\f\r", ""},
        {"\u3000\u3000", ""},
        {"\u00A0\u0085\u1680\u2000\u200A\u2028\u2029\u202F\u205F", ""},
        {"\u3000青云\u00A0子\u2003", "青云\u00A0子"},
        {"\uFEFF", "\uFEFF"},
        {" \u200B a\u200B ", "\u200B a\u200B"},
        {"\u180E", "\u180E"},
        {" \xE3\x80 ", "\xE3\x80"},
        {"\xC0\xA0 x \xE0\x80\xA0", "\xC0\xA0 x \xE0\x80\xA0"},
        {"\xA0", "\xA0"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(Trim(text), trimmed) << text;
        EXPECT_EQ(IsBlank(text), trimmed.empty()) << text;
    }
    EXPECT_EQ(ParseInt("\u30005"), std::nullopt) << "a number keeps to the ASCII blanks";
}

TEST(JsonText, IsWrittenByteForByte) {
    const Json body{{"b", "中\"\\\n\x7f😀"}, {"a", 12.50_m}, {"id", std::int64_t(1) << 62}, {"none", nullptr}};
    EXPECT_EQ(body.Dump(), R"({"b":"\u4E2D\"\\\n\u007F\uD83D\uDE00","a":12.50,"id":4611686018427387904,"none":null})");
    EXPECT_EQ(Json::Parse(body.Dump()).Dump(), body.Dump());
}

TEST(JsonText, ThatIsMalformedIsRefused) {
    // The last text is balanced but 100,000 arrays deep; it has to end in a JsonError, not in an
    // exhausted stack.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "nul", "1,2", "1],[2", "[1,]", "[1]]", R"({"a":01})", R"({"a":"cut)",
                                  R"({"a":{"b":1})", std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
}

struct Sample {
    std::int64_t id = 0;
    int count = 7;
    Decimal price;
    std::optional<std::string> note;
    std::vector<int> list;

    JSON_FIELDS(id, count, price, note, list)
};

TEST(Records, AreReadTolerantly) {
    // Null and absent members keep their defaults, and the unlisted "other" is skipped. The id is
    // 2^53 + 1, which a double cannot hold, so integers must not pass through one.
    const auto sample = JsonHelper::FromJson<Sample>(
        R"({"id": 9007199254740993, "count": null, "price": 12.50, "other": {"x": []}, "list": [1, "2", 3.0]})");
    EXPECT_EQ(sample.id, 9007199254740993);
    EXPECT_EQ(sample.count, 7);
    EXPECT_EQ(sample.price.ToString(), "12.50");
    EXPECT_EQ(sample.note, std::nullopt);
    EXPECT_THAT(sample.list, testing::ElementsAre(1, 2, 3));

    for (const char* text :
         {R"({"count": 3000000000})", R"({"count": "x"})", R"({"list": {}})", R"({"note": []})", "[]"})
        EXPECT_THROW(JsonHelper::FromJson<Sample>(text), JsonError) << text;
    EXPECT_EQ(JsonHelper::ParseNestedJson<ServerResponse<std::string>>(R"({"code": 101, "data": [{}]})").code, 101);
}

TEST(ObservableValues, NotifyOfChangesForAsLongAsTheOwnerLasts) {
    ObservableValue<int> number;
    ObservableValue<Sample> record;
    Scope first, second;
    std::vector<int> seen;
    // Subscribed first, so it runs before the next handler and ends that one's scope while 2 is
    // being announced; that handler then sees neither 2 nor 3.
    number.Subscribe(first.Current(), [&](int value) {
        if (value == 2)
            second.End();
    });
    number.SubscribeWithValue(second.Current(), [&](int value) { seen.push_back(value); });
    record.Subscribe(first.Current(), [&](const Sample& sample) { seen.push_back(sample.count); });

    for (const int value : {1, 1, 2, 3})
        number.Set(value);
    // Sample has no equality operator, so setting the same contents again still notifies, whereas
    // the repeated number 1 above did not.
    record.Set({});
    record.Set({});
    EXPECT_THAT(seen, testing::ElementsAre(0, 1, 7, 7));
}

TEST(Markup, TranslatesItsFourTagsAndEscapesAllElse) {
    // The size is clamped to 120 and the colour loses its alpha digits. What is left open gets
    // closed in the right order: in the second row the end of size first closes the inner b.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=#FF000080>a</color>", R"(<font color="#ff0000">a</font>)"},
        {"<size=9999><b>a</size>b", R"(<span style="font-size:120px"><b>a</b></span>b)"},
        {"<i>a\n  b", "<i>a<br>&nbsp;&nbsp;b</i>"},
        {R"(<img src="file:x">&)", R"(&lt;img src="file:x"&gt;&amp;)"},
        {R"(<color=red" x=">a</b>)", R"(&lt;color=red" x="&gt;a&lt;/b&gt;)"},
        {EscapeMarkup("<b>a"), "&lt;b&gt;a"},
    };
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(TranslateMarkup(markup).html, html);
}

} // namespace
