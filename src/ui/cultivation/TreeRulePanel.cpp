/*
 * Registers a panel that adds no behaviour of its own.
 */
#include "ui/cultivation/TreeRulePanel.h"

inline namespace UI {

REGISTER_PANEL(TreeRulePanel);

} // namespace UI
