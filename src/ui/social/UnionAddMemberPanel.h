#pragma once

#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct UnionAddMemberPanelData : PanelDataBase {
    int id = 0; ///< the chamber's
};

/// Lets a president ask a player to join.
class UnionAddMemberPanel final : public PopUpPanel<UnionAddMemberPanelData> {
public:
    static constexpr std::string_view Name = "UnionAddMemberPanel";

private:
    void OnOpen() override;
    void OnInit() override;
    void Submit();

    InputField idInput = Bind("idInput");
    ButtonPro& sureBtn = Bind("sureBtn");
};

} // namespace UI
