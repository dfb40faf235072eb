/*
 * Fills a seat's widgets from its record and sets the button to send the command for that seat.
 */
#include "items/cultivation/PetSeat.h"

#include "command/AnimalCommands.h"
#include "items/cultivation/PetLooks.h"

inline namespace UI {

void PetSeat::Init(const SeatInfoData& seat) {
    const std::int64_t throneId = ClampToInt(seat.throneId);
    // Throne 1 belongs to pet 2, as pet 1 has no seat, and uses fragment 6.
    const std::int64_t petId = throneId + 1;
    const std::int64_t fragmentId = throneId + 5;
    const bool isActivated = seat.IsActivated();

    propertyTip.Init(PetLooks::IconPath(petId), seat.title, Format("{0}", seat.level));
    buffText.SetText(Format("产出时间缩短:{0}", seat.times));
    seatImg.SetSprite(MyTools::GetPetSeatImg(petId, false));
    activeImg.SetActive(isActivated);
    noActiveImg.SetActive(!isActivated);
    activeBtnText.SetText(isActivated ? Format("{0}  升级", seat.nextLevel) : Format("{0}  激活", seat.activity));
    fragment.Init(Format("Image/material/4_{0}", fragmentId), seat.backPackNum);
    coinImg.SetSprite(MyTools::GetMaterialImage(ItemKind::Fragment, fragmentId));
    // Holds copies from this Init, so after an activation Init has to run again before a tap sends
    // the new state.
    activeBtn.SetClick([=] { SendCommand<MyCommandList::DoUpSeatCommand>(throneId, "0", isActivated); });
}

} // namespace UI
