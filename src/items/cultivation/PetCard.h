/*
 * Fills a catalogue card from a pet's record. Init sets all the bound widgets, so calling it again
 * is enough to refresh the card or show another pet.
 */
#pragma once

#include "items/cultivation/PetLooks.h"

inline namespace UI {

/// One pet of the catalogue, with how much the player holds of what it costs.
class PetCard final : public Behaviour {
public:
    void Init(const AnimalInfoData& pet, Decimal stoneNum) {
        propertyTip.Init(PetLooks::IconPath(pet.animalId), pet.title);
        maxLevText.SetText(Format("满级等级：{0}", pet.maxLevel));
        petImg.SetSprite(MyTools::GetPetSeatImg(pet.animalId, true));
        activeImg.SetActive(pet.IsActivated());
        noActiveImg.SetActive(!pet.IsActivated());
        coinImg.SetSprite(PetLooks::Currency(pet.animalId));
        // Goes with the picture from Currency: pet 1 shows the `stoneNum` passed in, beside spirit
        // stones, while pet 2 shows its own `backPackNum`, beside a fragment.
        coinNumText.SetText(pet.animalId > PetLooks::Ox ? Shown(pet.backPackNum) : Shown(stoneNum));
    }

private:
    PropertyTip& propertyTip = Bind("propertyTip");
    Text maxLevText = Bind("maxLevText");
    View activeImg = Bind("activeImg");
    View noActiveImg = Bind("noActiveImg");
    Text coinNumText = Bind("coinNumText");
    Image petImg = Bind("petImg");
    Image coinImg = Bind("coinImg");
};

} // namespace UI
