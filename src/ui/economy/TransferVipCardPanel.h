#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"
#include "model/PacksackRecords.h"

inline namespace UI {

struct TransferVipCardPanelData : PanelDataBase {
    PacksackData Data;
};

/// Gives VIP cards to another player. The backpack closes it once that has succeeded.
class TransferVipCardPanel final : public PopUpPanel<TransferVipCardPanelData> {
public:
    static constexpr std::string_view Name = "TransferVipCardPanel";

private:
    void OnOpen() override;
    void Submit();

    Image img = Bind("img");
    Image bgImg = Bind("bgImg");
    Text nameText = Bind("nameText");
    Text numInput = Bind("numInput");
    InputComponent& countInput = Bind("countInput");
    InputField idInput = Bind("idInput");
    ButtonPro& sureBtn = Bind("sureBtn");
};

} // namespace UI
