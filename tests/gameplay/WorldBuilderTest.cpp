// The level builder's pieces: appearance by level, cells and columns,
// tutorial level, lookups, clearing, and content that is missing or malformed.
#include "LevelGenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "frame/GameTypes.h"
#include "gameplay/AppearanceProbabilityRanges.h"
#include "gameplay/GpeTutorial.h"
#include "gameplay/LevelContent.h"
#include "gameplay/LevelTuning.h"
#include "gameplay/PassThroughChunk.h"
#include "script/interpreter/Script.h"
#include "script/interpreter/hooks/ScriptEvent.h"

#include <map>

namespace levelgentest {
namespace {

using Nivra::AppearanceProbability;
using Nivra::AppearanceProbabilityRanges;
using Nivra::AppearanceProbabilityRangesMiniWorldVariant;

// Generates levels from templates and checks the returned grid, the parents its cells are filed
// under and the errors logged for bad content. A test prepares a context from a level and a
// difficulty ratio, then generates with a length and a number of floors. The grid is indexed by
// floor, then by cell; a generated row holds the requested length plus two cells, with index 0 as
// the leading cell. The builder keeps state such as its floor height, tuning values and ending
// between calls, so a test that generates repeatedly may have to clean or change it in between.
class WorldBuilderTest : public LevelGenTest {};

// Rows are written with levels counted from one and both ends included, while the query takes an
// index counted from zero. The row 7..20 covers indexes 6..19, so 6 and 7 lie in both positive
// rows and get 0.6 from the later one.
TEST(AppearanceProbabilityTest, LevelRowsCountFromOneAndTheLaterRowWins) {
    AppearanceProbabilityRanges asset;
    asset.Ranges = std::vector<Nivra::LevelRange>{{5, 8, 0.2f}, {7, 20, 0.6f}, {2, 3, 0.0f}};
    const struct { int level; float p; bool first; } cases[] = {
        {3, 0, false}, {4, 0.2f, true},  // row 5..8 covers indexes 4..7; index 4 is the first level
        {5, 0.2f, false}, {6, 0.6f, false}, {7, 0.6f, false}, {19, 0.6f, false}, {20, 0, false},
        {1, 0, false},  // a zero row never counts as the first appearance
    };
    for (const auto& c : cases) {
        const auto a = AppearanceProbability::FromLevel(&asset, c.level, 5);
        EXPECT_FLOAT_EQ(a.probability, c.p) << "level " << c.level;
        EXPECT_EQ(a.firstAppearance, c.first) << "level " << c.level;
    }
    // Having no asset and having an asset whose array is unset both mean the piece doesn't appear,
    // rather than being an error.
    EXPECT_FLOAT_EQ(AppearanceProbability::FromLevel(nullptr, 4, 5).probability, 0);
    AppearanceProbabilityRanges noArray;
    EXPECT_FLOAT_EQ(AppearanceProbability::FromLevel(&noArray, 4, 5).probability, 0);
}

// The world is the level divided by the world size, rounded down: 14 / 5 = 2 finds the zero row,
// 15 / 5 = 3 finds 0.4 and 25 / 5 = 5 finds 0.7. Only level 15 is a first appearance; the later,
// higher row doesn't start a second one. Level 100 is world 20, which has no row and gets 0.3.
TEST(AppearanceProbabilityTest, MiniWorldAssetAnswersByWorldAndLateLevelsGetThreeTenths) {
    AppearanceProbabilityRangesMiniWorldVariant asset;
    // The level array is present but empty, so the answers below can't come from a level row.
    asset.Ranges.emplace();
    asset.MiniWorldRanges = {{3, 0.4f}, {2, 0.0f}, {5, 0.7f}};
    const struct { int level, size; float p; bool first; } cases[] = {
        {14, 5, 0, false}, {15, 5, 0.4f, true}, {16, 5, 0.4f, false}, {25, 5, 0.7f, false},
        {100, 5, 0.3f, false}, {450, 5, 0.3f, false},
        {15, 0, 0, false}, {15, -1, 0, false},  // no division by zero: world 0
    };
    for (const auto& c : cases) {
        const auto a = AppearanceProbability::FromLevel(&asset, c.level, c.size);
        EXPECT_FLOAT_EQ(a.probability, c.p) << "level " << c.level << " size " << c.size;
        EXPECT_EQ(a.firstAppearance, c.first) << "level " << c.level << " size " << c.size;
    }
}

// Asking for a probability also writes to the context: on the first level with a positive chance
// it sets the flag and copies the clip name from the prefab's tutorial component.
TEST_F(WorldBuilderTest, FirstAppearanceHandsTheTutorialClipOver) {
    Nivra::Chunk* prefab = builder->UpDownFloorChunkPrefab.Get();
    ASSERT_TRUE(prefab && prefab->AppearanceProbabilityRanges);
    const auto* tuto = prefab->GetComponent<Nivra::GpeTutorial>();
    ASSERT_TRUE(tuto);
    int first = -1;
    // Searches the shipped ranges instead of fixing a level number, so the test survives retuning
    // as long as the piece first appears between levels 1 and 199.
    for (int level = 0; level < 200 && first < 0; ++level)
        if (AppearanceProbability::FromLevel(prefab->AppearanceProbabilityRanges.get(), level, 5).probability > 0) first = level;
    ASSERT_GT(first, 0);
    Nivra::LevelGenContext ctx = Context(first, 0, true, 1);
    EXPECT_GT(builder->ProbabilityOf(prefab, prefab->AppearanceProbabilityRanges.get(), ctx), 0);
    EXPECT_TRUE(ctx.NewGpeTuto);
    EXPECT_EQ(ctx.NewGpeTutoClip, tuto->TutoVideo);
    // A second context is needed, because the flag set in the first one would still be there.
    Nivra::LevelGenContext later = Context(first + 1, 0, true, 1);
    builder->ProbabilityOf(prefab, prefab->AppearanceProbabilityRanges.get(), later);
    EXPECT_FALSE(later.NewGpeTuto);
}

// The column number is the object's x divided by the cell width of 10, rounded down, without its
// sign.
TEST_F(WorldBuilderTest, CellsAndObjectsAreFiledUnderTheirColumn) {
    Nivra::LevelGenContext ctx = Context(4, 0, false, 30);
    auto* probe = engine::GameObject::Create("Probe");
    probe->transform()->SetPosition({-3, 0, 0});
    builder->AddObjectToColumn(probe, ctx);
    EXPECT_EQ(probe->transform()->parent(), columns[1]->transform()) << "|floor(-0.3)| = 1";
    {
        engine::LogCapture log;
        auto* far = engine::GameObject::Create("Far");
        // 10000 / 10 = 1000 is far past the columns the fixture made, so the object gets a warning
        // and keeps having no parent.
        far->transform()->SetPosition({10000, 0, 0});
        builder->AddObjectToColumn(far, ctx);
        EXPECT_EQ(far->transform()->parent(), nullptr) << "past the last column it stays where it was placed";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no column 1000"));
    }
    // Cell i of a row stands at x = 10 * i, which is why the index in the row equals the column
    // number.
    Nivra::LevelGrid grid = Generate(ctx, 30, 3);
    for (size_t f = 0; f < grid.size(); ++f)
        for (size_t i = 1; i < grid[f].size(); ++i)
            EXPECT_EQ(grid[f][i]->transform()->parent(), columns[i]->transform()) << "cell " << i - 1 << " -> column " << i;
    EXPECT_EQ(grid[1][0]->transform()->parent(), builder->transform()) << "leading cells stay under the builder";
    // Without filing, objects stay where they were placed.
    ctx.GenerationByColumn = false;
    auto* loose = engine::GameObject::Create("Loose");
    builder->AddObjectToColumn(loose, ctx);
    EXPECT_EQ(loose->transform()->parent(), nullptr);
}

// The expected heights follow 11 + 0.4 * level up to level 10 and then stay at 15: level 5 gives
// 11 + 2 = 13, and level 40 is the same as level 10.
TEST_F(WorldBuilderTest, CellPlacementAndFloorHeight) {
    const struct { int level; float height; } cases[] = {{1, 11.4f}, {5, 13}, {10, 15}, {40, 15}};
    for (const auto& c : cases) {
        Nivra::LevelGenContext ctx = Context(c.level, 0, false, 10);
        Nivra::LevelGrid grid = Generate(ctx, 10, 3);
        EXPECT_FLOAT_EQ(builder->FloorHeight, c.height) << "level " << c.level;
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i <= 10; ++i) {
                // The index is shifted by one to step over the leading cell, which stands at x = 0
                // and is checked separately below.
                const engine::Vector3 p = grid[f][i + 1]->transform()->position();
                EXPECT_FLOAT_EQ(p.x, 10.0f * static_cast<float>(i + 1));
                EXPECT_FLOAT_EQ(p.y, c.height * static_cast<float>(f));
            }
        EXPECT_FLOAT_EQ(grid[1][0]->transform()->position().x, 0);
        // The end line lies at 10 * length + 20, here 100 + 20. The tests with lengths 30 and 5
        // expect 320 and 70 by the same sum.
        EXPECT_FLOAT_EQ(builder->EndLinePosX(), 120);
    }
}

TEST_F(WorldBuilderTest, DefaultSizesEndTheLineAt320) {
    Nivra::LevelGenContext ctx = Context(2, 0, false, 30);
    Nivra::LevelGrid grid = Generate(ctx, 30, 2);
    EXPECT_FLOAT_EQ(builder->EndLinePosX(), 320);
    // Two floors of 30 + 2 cells each.
    EXPECT_EQ(grid[0].size() + grid[1].size(), 64u);
}

// The tutorial layout is fixed and not drawn at random, so it can be compared cell by cell. It has
// three floors of nine cells after the leading one, and the rider starts on the middle floor.
TEST_F(WorldBuilderTest, TutorialLevelLayout) {
    Nivra::LevelGenContext ctx = Context(0, 0, false, 30);
    Nivra::LevelGrid grid = builder->GenerateTutoLevel(nullptr, ctx);
    ASSERT_EQ(grid.size(), 3u);
    for (const auto& row : grid) ASSERT_EQ(row.size(), 10u);
    EXPECT_FLOAT_EQ(builder->FloorHeight, 11);
    EXPECT_FLOAT_EQ(builder->EndLinePosX(), 95);
    // Nine cells of width 10; the end line stands half a cell further on, at 95.
    EXPECT_FLOAT_EQ(ctx.XBuildLimit, 90);
    EXPECT_TRUE(grid[1][0]->StartingChunk);
    // Names are taken from the builder's own lists, so the table below holds whatever the shipped
    // templates are called.
    const std::string S = TemplateName(builder->Chunks.front().Get());
    const std::string L = TemplateName(builder->LethalChunks.front().Get());
    const std::string E = TemplateName(builder->EmptyChunkPrefab.Get());
    // The first row is the lowest floor, since a floor's height grows with its index.
    const std::vector<std::vector<std::string>> expected{
        {L, L, L, L, L, L, L, L, L}, {S, S, L, S, S, S, L, L, L}, {S, S, S, S, S, E, E, S, S}};
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(TemplateName(grid[f][i + 1].Get()), expected[f][i]) << f << "," << i;
            EXPECT_FLOAT_EQ(grid[f][i + 1]->XEntryPos, 10.0f * static_cast<float>(i)) << "offset starts at 0";
            // Unlike a generated level, which spreads its cells over the columns by position, the
            // whole tutorial goes under column 0.
            EXPECT_EQ(grid[f][i + 1]->transform()->parent(), columns[0]->transform());
        }
    EXPECT_EQ(grid[0][0]->transform()->parent(), columns[0]->transform()) << "leading cells too";
    EXPECT_TRUE(grid[0][0]->IsEmpty);
    // Grid index 6 is entry 5 in the table, the first of the two empty cells on the top floor.
    EXPECT_TRUE(grid[2][6]->IsEmpty);
}

