#pragma once
// Builds the daily-missions and daily-reward pop-ups from their layouts under
// the pop-up root and hands the screen controller their handles.
namespace Nivra {

class UIController;

namespace DailyPopupsBuilder {
// False (logged) when a layout is missing: that pop-up is then absent.
bool Build(UIController& ui);
}  // namespace DailyPopupsBuilder

}  // namespace Nivra
