// Level flow of the game controller: seeds, difficulty, events, saves, replays.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "GameControllerTestSupport.h"
#include "ui/popups/PopUpInfo.h"
#include "engine/core/Random.h"
#include "gameplay/Collectible.h"
#include "gameplay/Ramp.h"
#include "gameplay/WorldBuilder.h"
#include "ui/UIController.h"

namespace Nivra::testing {
namespace {

// The fixture adds no state of its own; the game, the save directory and the frame stepping used
// below come from GameRunTest and the support header.
class GameControllerLevelFlowTest : public GameRunTest {};

TEST_F(GameControllerLevelFlowTest, SeedOfALevel) {
    struct Case {
        int level, seed;
    };
    // The expected seeds are level * 13456 + 456: level 10 gives 134560 + 456 = 135016, and level
    // 0 leaves just the 456.
    for (Case c : {Case{0, 456}, Case{1, 13912}, Case{10, 135016}, Case{159, 2139960}})
        EXPECT_EQ(GameController::SeedForLevel(c.level), c.seed) << c.level;
    // Far levels wrap like the 32-bit product, never undefined overflow.
    EXPECT_EQ(GameController::SeedForLevel(200000),
              static_cast<int>(200000u * 13456u + 456u));
}

TEST_F(GameControllerLevelFlowTest, GenerationSeedsTheGlobalRandomSource) {
    GameController& game = StartedGame();
    for (int level : {0, 1, 10}) {
        // The generation draws after the seed, the same draws every time.
        game.GenerateNextLevel(level);
        // The state is taken after the generation, not right after seeding, so the comparison
        // covers the number of draws as well as the seed: one draw more or less in the second run
        // would show up here.
        engine::Random::State after = engine::Random::GetState();
        game.GenerateNextLevel(level);
        EXPECT_EQ(after, engine::Random::GetState()) << "level " << level;
    }
}

TEST_F(GameControllerLevelFlowTest, DifficultyTable) {
    GameController& game = StartedGame();
    // Narrow ranges with distinct ends, so that each row of the table can tell the easiest, a
    // middle and the hardest setting apart.
    game.MinFloorNB = 2;
    game.MaxFloorNB = 4;
    game.MinChunkNB = 10;
    game.MaxChunkNB = 30;
    struct Case {
        int maxLevel, level;
        float ratio;
        int floors, chunks;
    };
    // The ratio is level / maxLevel and is not capped: level 6 of 4 gives 1.5, while floors and
    // chunks stop at their maxima of 4 and 30. The middle row is not plain interpolation: a
    // quarter of the way from 10 to 30 is 15, yet 20 chunks are expected, and 2.5 floors become 3.
    const Case cases[] = {
        {4, 0, 0, 2, 10},     {4, 1, 0.25f, 3, 20}, {4, 4, 1, 4, 30}, {4, 6, 1.5f, 4, 30},
        {0, 0, 0, 2, 10},     {0, 3, 1, 4, 30},  // no maximum: no NaN, the hardest above level 0
        {4, -2, 0, 2, 10},                        // a negative level counts as the easiest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maxLevel) + "/" + std::to_string(c.level));
        // Set before the call, because the ratio is worked out from this maximum when the
        // difficulty is set.
        game.MaxDifficultyLevel = c.maxLevel;
        game.SetDifficultyForLevel(c.level);
        // With a maximum of 0, dividing for level 0 would be 0 / 0, which is NaN in floating
        // point; the table wants a ratio of 0 there.
        EXPECT_FALSE(std::isnan(game.DifficultyRatio));
        EXPECT_FLOAT_EQ(game.DifficultyRatio, c.ratio);
        EXPECT_EQ(WorldBuilder::Instance()->NBFloors, c.floors);
        EXPECT_EQ(game.NBChunks, c.chunks);
    }
}

TEST_F(GameControllerLevelFlowTest, ValueTestingKeepsTheDesignValues) {
    GameController& game = StartedGame();
    game.ValueTesting = true;
    // 7 lies outside the range set below, so finding it after a generation proves that the
    // difficulty did not write the chunk count.
    game.NBChunks = 7;
    game.MaxDifficultyLevel = 1;
    // Equal bounds leave 20 as the only count the difficulty can produce, whatever ratio level 5
    // gets.
    game.MinChunkNB = game.MaxChunkNB = 20;
    game.GenerateNextLevel(5);
    EXPECT_EQ(game.NBChunks, 7);
    // The same level is generated again with only the switch changed, so the move from 7 to 20 is
    // due to the switch alone.
    game.ValueTesting = false;
    game.GenerateNextLevel(5);
    EXPECT_EQ(game.NBChunks, 20);
}

TEST_F(GameControllerLevelFlowTest, ColumnsAreTwoMoreThanTheChunks) {
    GameController& game = StartedGame();
    game.ValueTesting = true;  // the chunk count stands as set
    game.NBChunks = 30;
    Save().LevelIdx = 1;  // level 0 is the tutorial layout
    game.GenerateNextLevel(1);
    // 30 chunks plus 2 make 32 columns, numbered 0 to 31. This has to be an assertion: front() and
    // back() of an empty vector are undefined.
    ASSERT_EQ(game.Columns.size(), 32u);
    EXPECT_EQ(game.Columns.front()->name(), "Column 0");
    EXPECT_EQ(game.Columns.back()->name(), "Column 31");
    // 32 columns with the end line at 320 come to 10 units a column.
    EXPECT_FLOAT_EQ(WorldBuilder::Instance()->EndLinePosX(), 320);
}

TEST_F(GameControllerLevelFlowTest, LevelEndedCarriesThreeOnlyAboveThree) {
    GameController& game = StartedGame();
    LevelEventRecorder rec(game);
    // 3.0 sits exactly on the limit and must count as not above it. It comes after 3.5, so a 3
    // left over from the level before would be noticed.
    for (float score : {2.5f, 3.5f, 3.0f}) {
        game.StartLevel(false);
        game.LevelComplete(score);
    }
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Ended=1", "Started", "Ended=3", "Started", "Ended=1"}));
    // Each completion moves the index on by one whatever the score, so three levels from a new
    // save end at 3.
    EXPECT_EQ(Save().LevelIdx, 3);
}

TEST_F(GameControllerLevelFlowTest, CompletingWritesTheSaveAndAdvances) {
    GameController& game = StartedGame();
    // The recorder is created before the level starts, so the events of both the start and the
    // completion reach it.
    AppEventRecorder events;
    game.StartLevel(false);
    EXPECT_TRUE(game.IsLevelPlaying);
    game.LevelComplete(2);
    EXPECT_FALSE(game.IsLevelPlaying);
    ASSERT_TRUE(dir.Has("save.json"));
    // The save is compared as text, with no blank after the colon, so a change to the way the JSON
    // is laid out would break this check too.
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":1"), std::string::npos);
    const AppEvent* success = events.Last("levelSuccess");
    ASSERT_NE(success, nullptr);
    // The event describes the level just finished, 0, although the index in the save has already
    // moved on to 1. The number travels twice: as the value and as the text of the Level
    // dimension.
    EXPECT_EQ(success->value, 0.0f);
    EXPECT_EQ(success->dimensions.at("Level"), "0");
    EXPECT_EQ(success->dimensions.at("Attempts"), "1");
    // LastScore keeps the score as it was passed in, while the level-ended event reduces it to 1
    // or 3.
    EXPECT_FLOAT_EQ(game.LastScore, 2);
    bool completed = false;
    // One matching record anywhere in the list is enough; the order of the events is tested
    // separately below.
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        completed |= r.kind == AnalyticsRecord::Kind::Progression && r.status == ProgressionStatus::Complete &&
                     r.name == "Level 0";
    EXPECT_TRUE(completed);
}