// With length 5 the valid cells are 0..6 and the valid floors 0..1. The last valid cell and the
// first invalid one, 7, are both tried, and a grid without rows must be handled as well.
TEST_F(WorldBuilderTest, SafeGetChunkFindsNothingOutsideTheGrid) {
    Nivra::LevelGenContext ctx = Context(3, 0, false, 5);
    Nivra::LevelGrid grid = Generate(ctx, 5, 2);
    EXPECT_TRUE(Nivra::WorldBuilder::SafeGetChunk(grid, 0, 0));
    EXPECT_TRUE(Nivra::WorldBuilder::SafeGetChunk(grid, 1, 6));
    for (auto [f, i] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {2, 0}, {0, 7}, {1, 100}, {-5, -5}})
        EXPECT_FALSE(Nivra::WorldBuilder::SafeGetChunk(grid, f, i)) << f << "," << i;
    EXPECT_FALSE(Nivra::WorldBuilder::SafeGetChunk({}, 0, 0));
}

TEST_F(WorldBuilderTest, CleanWorldRemovesTheLevelButNotTheTemplates) {
    Nivra::LevelGenContext ctx = Context(3, 0, false, 5);
    Nivra::LevelGrid grid = Generate(ctx, 5, 2);
    // Generating creates the ending too, so it has to exist here for the check after cleaning to
    // prove anything.
    ASSERT_TRUE(builder->Ending);
    builder->CleanWorld();
    // Destroyed objects stay until the scene flushes them, so child counts and handles are only
    // meaningful after this call.
    engine::Scene::Active().FlushDestroys();
    EXPECT_EQ(builder->transform()->childCount(), 0);
    // The grid is the caller's own copy of handles. It keeps its size after cleaning, but its
    // handles no longer lead to a cell.
    EXPECT_FALSE(grid[0][1]);
    EXPECT_FALSE(builder->Ending);
    EXPECT_TRUE(builder->StartChunkPrefab) << "templates live outside the builder";
    // Generating again shows that cleaning left the builder and its templates usable.
    Nivra::LevelGrid next = Generate(ctx, 5, 2);
    EXPECT_EQ(next.size(), 2u);
}

