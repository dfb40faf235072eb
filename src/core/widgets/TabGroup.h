#pragma once

#include "core/widgets/ButtonPro.h"

inline namespace UI {

/// Buttons of which at most one is chosen. The kit's `Tab` draws both states by itself.
class TabGroup {
public:
    /// Binds the owner's buttons of these names; a tab's index is its place in the list.
    TabGroup(const Behaviour& owner, std::initializer_list<std::string_view> names) {
        for (const auto name : names)
            _tabs.push_back(owner.Bind(name));
    }

    /// A tap chooses the tab and then calls the handler, also when the tab was chosen already.
    void OnPick(const Lifetime& owner, const std::function<void(int index)>& handler) {
        for (int index = 0; index < std::ssize(_tabs); ++index) {
            _tabs[index]->OnClick(owner, [this, handler, index] {
                Choose(index);
                handler(index);
            });
        }
    }

    /// An index that no tab has leaves them all unchosen.
    void Choose(int index) {
        Reset();
        if (index >= 0 && index < std::ssize(_tabs))
            _tabs[index]->SetIsChoose(true);
    }

    void Reset() { ButtonPro::ResetBtnChooseState(_tabs); }

    /// For tabs with pictures of their own; it leaves them all unchosen.
    void UseSprites(const std::string& chooseUrl, const std::string& unChooseUrl) {
        for (ButtonPro* tab : _tabs) {
            tab->RegisterClickSpriteResourceUrl(chooseUrl, unChooseUrl);
            tab->SetIsChoose(true);
        }
        Reset();
    }

    ButtonPro& operator[](int index) const { return *_tabs.at(index); }

private:
    std::vector<ButtonPro*> _tabs;
};

} // namespace UI