// The analytics lines of a log (app events and game-analytics events), in
// the order they were sent, values cut off.
std::vector<std::string> AnalyticsLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) {
        // rfind with position 0 can match only at the very start, so this is a prefix test that
        // does not search the rest of the line. Lines with neither prefix are dropped.
        if (line.text.rfind("Tracking> ", 0) != 0 && line.text.rfind("Analytics> ", 0) != 0) continue;
        std::string text = line.text;
        if (size_t eq = text.find(" = "); eq != std::string::npos) {
            // The search starts behind the three characters of " = " and stops at the blank after
            // the value. For example "Tracking> levelStarted = 3 Level:3" becomes "Tracking>
            // levelStarted Level:3". Values such as elapsed minutes differ from run to run and
            // would spoil an exact comparison.
            size_t end = text.find(' ', eq + 3);
            // Without a later blank the value is the last thing on the line, and everything from
            // the " = " on is removed.
            text.erase(eq, end == std::string::npos ? std::string::npos : end - eq);
        }
        lines.push_back(text);
    }
    return lines;
}

TEST_F(GameControllerLevelFlowTest, StartFailAndCompleteSendTheirEventsInOrder) {
    GameController& game = StartedGame();
    Save().LevelIdx = 3;
    game.GenerateNextLevel(3);
    // The capture starts only after the start-up and the generation, so that the expected list
    // holds nothing but the events of the two starts, the failure and the completion.
    engine::LogCapture log;
    AppEventRecorder events;
    // The analytics records are kept apart from the log capture and have to be emptied too, or the
    // map built further down would pick up earlier design events.
    GameAnalytics::ClearRecorded();
    game.StartLevel(false);
    game.LevelFailed();
    game.StartLevel(false);
    game.LevelComplete(1);
    // The whole list is compared, so an added, a missing or a moved event fails. Both starts
    // report PlayWithSkin before levelStarted, and the one failure makes the completion report
    // Attempts:2.
    EXPECT_EQ(AnalyticsLines(log), (std::vector<std::string>{
                                       "Tracking> PlayWithSkin Character:Base Ramp:Ice panel:NotSet",
                                       "Analytics> design PlayWithSkin",
                                       "Tracking> levelStarted Level:3 panel:NotSet",
                                       "Analytics> design levelStarted",
                                       "Analytics> progression Start Level 3",
                                       "Analytics> design Levels:3:Started",
                                       "Tracking> levelFailed Level:3 panel:NotSet",
                                       "Analytics> design levelFailed",
                                       "Analytics> design Levels:3:Failed",
                                       "Analytics> progression Fail Level 3",
                                       // the end screen offers the revive (a video is ready)
                                       "Analytics> design Rewarded:revive:Suggested:3",
                                       "Tracking> PlayWithSkin Character:Base Ramp:Ice panel:NotSet",
                                       "Analytics> design PlayWithSkin",
                                       "Tracking> levelStarted Level:3 panel:NotSet",
                                       "Analytics> design levelStarted",
                                       "Analytics> progression Start Level 3",
                                       "Tracking> levelSuccess Attempts:2 Level:3 panel:NotSet",
                                       "Analytics> design levelSuccess",
                                       "Analytics> design Levels:3:Completed",
                                       "Analytics> progression Complete Level 3",
                                   }))
        << "a replay sends no second Started design event";
    for (const char* name : {"levelStarted", "levelFailed", "levelSuccess"}) {
        // Asserted rather than expected, because the next line dereferences the pointer.
        ASSERT_NE(events.Last(name), nullptr) << name;
        // The value of these three events is the level index as a number, the same 3 as in their
        // Level dimension.
        EXPECT_EQ(events.Last(name)->value, 3.0f) << name;
    }
    EXPECT_FALSE(events.Last("PlayWithSkin")->value.has_value());
    // Design values: minutes of the session (Started) and of the level (Completed); none on a failure.
    std::map<std::string, std::optional<float>> design;
    // A name that was recorded twice keeps its last value. The optional is stored as it is, so an
    // event without a value stays distinct from one whose value is 0.
    for (const AnalyticsRecord& r : GameAnalytics::Recorded())
        if (r.kind == AnalyticsRecord::Kind::Design) design[r.name] = r.value;
    // at() throws for a name that was never recorded, so a missing event fails the test here
    // instead of reading as one without a value.
    ASSERT_TRUE(design.at("Levels:3:Started").has_value());
    EXPECT_GE(*design.at("Levels:3:Started"), 0.0f);
    // A session of a few seconds gives a fraction below 1 when counted in minutes; a value sent in
    // another unit, such as milliseconds, would soon exceed it.
    EXPECT_LT(*design.at("Levels:3:Started"), 1.0f);
    ASSERT_TRUE(design.at("Levels:3:Completed").has_value());
    EXPECT_GE(*design.at("Levels:3:Completed"), 0.0f);
    EXPECT_FALSE(design.at("Levels:3:Failed").has_value());
}