TEST_F(WorldBuilderTest, ExtraEndChunkAndEndColours) {
    Nivra::LevelGenContext ctx = Context(3, 0, false, 5);
    Nivra::LevelGrid grid = Generate(ctx, 5, 2);
    Nivra::Chunk* last = grid[0].back().Get();
    // The extra cell is placed from the one passed in: same floor, and a left edge 10 further on.
    Nivra::Chunk* extra = builder->CreateExtraEndChunk(last);
    ASSERT_TRUE(extra);
    EXPECT_FLOAT_EQ(extra->XEntryPos, last->XEntryPos + 10);
    EXPECT_EQ(extra->FloorNumber, 0);
    EXPECT_EQ(Nivra::WorldBuilder::GetChunkSpacingFromFloorIndex(3), 7);
    EXPECT_EQ(builder->ChoseColorForEndBlock(4), engine::Color::white()) << "no colours: white, no division";
    builder->EndLineColors = {engine::Color::red(), engine::Color::green()};
    // The colour index wraps around the list: 3 modulo 2 is 1, the second colour.
    EXPECT_EQ(builder->ChoseColorForEndBlock(3), engine::Color::green());
}

// Patch scripts reach the end line as a property and the operations the game
// never calls by their names.
TEST_F(WorldBuilderTest, ScriptsReachTheEndLineAndTheUnusedOperations) {
    // The script below names game types, so they have to be registered before it runs.
    Nivra::RegisterGameTypes();
    Nivra::LevelGenContext ctx = Context(3, 0, false, 5);
    Generate(ctx, 5, 2);
    // The second colour has a green part of 0.25, a value the script can copy into a number field.
    // Index 3 picks it, as 3 modulo 2 is 1.
    builder->EndLineColors = {engine::Color::red(), engine::Color(0, 0.25f, 0, 1)};
    // Turns any exception into its description and success into an empty string, so a failing
    // script shows its reason in the assertion.
    auto run = [](const std::string& text) {
        try {
            WexScript::Script(text).Run();
            return std::string();
        } catch (...) {
            return WexScript::DescribeFailure(std::current_exception());
        }
    };
    // Each result is stored in a numeric field of the builder, which is how the C++ side reads
    // what the script got. The field names have no bearing on the values put in them.
    ASSERT_EQ(run("WorldBuilder b = WorldBuilder.Instance;"
                  "b.FloorHeight = b.EndLinePosX;"
                  "b.NBFloors = b.GetChunkSpacingFromFloorIndex(3);"
                  "b.MinCollectibleProba = b.ChoseColorForEndBlock(3).g;"
                  "b.MaxCollectibleProba = b.CreateExtraEndChunk(b.StartChunk).XEntryPos;"
                  "b.CollectibleDensity = WorldUtils.GetLevelProgressionRatio(null) + b.GetCharacterLevelProgressionRatio(null);"),
              "");
    EXPECT_FLOAT_EQ(builder->FloorHeight, 70) << "5 + 10 x 6 + 5";
    EXPECT_EQ(builder->NBFloors, 7);
    EXPECT_FLOAT_EQ(builder->MinCollectibleProba, 0.25f);
    EXPECT_FLOAT_EQ(builder->MaxCollectibleProba, 5) << "the start cell's left edge + 10";
    EXPECT_FLOAT_EQ(builder->CollectibleDensity, 0) << "no character: no progress";
}

