#pragma once

#include "core/widgets/ButtonPro.h"
#include "core/widgets/RowFill.h"
#include "model/MarketRecords.h"

inline namespace UI {

/// The unpaged list of items that can be traded, of which the player picks one. It binds its owner's `Scroll`,
/// `Content` and row template, and announces a pick with `MyEventList::ChooseProduct`.
class ProductCatalogue {
public:
    /// `isMarketMain`: a pick narrows the board, and is not for publishing.
    ProductCatalogue(Behaviour& owner, bool isMarketMain);

    /// The items of one product type, or all for "".
    static void Load(const std::string& type);

private:
    void Fill(const std::vector<ProductSelectData>& items);
    void Pick(ButtonPro& button, const ProductSelectData& item);

    bool _isMarketMain;
    ScrollView Scroll;
    View Content;
    Template rowTemplate;
    RowFill _rows;
    std::vector<ButtonPro*> idBtnList;
};

} // namespace UI