TEST_F(GameControllerLevelFlowTest, FarLevelsAreReportedAs400Plus) {
    GameController& game = StartedGame();
    AppEventRecorder events;
    Save().LevelIdx = 401;
    game.StartLevel(false);
    game.LevelFailed();
    game.StartLevel(false);
    game.LevelComplete(1);
    EXPECT_EQ(events.Last("levelFailed")->dimensions.at("Level"), "400+");
    // It is the first failure, yet the event says 2: the counter begins at 1 and the failure has
    // raised it before the event is sent. The completion that follows reports the same 2.
    EXPECT_EQ(events.Last("levelFailed")->dimensions.at("Attempts"), "2");
    EXPECT_EQ(events.Last("levelSuccess")->dimensions.at("Level"), "400+");
    EXPECT_EQ(events.Last("levelSuccess")->dimensions.at("Attempts"), "2");

    // 400 is the last level reported under its own number; 401 above already falls into the group.
    Save().LevelIdx = 400;
    game.StartLevel(false);
    game.LevelFailed();
    EXPECT_EQ(events.Last("levelFailed")->dimensions.at("Level"), "400");
    // Up to level 400 the failure event carries no Attempts, as in the list for level 3 above;
    // only the grouped levels add it.
    EXPECT_EQ(events.Last("levelFailed")->dimensions.count("Attempts"), 0u);
}