// --- content that is missing or malformed ---------------------------------

class LevelContentTest : public ::testing::Test {
protected:
    // The root is inactive, so templates loaded under it are inactive in the hierarchy as well.
    void SetUp() override {
        ResetWorld();
        root = engine::GameObject::Create("Templates");
        root->SetActive(false);
    }
    // Clears the world again, so the templates and the root don't reach the next test.
    void TearDown() override { ResetWorld(); }
    // Both prefab entries are fixed to the names A and E, so the templates passed in have to
    // define these two, or loading fails for a reason the case didn't intend.
    static std::string Cells(const std::string& templates, const std::string& lists) {
        return R"({"Templates": {)" + templates + R"(}, "Lists": {)" + lists +
               R"(}, "Prefabs": {"StartChunkPrefab": "A", "EmptyChunkPrefab": "E"}})";
    }
    // The smallest pair that loads: A has one solid part with both kinds of collider, and E has no
    // parts at all.
    static constexpr const char* kGoodTemplates =
        R"("A": {"Kind": "Chunk", "Parts": [{"Size": [10, 1, 5], "Collider2D": "Solid", "Collider3D": true}]},
           "E": {"Kind": "Chunk"})";
    static constexpr const char* kGoodLists =
        R"("Chunks": ["A"], "ChunksFloor0": ["A"], "LethalChunks": ["A"], "LethalChunksFloor0": ["A"])";
    // A valid objects text shared by the cases, so that any error comes from the cells text.
    static constexpr const char* kObjects =
        R"({"Templates": {"C": {"Kind": "Collectible", "Parts": [{"Collider2D": "Trigger"}]},
                          "P": {"Kind": "Pattern", "Collectible": "C", "Points": [[0, 0, 0]]},
                          "End": {"Kind": "Object"}},
            "Prefabs": {"CollectiblePrefab": "C", "BonusCollectiblePrefab": "C", "EndingPrefab": "End"},
            "Patterns": {"BigAerialPatterns": ["P"], "MediumAerialPatterns": ["P"], "FloorPatterns": ["P"]}})";
    engine::GameObject* root = nullptr;
};

