#pragma once

#include "core/tools/MyTools.h"
#include "core/widgets/Cells.h"
#include "model/AnimalRecords.h"
#include "model/ItemKind.h"

inline namespace UI {

/// The pictures that every pet panel picks by a pet's id.
namespace PetLooks {

/// The ox is paid for in spirit stones, and has no seat to raise.
inline constexpr int Ox = 1;

inline std::string IconPath(std::int64_t petId) {
    return Format("Image/Common/icon_{0}", petId - 1);
}

/// What the pet is activated and raised with.
inline Sprite Currency(std::int64_t petId) {
    return MyTools::GetMaterialImage(petId == Ox ? ItemKind::SpiritStones : ItemKind::Fragment, petId - 1);
}

inline void ShowNameAndLevel(PropertyTip& tip, const AnimalInfoData& pet) {
    tip.Init(IconPath(pet.animalId), pet.title, Format("{0}", pet.level));
}

} // namespace PetLooks
} // namespace UI
