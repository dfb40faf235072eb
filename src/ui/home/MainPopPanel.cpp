#include "ui/home/MainPopPanel.h"

#include "core/tools/MyTools.h"
#include "engine/app/EventBus.h"
#include "event/ContentEvents.h"

inline namespace UI {

REGISTER_PANEL(MainPopPanel);

void MainPopPanel::OnShow() {
    Clock::Start(WhileShown(), MyTools::LoadRemoteSprite(Data().PopInfo.picUrl, img));
}

void MainPopPanel::OnClose() {
    EventBus::Send(MyEventList::ShowMianPopEvent{});
}

} // namespace UI
