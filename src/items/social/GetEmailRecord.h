/*
 * Declares the row that serves both received and sent mail; Init fills it and calls the two
 * helpers for the icon and the button.
 */
#pragma once

#include "core/widgets/ButtonPro.h"
#include "model/MailRecords.h"

inline namespace UI {

/// One mail, received or sent.
class GetEmailRecord final : public Behaviour {
public:
    void Init(const UserMailRecord& record, bool isGet);

private:
    void ShowIcon(const UserMailRecord& record);
    void ShowCollectButton(const UserMailRecord& record);

    Image img = Bind("img");
    Text idText = Bind("idText");
    Text contentText = Bind("contentText");
    Text timeText = Bind("timeText");
    Text remarkText = Bind("remarkText");
    // Null where the template has no such button, so it must be checked before use.
    ButtonPro* getBtn = BindOptional("getBtn");
};

} // namespace UI
