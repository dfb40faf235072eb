#include "core/widgets/PagedList.h"

#include "core/tools/MyTools.h"

inline namespace UI {

PagedList::PagedList(Behaviour& owner, Options options) : _options(options), _fill(owner) {
    Scroll = owner.Bind("Scroll");
    Content = owner.Bind("Content");
    rowTemplate = owner.Bind(options.rowTemplate);
    Scroll.OnScroll(owner.WhileAlive(), [this](double position) { OnScroll(position); });
}

void PagedList::Query(std::function<void(int page)> request) {
    _request = std::move(request);
    _fill.Stop();
    _current = 1;
    _isClear = true;
    _request(_current);
}

// Queries overlap, so an answer goes by its own page number where the server gives one.
bool PagedList::Replaces(int pageNumber) const {
    return pageNumber == 1 || (pageNumber < 1 && _isClear);
}

bool PagedList::BeginPage(int pageNumber) {
    if (!Replaces(pageNumber)) {
        // A later page of a query that a fresh one has overtaken is dropped, and so is one that comes again while it
        // is still being filled.
        return !_isClear && !_fill.IsFilling() && (pageNumber < 1 || pageNumber == _current);
    }
    _current = 1;
    MyTools::ClearData(Content);
    return true;
}

void PagedList::ShowPage(bool isEmpty) {
    if (_current == 1)
        Scroll.SetEmpty(isEmpty);
    if (_options.scrollToTop)
        Scroll.ScrollToTop();
}

void PagedList::EndPage(int total) {
    _maxSize = total;
    _isLoading = false;
    ++_current;
}

void PagedList::OnScroll(double position) {
    const bool isFirstPageAwaited = _current == 1;
    const bool hasMore = _maxSize > (_current - 1) * _options.pageSize;
    if (_request && Scroll.IsActive() && !_isLoading && !isFirstPageAwaited && hasMore && position < _options.threshold)
        LoadNextPage();
}

void PagedList::LoadNextPage() {
    _isClear = false;
    _isLoading = true;
    _request(_current);
}

} // namespace UI
