/*
 * Tests video playback, interface particles and the split fill of a raw image, with time passed in
 * by hand so that results do not depend on the clock. The player is driven through Step and its
 * callbacks are written to one list, which checks their order as well as their number. Clip names
 * are gathered from the level content and each clip is compared between two of its frames. The
 * particle test guards the separation between an effect's own seed and the global random
 * generator.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ArtKit.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIPainter.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/VideoClip.h"
#include "engine/ui/VideoPlayer.h"

namespace uitest {
namespace {

class VideoAndEffectsTest : public UITest {};

TEST_F(VideoAndEffectsTest, APlayerPreparesThenStartsThenReachesItsLoopPointInOrder) {
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* go = CreateUIObject("Video", canvas->transform());
    auto* player = go->AddComponent<VideoPlayer>();
    std::vector<std::string> events;
    player->prepareCompleted.Add([&] { events.push_back("prepared"); });
    player->started.Add([&] { events.push_back("started"); });
    player->loopPointReached.Add([&] { events.push_back("loop"); });
    player->errorReceived.Add([&](const std::string&) { events.push_back("error"); });

    player->SetClip("SpikeBall");
    EXPECT_EQ(player->targetTexture()->GetPixel(1, 1).r, 1) << "white before anything shows";
    player->Prepare();
    EXPECT_FALSE(player->isPrepared()) << "preparing takes frames";
    int steps = 0;
    // The limit of 100 steps turns a clip that does not finish preparing into a failed assertion
    // instead of an endless loop.
    while (!player->isPrepared() && steps < 100) {
        player->Step(1.0f / 60.0f);
        ++steps;
    }
    ASSERT_TRUE(player->isPrepared());
    EXPECT_GT(steps, 1);
    EXPECT_EQ(player->frame(), 0);
    // The texture now has the clip's size, although Play has not been called and no "started"
    // event has been raised.
    EXPECT_EQ(player->targetTexture()->width(), player->clip()->width()) << "frame 0 shows after preparing";
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});

    player->Play();
    EXPECT_TRUE(player->isPlaying());
    const double length = player->length();
    ASSERT_GT(length, 0);
    long lastFrame = 0;
    // Stopping at nine tenths of the length keeps this loop short of the restart, where the frame
    // number falls back and the comparison would fail.
    for (double t = 0; t < length * 0.9; t += 1.0 / 60) {
        player->Step(1.0f / 60.0f);
        EXPECT_GE(player->frame(), lastFrame) << "frames move forward";
        lastFrame = player->frame();
    }
    EXPECT_GT(lastFrame, 0);
    // Another fifth takes playback to about 1.1 lengths, which crosses the loop point once: a clip
    // of 2 seconds would go from 1.8 to about 2.2 and read about 0.2. One "loop" event is
    // therefore expected.
    for (double t = 0; t < length * 0.2; t += 1.0 / 60) player->Step(1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "loop"}));
    EXPECT_TRUE(player->isPlaying()) << "looping goes on";
    EXPECT_LT(player->time(), length);

    player->Pause();
    const double paused = player->time();
    // Half a second is many frames long, so a pause that let time through would show; the time
    // must stay exactly equal.
    player->Step(0.5f);
    EXPECT_EQ(player->time(), paused);
    player->Stop();
    EXPECT_EQ(player->frame(), 0);
    player->isLooping = false;
    player->Play();
    // 120 steps of a thirtieth are 4 seconds, and the clip has to reach its end within them.
    for (int i = 0; i < 120; ++i) player->Step(1.0f / 30.0f);
    EXPECT_FALSE(player->isPlaying()) << "without a loop it stops on the last frame";
    EXPECT_EQ(player->frame(), player->frameCount() - 1);
    // The loop point is also reported when playback ends there without looping.
    EXPECT_EQ(events.back(), "loop");
}

TEST_F(VideoAndEffectsTest, AMissingClipRaisesAnErrorAndNothingElse) {
    auto* player = CreateUIObject("Video", nullptr)->AddComponent<VideoPlayer>();
    std::vector<std::string> events;
    player->prepareCompleted.Add([&] { events.push_back("prepared"); });
    player->started.Add([&] { events.push_back("started"); });
    player->loopPointReached.Add([&] { events.push_back("loop"); });
    player->errorReceived.Add([&](const std::string& m) { events.push_back("error: " + m); });
    player->SetClip("NoSuchClip");
    // Play is called with no Prepare before it. The 200 steps after it show that the error is
    // raised once and not repeated on later steps.
    player->Play();
    for (int i = 0; i < 200; ++i) player->Step(1.0f / 30.0f);
    // This has to be an assertion, because the next lines read the first element.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("error"), std::string::npos);
    EXPECT_NE(events[0].find("NoSuchClip"), std::string::npos);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->targetTexture()->GetPixel(0, 0).g, 1) << "stays white";
}

TEST_F(VideoAndEffectsTest, EveryClipTheGameNamesExistsAndMovesFromFrameToFrame) {
    // The obstacles name their first-appearance clips in the level content.
    std::optional<std::string> text = FileUtil::ReadAll(std::string(SORVELO_CONTENT_DIR) + "/level/Cells.json");
    ASSERT_TRUE(text);
    std::set<std::string> named;
    // A named std::function is needed because the walk calls itself; its captures by reference let
    // the nested calls fill the one set.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            // Empty names are skipped, and the set merges clips named by several obstacles, so
            // each is tested once.
            if (auto it = j.find("TutoVideo"); it != j.end() && it->is_string() && !it->get<std::string>().empty())
                named.insert(it->get<std::string>());
            // Going on into the values of an object finds the key at whatever depth it is nested.
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    walk(nlohmann::json::parse(*text));
    ASSERT_FALSE(named.empty());
    for (const char* n : {"DrawRamp", "DrawLongRamp", "JumpGap"}) named.insert(n);
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(VideoClipLibrary::Has(name));
        auto clip = VideoClipLibrary::Get(name);
        ASSERT_TRUE(clip);
        const int mid = clip->frameCount() / 2;
        // Frames are made on request, so both must be made before Frame() is asked for them.
        ASSERT_TRUE(clip->MakeFrame(0));
        ASSERT_TRUE(clip->MakeFrame(mid));
        int differ = 0;
        auto a = clip->Frame(0), b = clip->Frame(mid);
        // Every third pixel both ways is sampled, about one in nine. Both frames come from the
        // same clip, so the size of the first serves for both.
        for (int y = 0; y < a->height(); y += 3)
            for (int x = 0; x < a->width(); x += 3) {
                Color p = a->GetPixel(x, y), q = b->GetPixel(x, y);
                // The sum is taken before the comparison, so each sample adds 0 or 1: it counts as
                // changed when its three channels together differ by more than 0.1.
                differ += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.1f;
            }
        EXPECT_GT(differ, 10) << "something moves";
    }
}

TEST_F(VideoAndEffectsTest, ParticlesDrawFromTheirOwnSeedAndLeaveTheGlobalGeneratorAlone) {
    // The global generator is put in a known state and saved, so a single draw taken from it by a
    // particle would show in the comparison below.
    Random::InitState(42);
    const Random::State before = Random::GetState();
    // Ten steps come to a sixth of a second. The later count of 30 also shows that no particle has
    // died by then.
    auto run = [](uint32_t seed) {
        auto* fx = CreateUIObject("Fx", nullptr)->AddComponent<UIParticles>();
        fx->SetSeed(seed);
        fx->Emit(30);
        for (int i = 0; i < 10; ++i) fx->Simulate(1.0f / 60.0f);
        std::vector<float> xs;
        for (const auto& p : fx->particles()) xs.push_back(p.position.x);
        return xs;
    };
    const auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a.size(), 30u);
    // Exact float comparison works here because the same seed leads through the same arithmetic.
    EXPECT_EQ(a, b) << "one seed, one play";
    EXPECT_NE(a, c);
    const Random::State after = Random::GetState();
    EXPECT_TRUE(before == after) << "the level generator draws are untouched";

    auto* fx = CreateUIObject("Burst", nullptr)->AddComponent<UIParticles>();
    // Equal limits take the randomness out of the lifetime, so a step of 0.6 outlasts every
    // particle.
    fx->lifetimeMin = fx->lifetimeMax = 0.5f;
    fx->maxParticles = 10;
    fx->Emit(25);
    EXPECT_EQ(fx->aliveCount(), 10) << "capped";
    fx->Simulate(0.6f);
    EXPECT_EQ(fx->aliveCount(), 0) << "they die after their lifetime";
    fx->emissionRate = 100;
    // A rate of 100 a second over 0.1 seconds gives 10 new particles, which is also the cap set
    // above.
    fx->Simulate(0.1f);
    EXPECT_EQ(fx->aliveCount(), 10);
}

TEST_F(VideoAndEffectsTest, ARawImageShowsItsTextureAndTheFillValueSplitsIt) {
    Canvas* canvas = MakeCanvas(0, false);
    GameObject* go = CreateUIObject("Gift", canvas->transform());
    auto* raw = go->AddComponent<RawImage>();
    raw->texture = ArtKit::Get("gift").sprite->texture();
    // Each drawing gets a fresh painter, so its count covers that one pass. The painter has no
    // target, as just the number of draw calls matters.
    UIPainter whole(nullptr);
    canvas->Draw(whole);
    EXPECT_EQ(whole.drawCalls(), 1u);
    raw->SetFloat("_Fill", 0.4f);
    EXPECT_FLOAT_EQ(raw->GetFloat("_Fill"), 0.4f);
    UIPainter split(nullptr);
    canvas->Draw(split);
    EXPECT_EQ(split.drawCalls(), 2u) << "the filled part and the rest";
    // A full fill must go back to a single call, with no empty second part drawn.
    raw->SetFloat("_Fill", 1);
    UIPainter full(nullptr);
    canvas->Draw(full);
    EXPECT_EQ(full.drawCalls(), 1u);
}

}  // namespace
}  // namespace uitest
