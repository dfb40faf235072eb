#pragma once

#include "core/widgets/ButtonPro.h"
#include "model/InviteRecords.h"

inline namespace UI {

/// One reward tier of the invitation activity.
class ActivityAward final : public Behaviour {
public:
    void Init(const LachineConfigData& data);

private:
    Text inviteNumText = Bind("inviteNumText");
    Text lookNumText = Bind("lookNumText");
    Text awardNumText = Bind("awardNumText");
    Text getText = Bind("getText");
    ButtonPro& getBtn = Bind("getBtn");
};

} // namespace UI