TEST_F(LevelContentTest, ShippedContentLoads) {
    // Points the application at the shipped content and keeps its data in the temporary directory.
    engine::Application::ConfigureForTests(std::filesystem::temp_directory_path().string(), SORVELO_CONTENT_DIR);
    Nivra::LevelTemplates t;
    // Capturing starts before loading, so the count of errors covers the whole load.
    engine::LogCapture log;
    ASSERT_TRUE(Nivra::LevelContent::Load(root->transform(), t));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_GE(t.Chunks.size(), 2u);
    EXPECT_TRUE(t.IceRampChunkPrefab && t.IceRampChunkPrefab->GetComponent<Nivra::IceRampChunk>());
    auto tuning = Nivra::LevelTuning::Load();
    ASSERT_TRUE(tuning);
    EXPECT_FALSE(tuning->ValueTesting) << "the shipped game has its difficulty curve";
    EXPECT_TRUE(tuning->HardcoreMode) << "and its special cells";
    EXPECT_GE(tuning->MiniWorldSize, 1);
}

TEST_F(LevelContentTest, ShippedCellsCollideOnFloorInsideTheDepthBand) {
    engine::Application::ConfigureForTests(std::filesystem::temp_directory_path().string(), SORVELO_CONTENT_DIR);
    Nivra::LevelTemplates t;
    ASSERT_TRUE(Nivra::LevelContent::Load(root->transform(), t));
    const int floor = engine::LayerMask::NameToLayer("Floor");
    // An unknown layer name gives a negative number, which would make the comparisons below
    // pointless.
    ASSERT_GE(floor, 0);
    for (const auto& list : {t.Chunks, t.ChunksFloor0, t.LethalChunks, t.LethalChunksFloor0}) {
        for (const auto& h : list) {
            // `true` includes inactive objects. It is needed because the templates sit under an
            // inactive root and would otherwise yield no colliders.
            const auto solids = h->GetComponentsInChildren<engine::BoxCollider2D>(true);
            const auto boxes = h->GetComponentsInChildren<engine::BoxCollider>(true);
            bool any2d = false, any3d = false;
            for (auto* c : solids)
                if (!c->isTrigger()) {
                    any2d = true;
                    EXPECT_EQ(c->gameObject()->layer(), floor);
                    const float z = c->transform()->position().z;
                    EXPECT_GE(z, -2.5f);
                    EXPECT_LE(z, 2.5f);
                }
            for (auto* b : boxes) {
                any3d = true;
                EXPECT_EQ(b->gameObject()->layer(), floor);
            }
            // Checked once per cell, so a template that has just one of the two kinds of collider
            // is reported by its name.
            EXPECT_TRUE(any2d && any3d) << h->gameObject()->name();
        }
    }
}

