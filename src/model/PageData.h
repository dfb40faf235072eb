#pragma once

#include "engine/data/Json.h"

inline namespace Model {

/// One page of a server list.
template <class T>
struct PageData {
    int current = 0; ///< from 1
    int pages = 0;
    std::vector<T> records;
    bool searchCount = false;
    int size = 0;
    int total = 0; ///< rows in all pages

    JSON_FIELDS(current, pages, records, searchCount, size, total)
};

} // namespace Model
