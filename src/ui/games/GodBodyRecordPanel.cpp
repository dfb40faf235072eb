/*
 * Opening the panel asks for the statistics and pages through the periods in one view.
 */
#include "ui/games/GodBodyRecordPanel.h"

inline namespace UI {

REGISTER_PANEL(GodBodyRecordPanel);

void GodBodyRecordPanel::OnOpen() {
    QueryStatistics<GodBodyKillRecord>(joinNumText, getNumText);
    QueryPeriods<GodBodyRecord>(_list);
}

} // namespace UI