// Each case breaks one thing and expects the message to give the file, the path to the field with
// its array index, and the complaint.
TEST_F(LevelContentTest, ErrorsNameTheFileAndTheField) {
    const struct { std::string cells; const char* fragment; } cases[] = {
        {"{not json", "Cells.json: not valid JSON"},
        {Cells(R"("A": {"Kind": "Chunk", "Parts": [{"Size": [10, 1]}]}, "E": {"Kind": "Chunk"})", kGoodLists),
         "Cells.json: Templates.A.Parts[0].Size: expected an array of 3 numbers"},
        {Cells(R"("A": {"Kind": "Rock"}, "E": {"Kind": "Chunk"})", kGoodLists), "Cells.json: Templates.A.Kind: unknown kind"},
        {Cells(R"("A": {"Parts": []}, "E": {"Kind": "Chunk"})", kGoodLists), "Cells.json: Templates.A: missing field \"Kind\""},
        {Cells(kGoodTemplates, R"("Chunks": ["A"], "ChunksFloor0": ["Nope"], "LethalChunks": [], "LethalChunksFloor0": [])"),
         "Cells.json: Lists.ChunksFloor0[0]: no template named \"Nope\""},
        {Cells(R"("A": {"Kind": "Chunk", "HaveFloor": "yes"}, "E": {"Kind": "Chunk"})", kGoodLists),
         "Cells.json: Templates.A.HaveFloor: expected true or false"},
        {Cells(R"("A": {"Kind": "Chunk", "Parts": [{"Collider2D": "Soft"}]}, "E": {"Kind": "Chunk"})", kGoodLists),
         "Cells.json: Templates.A.Parts[0].Collider2D: expected Solid or Trigger"},
    };
    for (const auto& c : cases) {
        // The capture and the templates are new for each case, so a message from one case can't
        // satisfy the next.
        engine::LogCapture log;
        Nivra::LevelTemplates t;
        EXPECT_FALSE(Nivra::LevelContent::LoadTexts(c.cells, kObjects, root->transform(), t)) << c.fragment;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.fragment)) << c.fragment;
    }
    engine::LogCapture log;
    Nivra::LevelTemplates t;
    // The unbroken text loads through the same call, which shows that the failures above come from
    // the changes made in the cases.
    EXPECT_TRUE(Nivra::LevelContent::LoadTexts(Cells(kGoodTemplates, kGoodLists), kObjects, root->transform(), t));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelContentTest, MissingFilesAndBadTuningAreReported) {
    // The directory doesn't exist, so both loaders have to fail with a message that names their
    // file.
    engine::Application::ConfigureForTests(std::filesystem::temp_directory_path().string(), "/nonexistent-content");
    engine::LogCapture log;
    Nivra::LevelTemplates t;
    EXPECT_FALSE(Nivra::LevelContent::Load(root->transform(), t));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cells.json"));
    EXPECT_FALSE(Nivra::LevelTuning::Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelTuning.json"));
    // The second argument is only the name that messages start with; the text is parsed directly,
    // without a file. One capture serves all these calls, since each expects a different message.
    EXPECT_FALSE(Nivra::LevelTuning::Parse(R"({"WorldBuilder": {"NBFloors": 0}, "GameController": {}})", "T.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "T.json: WorldBuilder.NBFloors: must be at least 1"));
    // Zero is refused here with ValueTesting off.
    EXPECT_FALSE(Nivra::LevelTuning::Parse(
        R"({"WorldBuilder": {}, "GameController": {"ValueTesting": false, "MaxDifficultyLevel": 0}})", "T.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameController.MaxDifficultyLevel"));
    // 2.5 is a valid JSON number, so it is the field's whole-number rule that refuses it, not the
    // JSON parser.
    EXPECT_FALSE(Nivra::LevelTuning::Parse(R"({"WorldBuilder": {"MaxComboSpikes": 2.5}, "GameController": {}})", "T.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "T.json: WorldBuilder.MaxComboSpikes: expected a whole number"));
}

// A list that is needed but empty makes the generation return no rows and name the list in the
// log.
TEST_F(WorldBuilderTest, EmptyTemplateListsRefuseTheGeneration) {
    engine::LogCapture log;
    builder->ChunksFloor0.clear();
    Nivra::LevelGenContext ctx = Context(3, 0, false, 5);
    Nivra::LevelGrid grid = builder->GenerateLevel(5, ctx);
    EXPECT_TRUE(grid.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChunksFloor0"));
    // Lethal lists only matter when lethal cells can be drawn.
    builder->SetTemplates([&] {
        Nivra::LevelTemplates t;
        t.Chunks = builder->Chunks;
        t.ChunksFloor0 = builder->Chunks;
        t.StartChunkPrefab = builder->StartChunkPrefab;
        t.EmptyChunkPrefab = builder->EmptyChunkPrefab;
        t.EndingPrefab = builder->EndingPrefab;
        t.CollectiblePrefab = builder->CollectiblePrefab;
        return t;
    }());
    // Drops the earlier error, so the last check concerns only the generations that follow.
    log.Clear();
    EXPECT_FALSE(builder->GenerateLevel(5, ctx).empty()) << "no lethal list needed at difficulty 0";
    // At a ratio above 0 lethal cells can be drawn, so the empty lethal lists now matter and the
    // same call is refused.
    ctx.DifficultyRatio = 0.3f;
    EXPECT_TRUE(builder->GenerateLevel(5, ctx).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LethalChunksFloor0"));
}

// Bad values are replaced and logged as warnings, and a level is still built.
TEST_F(WorldBuilderTest, NegativeLengthAndStartFloorOutsideTheGridAreHandled) {
    engine::LogCapture log;
    Nivra::LevelGenContext ctx = Context(3, 0, false, 1);
    // Set by hand, because the test calls the builder directly and so has to choose the number of
    // floors itself.
    builder->NBFloors = 2;
    Nivra::LevelGrid grid = builder->GenerateLevel(-4, ctx);
    ASSERT_EQ(grid.size(), 2u);
    // A length of -4 counts as 0, leaving only the two cells a row has beyond its length.
    EXPECT_EQ(grid[0].size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "negative level length"));
    builder->CleanWorld();
    ctx.PlayerStartingFloor = 5;
    grid = builder->GenerateLevel(3, ctx);
    ASSERT_EQ(grid.size(), 2u);
    // Floor 5 doesn't exist in a grid of two, so the start moves to the top floor, index 1.
    EXPECT_TRUE(grid[1][0]->StartingChunk);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerStartingFloor"));
}

}  // namespace
}  // namespace levelgentest

namespace levelgentest {
namespace {

// The limit must win over the difficulty: even at a ratio of 0.95 on four floors, a limit of 0
// leaves no lethal cell.
TEST_F(WorldBuilderTest, NoComboRoomMeansNoLethalCell) {
    builder->MaxComboSpikes = 0;
    for (int level : {30, 90}) {
        Nivra::LevelGenContext ctx = Context(level, 0.95f, true, 30);
        Nivra::LevelGrid grid = Generate(ctx, 30, 4);
        for (const auto& row : grid)
            for (const auto& cell : row) EXPECT_FALSE(IsLethal(cell.Get())) << "level " << level;
    }
}

// Generation involves chance, so the sightings are added up over 31 levels, using the length,
// floors and ratio that the shipped tuning gives for each. Cells are counted by template name, and
// placed objects by name with a prefix for where they hang.
TEST_F(WorldBuilderTest, ShippedTuningOffersEverySpecialFamilyOnceItsLevelIsReached) {
    std::map<std::string, int> seen;
    for (int level = 40; level <= 70; ++level) {
        const Difficulty d = DifficultyFor(builder->Tuning(), level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, true, d.chunks);
        Nivra::LevelGrid grid = Generate(ctx, d.chunks, d.floors);
        for (const auto& row : grid)
            for (const auto& cell : row) ++seen[TemplateName(cell.Get())];
        for (engine::Transform* t : cleanRoot->children()) ++seen["root:" + t->gameObject()->name()];
        // Obstacles that aren't cells are filed under the columns, so they are looked for there
        // and not in the grid.
        for (const auto& column : columns)
            for (engine::Transform* t : column->transform()->children()) ++seen["col:" + t->gameObject()->name()];
    }
    for (const char* name : {"UpDownFloor", "IceFloor", "IceRamp", "PassThrough", "FrontSpike", "InversionSpike",
                             "SpikesUp", "SpikesDown", "GroundSpikes", "GroundSpikesTall"})
        EXPECT_GT(seen[name], 0) << name;
    // These carry the (Clone) suffix of an instantiated object, since they are counted by object
    // name and not by template name.
    for (const char* name : {"MovingSpikeBall(Clone)", "SpikeBall(Clone)", "BalancingBoulder(Clone)", "BalancingSpikes(Clone)"})
        EXPECT_GT(seen[std::string("col:") + name], 0) << name;
}

TEST_F(WorldBuilderTest, PassThroughRunsAreLinkedBothWays) {
    int links = 0;
    // Stops after the first level with a linked pair, as one such level is enough to check the
    // rule.
    for (int level = 40; level <= 70 && links == 0; ++level) {
        const Difficulty d = DifficultyFor(builder->Tuning(), level);
        Nivra::LevelGenContext ctx = Context(level, d.ratio, true, d.chunks);
        Nivra::LevelGrid grid = Generate(ctx, d.chunks, d.floors);
        for (const auto& row : grid)
            for (size_t i = 1; i + 1 < row.size(); ++i) {
                // The cast gives null for other kinds of cell, so a pair is only compared when
                // both neighbours are pass-through cells. A run of three counts as two links.
                auto* a = dynamic_cast<Nivra::PassThroughChunk*>(row[i].Get());
                auto* b = dynamic_cast<Nivra::PassThroughChunk*>(row[i + 1].Get());
                if (a && b) {
                    ++links;
                    EXPECT_EQ(a->Next.Get(), b);
                    EXPECT_EQ(b->Prev.Get(), a);
                } else if (a) {
                    // The last cell of a run must not point on to a cell of another kind.
                    EXPECT_FALSE(a->Next);
                }
            }
    }
    // Without this, levels with no such run would let the test pass with nothing compared.
    EXPECT_GT(links, 0) << "pass-through runs continue half of the time";
}

}  // namespace
}  // namespace levelgentest
