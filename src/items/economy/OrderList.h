#pragma once

#include "command/MarketCommands.h"
#include "core/widgets/PagedList.h"

inline namespace UI {

enum class Whose { Others, Mine };

/// The paged orders of one market, a `Row` for each.
template <class Row>
class OrderList {
public:
    /// An empty text and the id 0 let everything pass.
    struct Filter {
        std::string type;
        std::string status;
        int configId = 0;
    };

    OrderList(Behaviour& owner, Whose whose)
        : _list(owner, {.threshold = 0.5, .scrollToTop = false}), _isMine(whose == Whose::Mine) {
        auto& model = GetModel<MarketModel>();
        Follow(owner, _isMine ? model.MyWantProductRecords : model.WantProductDates, false);
        Follow(owner, _isMine ? model.MySellProductRecords : model.SellProductDates, true);
    }

    void Query(int marketType, const Filter& filter) {
        _isSell = marketType == ConsignMarket;
        _list.Query([this, filter](int page) {
            if (_isSell)
                Request<MyCommandList::GetSellProductCommand>(page, filter);
            else
                Request<MyCommandList::GetWantProductCommand>(page, filter);
        });
    }

    void Refresh() { _list.Refresh(); }

private:
    template <class ListCommand>
    void Request(int page, const Filter& filter) const {
        SendCommand<ListCommand>(page, _isMine ? "0" : "1", filter.type, filter.status, filter.configId);
    }

    void Follow(Behaviour& owner, ObservableValue<PageData<MarketOrderData>>& pages, bool isSell) {
        pages.Subscribe(owner.WhileAlive(), [this, view = owner.GetView(), isSell](const auto& page) {
            // A late answer for the market that the player has just left must not fill this one.
            if (!view.IsActive() || isSell != _isSell)
                return;
            _list.FillWith(page, [this, isSell](const MarketOrderData& order) {
                _list.AddRow<Row>().Init(MarketProductData::From(order, isSell));
            });
        });
    }

    PagedList _list;
    bool _isMine;
    bool _isSell = false;
};

} // namespace UI
