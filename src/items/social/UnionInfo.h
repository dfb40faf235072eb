/*
 * Declares a row of the chamber list with portrait, name, pledge and the buttons that open the
 * chamber.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "core/widgets/HeadControl.h"
#include "model/UnionRecords.h"

inline namespace UI {

/// One chamber of the list.
class UnionInfo final : public Behaviour {
public:
    void Init(const ChamberData& data);

private:
    HeadControl& head = Bind("head");
    Text nameText = Bind("nameText");
    Text numText = Bind("numText");
    // Init shows exactly one of these two, so they can share a place.
    ButtonPro& myUnionBtn = Bind("myUnionBtn");
    ButtonPro& lookUnionBtn = Bind("lookUnionBtn");
};

} // namespace UI
