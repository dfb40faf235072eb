#pragma once

#include "net/Request.h"

#include <algorithm>
#include <numeric>

namespace Server {

/// From 1 to `last`.
inline std::vector<int> Numbers(int last) {
    std::vector<int> numbers(last);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

/// An array of what `describe` makes of each row.
template <class Rows, class Describe>
Json List(const Rows& rows, Describe describe) {
    Json list = Json::Array();
    for (const auto& row : rows)
        list.Add(describe(row));
    return list;
}

/// The page that the request's `current` and `size` ask for, of the rows that `keep` accepts.
template <class Rows, class Keep, class Describe>
Json Page(const Request& request, const Rows& rows, Keep keep, Describe describe) {
    const std::int64_t current = request.Count("current");
    const int size = request.Int("size", 1, 100);
    Json records = Json::Array();
    int total = 0;
    for (const auto& row : rows)
        if (keep(row) && total++ / size == current - 1)
            records.Add(describe(row));
    return {{"current", current}, {"pages", (total + size - 1) / size},
            {"records", records}, {"searchCount", true},
            {"size", size},       {"total", total}};
}

template <class Rows, class Describe>
Json Page(const Request& request, const Rows& rows, Describe describe) {
    return Page(
        request, rows, [](const auto&) { return true; }, describe);
}

/// The empty search finds everything.
inline bool Matches(std::string_view text, std::string_view search) {
    return text.find(Trim(search)) != std::string_view::npos;
}

/// The row that a request names by its `id`; refused with the message when there is none.
template <class Rows>
auto& FindById(Rows& rows, std::int64_t id, const std::string& message) {
    const auto found = std::ranges::find_if(rows, [id](const auto& row) { return row.id == id; });
    Require(found != rows.end(), message);
    return *found;
}

} // namespace Server
