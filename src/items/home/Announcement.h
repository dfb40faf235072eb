#pragma once

#include "core/tools/MyTools.h"

#include <array>

inline namespace UI {

/// The marquee's strip, which crosses the screen from right to left without end, also while its screen is hidden.
class Announcement final : public Behaviour {
public:
    /// A notices answer: from the right edge again, unless its screen is hidden, where it goes on as it was.
    void Restart() {
        if (GetView().Parent().IsActive())
            StartScrolling(0);
    }

private:
    void StartScrolling(std::size_t index) {
        const double y = GetView().Position().y;
        announcementText.SetText(MyTools::RemoveHtmlTags(_announcementList[index]));
        GetView().SetActive(true);
        GetView().SetPosition({1600, y});
        _scrolling.Stop();
        _scrolling = Clock::Start(WhileAlive(),
                                  Tween::Run(Tween::Move(GetView(), {-1600, y}, 16, Ease::Linear).Then([this, index] {
                                      StartScrolling((index + 1) % _announcementList.size());
                                  })));
    }

    static constexpr std::array _announcementList{"适度游戏益脑，沉迷游戏伤身；认清赌博危害，拒绝赌博恶习"};

    Text announcementText = Bind("announcementText");
    Job _scrolling;
};

} // namespace UI
