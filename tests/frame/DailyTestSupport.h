#pragma once
// The shipped game on a frozen device clock that tests move by hand, with a
// small catalogue of giftable skins.
#include <memory>
#include <string>

#include "GameControllerTestSupport.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"
#include "frame/DailyRewardRules.h"
#include "ui/meta/ShopManager.h"

namespace Nivra::testing {

class DailyGameTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        SetLocal(engine::DateTime(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Local));
    }
    void TearDown() override {
        GameRunTest::TearDown();
        engine::WallClock::Reset();
    }
    // Freezes the device clock at local time `local` in a zone `offset` east of UTC.
    void SetLocal(engine::DateTime local, engine::TimeSpan offset = engine::TimeSpan::FromHours(2)) {
        offset_ = offset;
        utc_ = engine::DateTime::SpecifyKind(local - offset, engine::DateTimeKind::Utc);
        engine::WallClock::SetFixedForTests(utc_, offset_);
    }
    // The same instant seen from another zone (the device travelled).
    void SetZone(engine::TimeSpan offset) {
        offset_ = offset;
        engine::WallClock::SetFixedForTests(utc_, offset_);
    }
    void Advance(engine::TimeSpan span) {
        utc_ = utc_ + span;
        engine::WallClock::SetFixedForTests(utc_, offset_);
    }
    // A catalogue with giftable skins (rarity 1 to 3) besides the shipped ones.
    void WithGiftSkins() {
        afterBuild = [] {
            GameController* g = GameController::Instance();
            for (const char* name : {"Frost Owl", "Snow Fox"}) {
                auto skin = std::make_shared<CharacterSkinObject>();
                skin->Name = name;
                skin->Rarity = 2;
                g->ShopItems.CharacterSkins.push_back(skin);
            }
        };
    }
    // The save file as written on disk.
    std::string SaveOnDisk() { return dir.Has("save.json") ? dir.Read("save.json") : std::string(); }

    engine::DateTime utc_;
    engine::TimeSpan offset_;
};

}  // namespace Nivra::testing
