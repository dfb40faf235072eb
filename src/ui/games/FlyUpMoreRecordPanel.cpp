/*
 * Opening the panel pages through the player's periods, with FlyUpRecord as the row type.
 */
#include "ui/games/FlyUpMoreRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(FlyUpMoreRecordPanel);

void FlyUpMoreRecordPanel::OnOpen() {
    QueryPeriods<FlyUpRecord>(_list);
}

} // namespace UI