TEST_F(GameControllerLevelFlowTest, AFailedLevelWritesNothingAndReplaysTheSameGrid) {
    GameController& game = StartedGame();
    Save().LevelIdx = 3;
    game.GenerateNextLevel(3);
    // Written on purpose before the level starts, so that there is a file whose text can be
    // compared after the failure.
    ASSERT_TRUE(game.SaveGame().ok());
    const std::string written = dir.Read("save.json");
    LevelEventRecorder rec(game);
    game.StartLevel(false);
    // This flag serves as a marker: it has to survive the replay of a failed level and be cleared
    // once a new level is generated.
    game.GotKeyThisLevel = true;
    // A copy, not a reference: the generation fills _curChunks again, and a reference would
    // compare the grid with itself.
    const LevelGrid grid = game._curChunks;
    // The grid shows that the layout is the same; the handles show in addition that the column
    // objects were kept and not rebuilt from that layout.
    std::vector<engine::Handle<engine::GameObject>> columns = game.Columns;
    game.LevelFailed();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Failed"}));
    EXPECT_FALSE(game.IsLevelPlaying);
    // The failure raises this flag and the generation after the end screen uses it up. It must be
    // false again by then, since the next completed level has to lead to new cells.
    EXPECT_TRUE(WorldBuilder::Instance()->CreateSameLevel);
    EXPECT_EQ(dir.Read("save.json"), written) << "a failure writes nothing";

    // Leaving the end screen is what triggers the generation; neither LevelFailed nor
    // LevelComplete replaces the grid by itself.
    game.OnEndScreenClicked(ScreenType::StartScreen);
    EXPECT_EQ(game._curChunks, grid) << "the very same cells";
    EXPECT_EQ(game.Columns, columns) << "the columns are kept";
    EXPECT_TRUE(game.GotKeyThisLevel);
    EXPECT_EQ(Save().LevelIdx, 3);
    EXPECT_FALSE(WorldBuilder::Instance()->CreateSameLevel);

    // The next generation after a completed level builds new cells.
    game.StartLevel(false);
    game.LevelComplete(1);
    game.OnEndScreenClicked(ScreenType::StartScreen);
    // Completion has moved the index from 3 to 4, so this generation runs with another seed and no
    // longer repeats the level.
    EXPECT_NE(game._curChunks, grid);
    EXPECT_FALSE(game.GotKeyThisLevel);
}

TEST_F(GameControllerLevelFlowTest, AttemptsGrowWithFailuresAndResetOnCompletion) {
    GameController& game = StartedGame();
    game.StartLevel(false);
    game.LevelFailed();
    game.StartLevel(false);
    game.LevelFailed();
    // The counter starts at 1 and two failures make it 3. Starting a level does not raise it, or
    // the two starts would have pushed it further.
    EXPECT_EQ(game._currentLevelAttempts, 3);
    game.StartLevel(false);
    game.LevelComplete(1);
    // Completion sets the counter back to 1, not 0: it holds the number of the attempt now due,
    // not the failures so far.
    EXPECT_EQ(game._currentLevelAttempts, 1);
}

