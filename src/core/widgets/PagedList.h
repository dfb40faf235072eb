#pragma once

#include "core/GameManage.h"
#include "engine/scene/Views.h"
#include "model/PageData.h"

inline namespace UI {

/// The records of one answer that get a row. No list of the game is nearly this long, and making rows for whatever a
/// server sends would freeze the screen.
template <class Record>
std::span<const Record> RowsToShow(const std::vector<Record>& records) {
    return std::span(records).first(std::min<std::size_t>(records.size(), 120));
}

/// The same for the tiles inside one row.
template <class Record>
std::span<const Record> TilesToShow(const std::vector<Record>& records) {
    return std::span(records).first(std::min<std::size_t>(records.size(), 15));
}

/// A server list that asks for its next page as the player scrolls. It binds its owner's `Scroll`, `Content` and row
/// template.
class PagedList {
public:
    struct Options {
        /// The next page is asked for below this position: 0.5 is half way, and 0 needs a pull past the end.
        double threshold = 0;
        bool scrollToTop = true;
        std::string_view rowTemplate = "rowTemplate";
        int pageSize = GameManage::PageSize;
    };

    PagedList(Behaviour& owner, Options options);

    /// Asks for page 1, whose answer replaces the rows. `request` asks for later pages too, so it holds the filters.
    void Query(std::function<void(int page)> request);
    /// The last query once more.
    void Refresh() { Query(_request); }

    /// Takes an answer, and calls `Init(record, extra...)` on a new `Row` for each record.
    template <class Row, class Record, class... Extra>
    void Fill(const PageData<Record>& page, Extra&&... extra) {
        FillWith(page, [&](const Record& record) { AddRow<Row>().Init(record, extra...); });
    }

    /// The same for rows that need more: `addRow` gets each record, and calls `AddRow`.
    template <class Page, class AddRowFor>
    void FillWith(const Page& page, AddRowFor addRow) {
        if (!BeginPage(page.current))
            return;
        for (const auto& record : RowsToShow(page.records))
            addRow(record);
        EndPage(page.total);
    }

    template <class Row>
    Row& AddRow() {
        return rowTemplate.Instantiate<Row>(Content);
    }

    /// True when this answer, before it is filled in, is that of a fresh query and has no records.
    template <class Page>
    [[nodiscard]] bool FindsNothing(const Page& page) const {
        return Replaces(page.current) && page.records.empty();
    }

private:
    [[nodiscard]] bool Replaces(int pageNumber) const;
    bool BeginPage(int pageNumber);
    void EndPage(int total);
    void OnScroll(double position);
    void LoadNextPage();

    Options _options;
    ScrollView Scroll;
    View Content;
    Template rowTemplate;
    std::function<void(int page)> _request;
    int _current = 1; ///< the page to ask for next
    int _maxSize = 0;
    bool _isClear = true;
    bool _isLoading = false;
};

} // namespace UI
