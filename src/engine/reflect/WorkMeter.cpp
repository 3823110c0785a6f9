/*
 * Forwards work charges to the installed meter function, unless a pause is alive.
 */
#include "engine/reflect/WorkMeter.h"

namespace engine::reflect {

namespace {
WorkMeterFn g_meter = nullptr;
// A count, so nested pauses hold until the last one ends.
int g_paused = 0;
}  // namespace

void SetWorkMeter(WorkMeterFn meter) { g_meter = meter; }

void ChargeWork(int64_t units) {
    if (g_meter && units > 0 && g_paused == 0) g_meter(units);
}

WorkMeterPause::WorkMeterPause() { ++g_paused; }
WorkMeterPause::~WorkMeterPause() { --g_paused; }

}  // namespace engine::reflect