TEST_F(GameControllerLevelFlowTest, KeysStopAtThreeAndAreAlwaysSaved) {
    GameController& game = StartedGame();
    struct Case {
        int before, after;
    };
    // The limit stops further gains but takes nothing away: an amount of 5, already above 3, stays
    // 5. With 3 and 5 nothing is gained, yet the display is still refreshed and the save still
    // written.
    for (Case c : {Case{0, 1}, Case{2, 3}, Case{3, 3}, Case{5, 5}}) {
        Save().KeyAmount = c.before;
        // Read anew for each case, because the counter keeps running over the whole loop.
        int refreshes = UIController::Instance()->keyRefreshes();
        game.GainKey(1);
        EXPECT_EQ(Save().KeyAmount, c.after) << c.before;
        EXPECT_EQ(UIController::Instance()->keyRefreshes(), refreshes + 1);
        EXPECT_NE(dir.Read("save.json").find("\"KeyAmount\":" + std::to_string(c.after)), std::string::npos);
    }
}

TEST_F(GameControllerLevelFlowTest, FirstStartGrantsTheDefaultSkins) {
    // Created before the game starts, since the line looked for at the end is logged during the
    // start-up.
    engine::LogCapture log;
    GameController& game = StartedGame();
    (void)game;
    EXPECT_EQ(Save().UnlockedCharacterSkins, std::vector<std::string>{"Base"});
    EXPECT_EQ(Save().UnlockedRampSkins, std::vector<std::string>{"Ice"});
    EXPECT_EQ(Save().SelectedCharacterSkin, "Base");
    EXPECT_EQ(Save().SelectedRampSkin, "Ice");
    // The only write at a first start is the daily reward cycle's renewal, which saves by design.
    if (dir.Has("save.json")) EXPECT_TRUE(log.Contains("Daily> new reward cycle")) << "granted without a write";
}

