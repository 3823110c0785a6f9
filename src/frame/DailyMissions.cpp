/*
 * Reads the daily content file, parses it and hands its "Missions" and "Rewards" parts to the two
 * FromJson readers, whose results replace the controller's definitions. Faults are handled at two
 * levels. A file that cannot be read or parsed leaves the controller as it was, while a bad entry
 * or amount inside a good file costs only itself.
 */
#include "frame/DailyMissions.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "frame/GameController.h"
#include "frame/JSONUtils.h"

namespace Nivra {
namespace {

constexpr const char* kDailyFile = "ui/Daily.json";

// The match is exact, upper and lower case included.
std::optional<DailyMissionGoal> GoalNamed(const std::string& name) {
    static const std::pair<const char*, DailyMissionGoal> kGoals[] = {
        {"FinishXLevels", DailyMissionGoal::FinishXLevels}, {"CollectXIceCubes", DailyMissionGoal::CollectXIceCubes},
        {"EarnXCoins", DailyMissionGoal::EarnXCoins},       {"CollectXKeys", DailyMissionGoal::CollectXKeys},
        {"UnlockXSkins", DailyMissionGoal::UnlockXSkins},   {"EnterXFury", DailyMissionGoal::EnterXFury},
        {"LoopingXTimes", DailyMissionGoal::LoopingXTimes},
    };
    for (const auto& [n, g] : kGoals)
        if (name == n) return g;
    return std::nullopt;
}

std::vector<DailyMission> ReadPool(const Json& doc, const char* name) {
    std::vector<DailyMission> pool;
    auto it = doc.find(name);
    // A missing pool, or one that is not an array, is empty without a log line; the draw then
    // borrows from the other pools.
    if (it == doc.end() || !it->is_array()) return pool;
    for (const Json& entry : *it) {
        if (!entry.is_object()) continue;
        const std::string goalName = entry.value("Goal", std::string());
        const std::optional<DailyMissionGoal> goal = GoalNamed(goalName);
        const Json objective = entry.value("Objective", Json());
        // The type is tested before the value is read, so 2.5 or "3" is skipped and not converted.
        // The upper limit keeps the later cast to int32_t exact.
        if (!goal || !objective.is_number_integer() || objective.get<int64_t>() < 1 ||
            objective.get<int64_t>() > 1'000'000'000) {
            engine::Log::Warning(std::string("Daily> ") + name + ": entry skipped (" + entry.dump() + ")");
            continue;
        }
        DailyMission m;
        m.Goal = *goal;
        m.Objective = static_cast<int32_t>(objective.get<int64_t>());
        pool.push_back(m);
    }
    return pool;
}

int ReadAmount(const Json& doc, const char* name, int fallback) {
    auto it = doc.find(name);
    // An absent amount is normal and takes the fallback silently; only a present but unusable one
    // is logged. Zero is accepted here, unlike for objectives.
    if (it == doc.end()) return fallback;
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1'000'000'000) {
        engine::Log::Warning(std::string("Daily> ") + name + " is not a coin amount, " + std::to_string(fallback) +
                             " stands");
        return fallback;
    }
    return static_cast<int>(it->get<int64_t>());
}

}  // namespace

DailyMissions DailyMissions::FromJson(const Json& doc) {
    DailyMissions out;
    if (!doc.is_object()) return out;
    out.easyMissions = ReadPool(doc, "easyMissions");
    out.mediumMissions = ReadPool(doc, "mediumMissions");
    out.hardMissions = ReadPool(doc, "hardMissions");
    return out;
}

DailyRewardAmounts DailyRewardAmounts::FromJson(const Json& doc) {
    DailyRewardAmounts out;
    if (!doc.is_object()) return out;
    // The fallback passed in is the member's own default, so the defaults stand in one place, the
    // struct.
    out.Day1Coins = ReadAmount(doc, "Day1Coins", out.Day1Coins);
    out.Day2Coins = ReadAmount(doc, "Day2Coins", out.Day2Coins);
    out.NoSkinCoins = ReadAmount(doc, "NoSkinCoins", out.NoSkinCoins);
    return out;
}

void ApplyDailyContent(GameController& game) {
    std::optional<std::string> path = engine::Application::ContentFile(kDailyFile);
    std::optional<std::string> text = path ? engine::FileUtil::ReadAll(*path) : std::nullopt;
    if (!text) {
        engine::Log::Warning(std::string("Daily> no ") + kDailyFile + ": no mission pools");
        return;
    }
    Json doc;
    JsonStatus parsed = JSONUtils::Parse(*text, doc);
    if (!parsed.ok() || !doc.is_object()) {
        engine::Log::Error(std::string("Daily> ") + kDailyFile + " is not an object: " + parsed.ToString());
        return;
    }
    // Without "Missions" an empty object stands in, so the assignment below leaves three empty
    // pools, not the earlier ones.
    const Json missions = doc.value("Missions", Json::object());
    game.DailyMissionsDefinition = DailyMissions::FromJson(missions);
    game.DailyRewardsDefinition = DailyRewardAmounts::FromJson(doc.value("Rewards", Json::object()));
}

}  // namespace Nivra
