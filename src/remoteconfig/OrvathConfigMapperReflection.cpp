// Script view of the remote-variable bindings, and the testing id the
// publisher's SDK reads by name.
#include "remoteconfig/OrvathConfigMapper.h"
#include "remoteconfig/orvath/Config.h"
#include "script/live/ComponentReflection.h"

namespace Nivra {

void RegisterOrvathConfigMapperType() {
    using C = OrvathConfigMapper;
    WexScript::ScriptEvent::RegisterType();
    WexScript::RegisterComponent<C>("Nivra.OrvathConfigMapper")
        .Property("Instance", [] { return C::Instance(); })
        .Property("AfterOrvathApply", [](const C& c) { return const_cast<WexScript::ScriptEvent*>(&c.AfterOrvathApply); })
        .Method("Bind", &C::Bind)
        .Method("Apply", &C::Apply);
    engine::reflect::RegisterStatic("TarvikGames.Orvath.Config")
        .Property("NTESTING_ID", [] { return TarvikGames::Orvath::Config::NTESTING_ID(); });
}

}  // namespace Nivra