TEST_F(GameControllerLevelFlowTest, SkinSettersRefuseUnknownSkinsWithALogLine) {
    GameController& game = StartedGame();
    // Holding the shared pointer allows a comparison by identity: the equality checks below mean
    // the very same skin object, not one that merely looks alike.
    std::shared_ptr<const RampSkin> look = game.Skin;
    engine::LogCapture log;
    // Indices past the end and below zero are both refused, and so is an unknown character index:
    // one warning for each of the three calls.
    game.SetRampSkin(5);
    game.SetRampSkin(-1);
    game.SetCharacterSkin(9, true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(game.Skin, look);
    game.SetRampSkin(std::string("NoSuchSkin"));  // names that match nothing are ignored
    EXPECT_EQ(game.Skin, look);
}

// A look whose collectible colour is the same all along its gradient.
std::shared_ptr<RampSkinObject> PlainRampSkin(const std::string& name, engine::Color color) {
    auto skin = std::make_shared<RampSkinObject>();
    skin->Name = name;
    // The inner Skin is used without being assigned here, so constructing a RampSkinObject has to
    // provide it. The name is set on both, the shop entry and the look inside it.
    skin->Skin->Name = name;
    // Two keys of equal colour at both ends make every point between them that colour, so a test
    // can compare a cube's colour without knowing where on the gradient it was sampled.
    skin->Skin->CollectibleColor = engine::Gradient({{color, 0}, {color, 1}}, {});
    return skin;
}

TEST_F(GameControllerLevelFlowTest, ARampLookReachesTheLiveCollectiblesAndEveryRampOfTheLevel) {
    GameController& game = StartedGame();
    auto* cube = engine::GameObject::Create("Cube");
    Collectible* collectible = cube->AddComponent<Collectible>();
    // The cube is entered in the game's list of collectibles, while the ramp below is registered
    // nowhere and only hangs under the WorldBuilder. The look change has to find each in its own
    // way.
    game.Collectibles.emplace_back(cube);
    auto* rampObject = engine::GameObject::Create("Ramp", WorldBuilder::Instance()->transform());
    Ramp* ramp = rampObject->AddComponent<Ramp>();
    rampObject->SetActive(false);  // inactive ramps take the look too

    const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    auto frost = PlainRampSkin("Frost", red);
    game.ShopItems.RampSkins.push_back(frost);
    // Changing the look replaces the player object, so its position is kept as a value to compare
    // with the new one.
    const engine::Vector3 before = game.playerReference->transform()->position();
    game.SetRampSkin(std::string("Frost"));
    // The shop entry and the look inside it are held in two members, and both have to follow the
    // change.
    EXPECT_EQ(game.RampSkinObject, frost);
    EXPECT_EQ(game.Skin, frost->Skin);
    EXPECT_EQ(collectible->cubeColor(), red);
    EXPECT_EQ(ramp->Skin, frost->Skin);
    EXPECT_EQ(game.playerReference->transform()->position(), before) << "respawned where it stood";

    // The hidden-skin command: the same look change, without respawn.
    auto hidden = PlainRampSkin("Night", blue);
    game.HiddenSkins.push_back(hidden);
    // Taken only now, because the first look change has put a new player in place. The same
    // pointer after SetHiddenSkin shows that this command leaves the player object alone.
    PlayerController* player = game.playerReference.Get();
    game.SetHiddenSkin(0);
    EXPECT_EQ(game.Skin, hidden->Skin);
    EXPECT_EQ(collectible->cubeColor(), blue);
    EXPECT_EQ(ramp->Skin, hidden->Skin);
    EXPECT_EQ(game.playerReference.Get(), player);
}

TEST_F(GameControllerLevelFlowTest, PricesFollowPurchasesAndRefuseEmptyLists) {
    GameController& game = StartedGame();
    EXPECT_EQ(game.CharacterSkinCost(), 5000) << "one granted skin: the last price repeats";
    // Comma, blank and semicolon all separate prices, also when two of them follow each other.
    game.SetCharacterPricesFromString("100, 200;300");
    EXPECT_EQ(game.CharacterSkinCosts, (std::vector<int32_t>{100, 200, 300}));
    EXPECT_EQ(game.CharacterSkinCost(), 200) << "index = rarity-0 skins owned (1)";
    engine::LogCapture log;
    // A text without any number leaves the existing list of one price, 7000, as it was and logs a
    // warning, instead of leaving the shop without prices.
    game.SetRampPricesFromString("none here");
    EXPECT_EQ(game.RampSkinCosts, std::vector<int32_t>{7000});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ramp prices kept"));
    // With no price at all there is no last one to repeat, so the cost is 0 and a warning is
    // logged.
    game.RampSkinCosts.clear();
    EXPECT_EQ(game.RampSkinCost(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no ramp skin prices"));
}

TEST_F(GameControllerLevelFlowTest, NoCellPassedGivesNoSafeChunkAndNoCrash) {
    GameController& game = StartedGame();
    EXPECT_FALSE(game.GetClosestSafeChunk());
    engine::Vector3 spot = game.ComputeRespawnSafeSpot();
    // Without a cell to return to, the spot is derived from the player's own position, moved back
    // by the same 4 units that a revive keeps from a cell.
    EXPECT_FLOAT_EQ(spot.x, game.playerReference->transform()->position().x - 4);
}

TEST_F(GameControllerLevelFlowTest, ReviveRespawnsBehindTheLastSafeCellAndRestarts) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    LevelEventRecorder rec(game);
    UIController::Instance()->OnStartScreenClicked(false);
    // The player has to pass some cells first, or there would be none to return to. 600 frames are
    // ten seconds at 60 frames a second.
    ASSERT_TRUE(FramesUntil([&] { return game.playerReference->transform()->position().x > 25; }, 600));
    game.LevelFailed();
    // Looked up before the revive, which moves the player, so that the respawn position can be
    // checked against the cell chosen at the moment of the failure.
    engine::Handle<Chunk> safe = game.GetClosestSafeChunk();
    ASSERT_TRUE(safe);
    // The start floor's first columns are safe cells; the walk looks at most one cell back.
    EXPECT_TRUE(safe->SafeSpot);
    EXPECT_LE(safe->ColumnNumber, 2);
    game.Revive();
    EXPECT_FLOAT_EQ(game.playerReference->transform()->position().x, safe->transform()->position().x - 4);
    EXPECT_TRUE(FramesUntil([&] { return game.playerReference->IsInvicible; }, 60))
        << "invincible once the ice belt has grown back";
    EXPECT_FALSE(game.IsLevelPlaying) << "the restart count runs first";
    EXPECT_TRUE(FramesUntil([&] { return game.IsLevelPlaying; }, 60 * 4));
    // The restart after a revive raises the started event again, so listeners must expect two
    // starts for one generated level.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Failed", "Started"}));
    Frames(6 * 60);
    EXPECT_FALSE(game.playerReference->IsInvicible) << "invincibility ends after ReviveInvincibleTime";
}

TEST_F(GameControllerLevelFlowTest, ReviveInvincibilityRunsItsFullTimeAfterTheBeltGrewBack) {
    GameController& game = StartedGame();
    engine::GameObject* base = game.playerBase.Get();
    ASSERT_NE(base, nullptr);
    // The belt goes on playerBase, not on the live player: the revive brings in a new player,
    // which is then asserted to have a belt.
    base->GetComponent<PlayerController>()->IceCubeBelt = engine::GameObject::Create("Belt", base->transform());
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    game.StartLevel(false);
    game.LevelFailed();
    game.Revive();
    ASSERT_TRUE(game.playerReference->IceCubeBelt);
    // The belt grows back in a fifth of a second; the invincibility starts then.
    Frames(5 * 60 + 6);
    EXPECT_TRUE(game.playerReference->IsInvicible) << "a counter started at the revive must not cut it short";
    // 366 frames in all, or 6.1 seconds, lie well past that end.
    Frames(60);
    EXPECT_FALSE(game.playerReference->IsInvicible);
}

TEST_F(GameControllerLevelFlowTest, ANewObstacleClipNeverFreezesTheLevel) {
    GameController& game = StartedGame();
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    // Set after the generation, so no clip was prepared: nothing to show, no slow-down.
    game.NewGpeTuto = true;
    engine::LogCapture log;
    game.StartLevel(false);
    Frames(70);  // past the clip's one-second delay
    EXPECT_TRUE(log.Contains("no clip prepared for the new obstacle: skipped"));
    EXPECT_FALSE(game.IsTutoVideoShowing);
    // The loop takes the engine's scale from CurrentTimeScale when nothing else applies, so both
    // are checked: a low value left in the first would keep slowing every later frame.
    EXPECT_FLOAT_EQ(game.CurrentTimeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    const float x = game.playerReference->transform()->position().x;
    Frames(30);
    EXPECT_GT(game.playerReference->transform()->position().x, x + 1) << "the level plays on";
}

TEST_F(GameControllerLevelFlowTest, AHeadlessLevelWalksPastTheEndLineAndCompletes) {
    GameController& game = StartedGame();
    // The tutorial level needs drawing (spikes on its start floor): level 1,
    // whose shipped layout has no lethal cell, is walked instead.
    Save().LevelIdx = 1;
    game.GenerateNextLevel(1);
    LevelEventRecorder rec(game);
    UIController* ui = UIController::Instance();
    ASSERT_EQ(ui->currentScreen(), ScreenType::StartScreen);
    engine::ScriptedInput taps;
    // Scripted input is placed by absolute frame number, so the tap is counted from the current
    // frame and lies two frames ahead.
    const int now = engine::Input::frameNumber();
    taps.Tap(now + 2, {540, 960});
    engine::Input::SetScript(std::move(taps));
    ASSERT_TRUE(FramesUntil([&] { return game.IsLevelPlaying; }, 10)) << "a tap starts the level";
    const float endLine = WorldBuilder::Instance()->EndLinePosX();
    // The walk, then the finish run, the jump and the landing.
    ASSERT_TRUE(FramesUntil([&] { return Save().LevelIdx == 2; }, static_cast<int>(endLine / 5 * 60 * 1.5f) + 60 * 20));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Cross", "Ended=3"}));
    EXPECT_TRUE(game.EndReached);
    // The end screen follows once the landing has been seen.
    EXPECT_TRUE(FramesUntil([&] { return ui->currentScreen() == ScreenType::EndScreen; }, 60 * 4));
    EXPECT_NE(dir.Read("save.json").find("\"LevelIdx\":2"), std::string::npos);
    // Half a second more, so that an event raised a second time after the end would still be
    // recorded.
    Frames(30);
    EXPECT_EQ(rec.events.size(), 3u) << "each once per level";
}

TEST_F(GameControllerLevelFlowTest, TheScreenControllerFollowsEachLevelEventOnce) {
    GameController& game = StartedGame();
    EXPECT_EQ(game.OnLevelStarted.Count(), 1u);
    UIController::Instance()->Init();  // a second initialisation replaces, never adds
    for (LevelEvent* e : {&game.OnLevelStarted, &game.OnLevelEnded, &game.OnLevelFailed, &game.OnCrossTheLine})
        EXPECT_EQ(e->Count(), 1u);
    game.StartLevel(false);
    // Counting listeners does not show that they work; the switch to the end screen does, after
    // the second initialisation.
    game.LevelFailed();
    EXPECT_EQ(UIController::Instance()->currentScreen(), ScreenType::EndScreen);
}

TEST_F(GameControllerLevelFlowTest, CrossTheLineFiresFourUnitsBeforeTheEnd) {
    GameController& game = StartedGame();
    LevelEventRecorder rec(game);
    game.StartLevel(false);
    const float end = WorldBuilder::Instance()->EndLinePosX();
    PlayerController* player = game.playerReference.Get();
    // Standing idle, the player stays where the test puts it; walking on during the two frames
    // would blur the boundary of exactly 4 units.
    player->SetState(CharacterState::Idle, true);
    player->transform()->SetPosition({end - 4, 15, 0});
    Frames(2);
    EXPECT_EQ(rec.events, std::vector<std::string>{"Started"}) << "at exactly 4 units nothing yet";
    player->transform()->SetPosition({end - 3.9f, 15, 0});
    Frames(2);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Cross"}));
    EXPECT_FALSE(game.EndReached);
    // Being past the end line only sets EndReached. The ended event waits for the finish run, so
    // listeners must not take the two as one moment.
    player->transform()->SetPosition({end + 0.1f, 15, 0});
    Frames(2);
    EXPECT_TRUE(game.EndReached);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Cross"})) << "the finish runs first";
    // With the start ice the dial shows and, untouched, times out at the run's end.
    ASSERT_TRUE(FramesUntil([&] { return !game.IsLevelPlaying; }, 60 * 40));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"Started", "Cross", "Ended=3"}));
}

