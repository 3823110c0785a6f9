#include "ui/meta/daily/DailyMissionPopup.h"

namespace Nivra {

void DailyMissionPopup::Show() { shown_ = true; }
void DailyMissionPopup::Hide() { shown_ = false; }
bool DailyMissionPopup::RefreshProgression(bool) { return false; }
bool DailyMissionPopup::IsRewardToClaim() { return false; }

}  // namespace Nivra
