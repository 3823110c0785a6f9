#include "script/live/ComponentReflection.h"
#include "ui/IdleUI.h"

namespace Nivra {

void RegisterIdleUIType() {
    WexScript::RegisterComponent<IdleUI>("Nivra.IdleUI")
        .Property("Instance", [] { return IdleUI::Instance(); })
        .Field("STRING_EXITMSG", &IdleUI::STRING_EXITMSG)
        .Method("Initialize", &IdleUI::Initialize)
        .Method("IsInitialized", &IdleUI::IsInitialized)
        .Method("AnswerMessage", &IdleUI::AnswerMessage);
}

}  // namespace Nivra
