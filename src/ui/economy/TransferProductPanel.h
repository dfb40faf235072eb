#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "model/PacksackRecords.h"

inline namespace UI {

struct TransferProductPanelData : PanelDataBase {
    PacksackData Data;
};

/// Sells fruits or eggs back. The backpack closes it once that has succeeded.
class TransferProductPanel final : public PopUpPanel<TransferProductPanelData> {
public:
    static constexpr std::string_view Name = "TransferProductPanel";

private:
    void OnOpen() override;
    void Submit();

    Image img = Bind("img");
    Image bgImg = Bind("bgImg");
    Text nameText = Bind("nameText");
    Text numText = Bind("numText");
    Text priceText = Bind("priceText");
    Text getText = Bind("getText");
    InputComponent& countInput = Bind("countInput");
    ButtonPro& sureBtn = Bind("sureBtn");
};

} // namespace UI
