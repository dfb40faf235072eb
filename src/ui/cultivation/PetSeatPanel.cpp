/*
 * Lists the pets' seats and leads on to the prize screen. A seat list from the model rebuilds the
 * rows, and a successful activation or upgrade asks for a fresh list, so rows are redrawn from the
 * server's data rather than patched.
 */
#include "ui/cultivation/PetSeatPanel.h"

#include "command/AnimalCommands.h"
#include "core/UIManager.h"
#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/PagedList.h"
#include "engine/panel/ScreenFader.h"
#include "items/cultivation/PetSeat.h"
#include "ui/economy/PrizePanel.h"

inline namespace UI {

REGISTER_PANEL(PetSeatPanel);

void PetSeatPanel::OnOpen() {
    GetModel<AnimalModel>().SeatInfoDate.Subscribe(WhileShown(), [this](const auto& seats) {
        // The old rows go first, or the new ones would be added below them.
        MyTools::ClearData(Content);
        // Inside the class PetSeat means the template member, so the row's type needs UI:: in
        // front.
        _rows.Start(seats, [this](const SeatInfoData& seat) { PetSeat.Instantiate<UI::PetSeat>(Content).Init(seat); });
    });
    RegisterEvent<MyEventList::DoUpSeatEvent>(WhileShown(), [](const MyEventList::DoUpSeatEvent& event) {
        UIHelper::Alert(AlertType::Info, event.isActivity ? "升级成功" : "激活成功");
        SendCommand<MyCommandList::GetSeatInfoCommand>();
    });
    prizeBtn.OnClick(WhileShown(), [this] {
        ScreenFader::Transition(WhileAlive(), [] { PanelService::Open<PrizePanel>(PanelLayer::PopUI); });
    });
    SendCommand<MyCommandList::GetSeatInfoCommand>();
}

} // namespace UI