TEST_F(GameControllerLevelFlowTest, EndScreenClickTriesTheRatingOrTheInterstitialNeverBoth) {
    GameController& game = StartedGame();
    UIController* ui = UIController::Instance();
    // Level 6 after a completed level, every rating gate open.
    Save().LevelIdx = 5;
    // 20 minutes since the install and 5 since the start lie beyond the waiting times, and the
    // minimum date stands for never having been asked.
    game.Save->InstallTime = engine::DateTime::UtcNow().AddMinutes(-20);
    game.Save->LastReviewTime = engine::DateTime::MinValue();
    game.SetStartTimeForTests(engine::DateTime::UtcNow().AddMinutes(-5));
    game.StartLevel(false);
    game.LevelComplete(1);
    game.OnEndScreenClicked(ScreenType::StartScreen);
    ASSERT_NE(ui->OpenMessage(), nullptr);
    EXPECT_EQ(ui->OpenMessage()->name(), "PopUpRating");
    EXPECT_FALSE(ui->lastShowIS()) << "the prompt was shown: no interstitial";

    // Ten minutes after install: no prompt, the interstitial path is taken.
    ui->AnswerMessage(false);
    game.Save->InstallTime = engine::DateTime::UtcNow().AddMinutes(-10);
    // Showing the prompt stored the current time here. Setting it back leaves the age of the
    // install as the only gate that is shut.
    game.Save->LastReviewTime = engine::DateTime::MinValue();
    game.StartLevel(false);
    game.LevelComplete(1);
    game.OnEndScreenClicked(ScreenType::StartScreen);
    EXPECT_EQ(ui->OpenMessage(), nullptr);
    EXPECT_TRUE(ui->lastShowIS());
}

}  // namespace
}  // namespace Nivra::testing
