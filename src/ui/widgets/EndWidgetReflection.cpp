/*
 * Registers the finish dial with the script layer as "Nivra.EndWidget": three tuning fields, the
 * calls that start, grade and hide it, and two queries; members without an entry here, such as
 * Reset and LastGrade, get no binding from this function.
 */
#include "script/live/ComponentReflection.h"
#include "ui/widgets/EndWidget.h"

namespace Nivra {

void RegisterEndWidgetType() {
    WexScript::RegisterComponent<EndWidget>("Nivra.EndWidget")
        .Field("IgnoreTimeScale", &EndWidget::IgnoreTimeScale)
        .Field("BlinkingDuration", &EndWidget::BlinkingDuration)
        .Field("FeedBackQTEDuration", &EndWidget::FeedBackQTEDuration)
        .Method("StartEndCursor", &EndWidget::StartEndCursor)
        .Method("CheckEndValue", &EndWidget::CheckEndValue)
        .Method("HideWidget", &EndWidget::HideWidget)
        .Method("IsComplete", &EndWidget::IsComplete)
        .Method("CursorAngle", &EndWidget::CursorAngle);
}

}  // namespace Nivra
