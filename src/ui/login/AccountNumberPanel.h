#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct AccountNumberPanelData : PanelDataBase {};

/// Logs in by account id. No screen leads to it.
class AccountNumberPanel final : public PopUpPanel<AccountNumberPanelData> {
public:
    static constexpr std::string_view Name = "AccountNumberPanel";

    AccountNumberPanel() : PopUpPanel(Entrance::AtOnce) {}

private:
    void OnOpen() override;
    void Submit();

    InputField nameInput = Bind("nameInput");
    ButtonPro& thinkBtn = Bind("thinkBtn");
};

} // namespace UI
