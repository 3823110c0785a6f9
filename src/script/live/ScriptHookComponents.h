#pragma once
// Every hook component class.
#include "script/live/ScriptHookComponent.h"
#include "script/live/ScriptHookFixedUpdate.h"
#include "script/live/ScriptHookOnDestroy.h"
#include "script/live/ScriptHookOnDisable.h"
#include "script/live/ScriptHookOnEnable.h"
#include "script/live/ScriptHookUpdate.h"
