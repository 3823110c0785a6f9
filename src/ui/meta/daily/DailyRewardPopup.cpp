#include "ui/meta/daily/DailyRewardPopup.h"

namespace Nivra {

void DailyRewardPopup::Show() { shown_ = true; }
void DailyRewardPopup::Hide() { shown_ = false; }
void DailyRewardPopup::RefreshRewards(bool) {}
bool DailyRewardPopup::IsRewardToClaim(bool) { return false; }

}  // namespace Nivra
