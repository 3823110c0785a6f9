#pragma once
// The consent record, "GDPRSettings.json" in the persistent-data folder,
// written by the consent screens. Members are read by name; missing ones keep
// these defaults.
#include "frame/Json.h"

namespace Nivra {

class PlayerData {
public:
    static constexpr const char* kFileName = "GDPRSettings.json";

    bool hasAccepted = false;
    bool personalisedAds = true;
    bool analyticsOn = true;
};

void to_json(Json& j, const PlayerData& d);
void ReadJson(const Json& j, PlayerData& d);

}  // namespace Nivra
