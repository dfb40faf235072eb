/*
 * Shows a card for each pet in the model's list and rebuilds all cards when a new list arrives.
 */
#include "ui/cultivation/PetTypeMapPanel.h"

#include "command/AnimalCommands.h"
#include "core/widgets/PagedList.h"
#include "items/cultivation/PetCard.h"
#include "model/UserInfoModel.h"

inline namespace UI {

REGISTER_PANEL(PetTypeMapPanel);

void PetTypeMapPanel::OnOpen() {
    GetModel<AnimalModel>().AnimalInfoDate.Subscribe(WhileShown(), [this](const auto& pets) {
        // Read once for each list and captured by value, so all cards of one fill get the same
        // amount.
        const Decimal stoneNum = GetModel<UserInfoModel>().UserInfoDate->gemstone;
        MyTools::ClearData(Content);
        _rows.Start(pets, [this, stoneNum](const AnimalInfoData& pet) {
            PetCard.Instantiate<UI::PetCard>(Content).Init(pet, stoneNum);
        });
    });
    SendCommand<MyCommandList::GetAnimalInfoCommand>();
}

} // namespace UI
