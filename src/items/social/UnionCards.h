/*
 * Shows people of a chamber as cards with portrait, name and two contacts that can be copied. The
 * base class wires the copy buttons on creation and offers ShowPerson, which each derived card
 * calls from its Init with its own kind of record. The card for join requests then adds a seal for
 * the answer.
 */
#pragma once

#include "core/widgets/HeadControl.h"
#include "items/social/CopyButton.h"
#include "model/UnionRecords.h"

inline namespace UI {

/// Someone of a chamber, with the contacts to copy.
class UnionCard : public Behaviour {
protected:
    void OnCreate() override {
        // Wiring once is enough, because the handler reads the label at the tap and so copies what
        // the latest ShowPerson wrote.
        CopyOnClick(copyQQBtn, qqIdText, AlertType::Info, "复制成功");
        CopyOnClick(copyWXBtn, wxIdText, AlertType::Info, "复制成功");
    }

    // Takes any record that has head, nickName, qqNo and wxNo, so the record types need no common
    // base. An empty head leaves the portrait as it was.
    void ShowPerson(const auto& person) {
        if (!person.head.empty())
            head.SetHead(person.head);
        NameText.SetText(person.nickName);
        qqIdText.SetText(person.qqNo);
        wxIdText.SetText(person.wxNo);
    }

private:
    HeadControl& head = Bind("head");
    Text NameText = Bind("NameText");
    Text qqIdText = Bind("qqIdText");
    Text wxIdText = Bind("wxIdText");
    ButtonPro& copyQQBtn = Bind("copyQQBtn");
    ButtonPro& copyWXBtn = Bind("copyWXBtn");
};

class UnionPresidentInfo final : public UnionCard {
public:
    // The person's fields are nested in the chamber's record, so only that part is passed on.
    void Init(const ChamberInfoData& data) { ShowPerson(data.chamberResp); }
};

class UnionMemberInfo final : public UnionCard {
public:
    void Init(const MemberChamberData& data) { ShowPerson(data); }
};

/// Someone who was asked to join, with the answer as a seal.
class UnionRecordInfo final : public UnionCard {
public:
    void Init(const AddMemberChamberRecord& data) {
        ShowPerson(data);
        // If none of the three answers applies, the seal keeps its present picture.
        if (data.IsPending())
            recordIconImg.SetSprite("Image/Union/pending");
        else if (data.IsAgreed())
            recordIconImg.SetSprite("Image/Union/agree");
        else if (data.IsRefused())
            recordIconImg.SetSprite("Image/Union/refuse");
    }

private:
    Image recordIconImg = Bind("recordIconImg");
};

} // namespace UI
