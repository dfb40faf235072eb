#include "ui/home/SkillAddWakanPanel.h"

inline namespace UI {

REGISTER_PANEL(SkillAddWakanPanel);

} // namespace UI
