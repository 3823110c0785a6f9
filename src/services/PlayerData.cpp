/*
 * Converts the consent record to and from JSON; the member names are the file format, so both
 * functions must use the same ones.
 */
#include "services/PlayerData.h"

#include "frame/JsonMembers.h"

namespace Nivra {

void to_json(Json& j, const PlayerData& d) {
    j = Json::object();
    j["hasAccepted"] = d.hasAccepted;
    j["personalisedAds"] = d.personalisedAds;
    j["analyticsOn"] = d.analyticsOn;
}

void ReadJson(const Json& j, PlayerData& d) {
    JsonMembers::Read(j, "hasAccepted", d.hasAccepted);
    JsonMembers::Read(j, "personalisedAds", d.personalisedAds);
    JsonMembers::Read(j, "analyticsOn", d.analyticsOn);
}

}  // namespace Nivra
