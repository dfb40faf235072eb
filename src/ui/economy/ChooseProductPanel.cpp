/*
 * Loads the item catalogue on opening and closes as soon as a ChooseProduct event reports the
 * pick.
 */
#include "ui/economy/ChooseProductPanel.h"

#include "engine/app/EventBus.h"
#include "event/MarketEvents.h"

inline namespace UI {

REGISTER_PANEL(ChooseProductPanel);

void ChooseProductPanel::OnOpen() {
    EventBus::Register<MyEventList::ChooseProduct>(WhileShown(), [this] { CloseSelf(); });
    ProductCatalogue::Load("");
}

} // namespace UI
