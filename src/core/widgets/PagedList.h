#pragma once

#include "core/GameManage.h"
#include "core/widgets/RowFill.h"
#include "engine/scene/Views.h"
#include "model/PageData.h"

inline namespace UI {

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
    void Fill(const PageData<Record>& page, Extra... extra) {
        FillWith(page, [this, extra...](const Record& record) { AddRow<Row>().Init(record, extra...); });
    }

    /// The same for rows that need more: `addRow` gets each record, and calls `AddRow`. The rows come a slice a frame
    /// (`RowFill`), so `addRow` must hold what it needs by value. The next page is asked for only once they are all
    /// there.
    template <class Page, class AddRowFor>
    void FillWith(const Page& page, AddRowFor addRow) {
        if (!BeginPage(page.current))
            return;
        ShowPage(page.records.empty());
        _fill.Start(page.records, std::move(addRow), [this, total = page.total] { EndPage(total); });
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
    void ShowPage(bool isEmpty);
    void EndPage(int total);
    void OnScroll(double position);
    void LoadNextPage();

    Options _options;
    ScrollView Scroll;
    View Content;
    Template rowTemplate;
    RowFill _fill;
    std::function<void(int page)> _request;
    int _current = 1; ///< the page to ask for next
    int _maxSize = 0;
    bool _isClear = true;
    bool _isLoading = false;
};

} // namespace UI
