#pragma once
// The JSON form of the save: member names are the field names. Each record
// writes every member (nulls included) and reads by name (JsonMembers rules).
// Computed values (LevelForAds, Complete) are never written; Caption is
// written but never read.
#include "frame/DailyMission.h"
#include "frame/DailyMissionProgression.h"
#include "frame/DailyReward.h"
#include "frame/GenericGameSave.h"
#include "frame/GenericSaveBase.h"
#include "frame/Json.h"
#include "frame/JsonMembers.h"
#include "frame/NivraSave.h"

namespace Nivra {

void to_json(Json& j, const DailyMission& m);
void ReadJson(const Json& j, DailyMission& m);

void to_json(Json& j, const DailyMissionProgression& p);
void ReadJson(const Json& j, DailyMissionProgression& p);

void to_json(Json& j, const DailyReward& r);
void ReadJson(const Json& j, DailyReward& r);

void to_json(Json& j, const NivraSave& s);
void ReadJson(const Json& j, NivraSave& s);

// The members of table GenericSaveBase, shared by every root.
void WriteBaseMembers(Json& j, const GenericSaveBase& s);
void ReadBaseMembers(const Json& j, GenericSaveBase& s);

template <class SaveType>
void to_json(Json& j, const GenericGameSave<SaveType>& root) {
    j = Json::object();
    WriteBaseMembers(j, root);
    j["GameSave"] = root.GameSave;
}

template <class SaveType>
void ReadJson(const Json& j, GenericGameSave<SaveType>& root) {
    ReadBaseMembers(j, root);
    JsonMembers::ReadRecord(j, "GameSave", root.GameSave);
}

}  // namespace Nivra
