/*
 * Declares a seat's panel, whose fields are bound by name as the object is made and then filled by
 * Init.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "core/widgets/Cells.h"
#include "model/AnimalRecords.h"

inline namespace UI {

/// One seat, with the button that activates or raises it.
class PetSeat final : public Behaviour {
public:
    // Sets each bound widget anew, so the same object can be filled again with another seat.
    void Init(const SeatInfoData& seat);

private:
    PropertyTip& propertyTip = Bind("propertyTip");
    Text buffText = Bind("buffText");
    View activeImg = Bind("activeImg");
    View noActiveImg = Bind("noActiveImg");
    Fragment& fragment = Bind("fragment");
    ButtonPro& activeBtn = Bind("activeBtn");
    Text activeBtnText = Bind("activeBtnText");
    Image seatImg = Bind("seatImg");
    Image coinImg = Bind("coinImg");
};

} // namespace UI
