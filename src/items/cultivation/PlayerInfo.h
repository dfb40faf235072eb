/*
 * Fills one contributor's row from a SpiritTreeRecord. The texts are set at once, while the head
 * picture is loaded by a task started on this behaviour and may appear later. Both copy buttons go
 * through one helper that ties a click to the clipboard and a notice.
 */
#pragma once

#include "core/tools/MyTools.h"
#include "core/tools/UIHelper.h"
#include "core/widgets/ButtonPro.h"
#include "model/SpiritTreeRecords.h"

inline namespace UI {

/// A player who contributed to the spirit tree.
class PlayerInfo final : public Behaviour {
public:
    void Init(const SpiritTreeRecord& record) {
        StartTask(MyTools::LoadRemoteSprite(record.headImage, handImage));
        nickNameText.SetText(record.nickName);
        idText.SetText("ID:" + record.inviteCode);
        qqIdText.SetText(record.qq);
        wxIdText.SetText(record.wx);
        dayContributionText.SetText(Shown(record.dayPower));
        totalContributionText.SetText(Shown(record.allPower));
        CopyOnClick(copyBtn1, record.qq);
        CopyOnClick(copyBtn2, record.wx);
    }

private:
    static void CopyOnClick(ButtonPro& button, const std::string& text) {
        // The text is captured by value, because a click comes after Init has returned, when the
        // record behind the reference may be gone.
        button.SetClick([text] {
            MyTools::CopyToClipboard(text);
            UIHelper::Alert(AlertType::Info, "复制成功");
        });
    }

    Image handImage = Bind("handImage");
    Text nickNameText = Bind("nickNameText");
    Text idText = Bind("idText");
    Text qqIdText = Bind("qqIdText");
    Text wxIdText = Bind("wxIdText");
    Text dayContributionText = Bind("dayContributionText");
    Text totalContributionText = Bind("totalContributionText");
    ButtonPro& copyBtn1 = Bind("copyBtn1");
    ButtonPro& copyBtn2 = Bind("copyBtn2");
};

} // namespace UI
