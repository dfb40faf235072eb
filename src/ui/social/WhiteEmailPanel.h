/*
 * Declares the form for sending spirit stones to another player. The amount lives in the count
 * component, while the fee and the step stay in the mail model, so the panel keeps no copies of
 * them.
 */
#pragma once

#include "core/widgets/InputComponent.h"
#include "core/widgets/PopUpPanel.h"

inline namespace UI {

struct WhiteEmailPanelData : PanelDataBase {};

/// Sends spirit stones to another player.
class WhiteEmailPanel final : public PopUpPanel<WhiteEmailPanelData> {
public:
    static constexpr std::string_view Name = "WhiteEmailPanel";

private:
    void OnOpen() override;
    // Redraws what depends on the fee, the step or the amount, and passes the step on to count.
    void ShowTerms();
    void Paste();
    void Send();

    InputField targetInput = Bind("targetInput");
    InputField remarkInput = Bind("remarkInput");
    InputComponent& count = Bind("count");
    Text gasText = Bind("gasText");
    Text gasInput = Bind("gasInput");
    Text tip1 = Bind("tip1");
    Text tip2 = Bind("tip2");
    Text tip3 = Bind("tip3");
    Text countText = Bind("countText");
    ButtonPro& pasteBtn = Bind("pasteBtn");
    ButtonPro& sendBtn = Bind("sendBtn");
};

} // namespace UI
