/*
 * Fills a paged list from the announcement model and sends a command for each page the list asks
 * for.
 */
#include "ui/home/AnnouncementListPanel.h"

#include "command/ContentCommands.h"
#include "engine/app/Log.h"
#include "items/home/HeadLineBtn.h"

inline namespace UI {

REGISTER_PANEL(AnnouncementListPanel);

void AnnouncementListPanel::OnOpen() {
    // Subscribed before the query, so its answer finds a listener.
    GetModel<ConfigModel>().AnnouncementConfigs.Subscribe(WhileShown(), [this](const auto& page) {
        Log::Debug("获取公告列表成功，数据条数：{0}", page.total);
        _list.Fill<HeadLineBtn>(page);
    });
    _list.Query([](int page) { SendCommand<MyCommandList::GetAnnouncementListCommand>(page); });
}

} // namespace UI
