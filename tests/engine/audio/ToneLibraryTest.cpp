/*
 * Checks the way from a sound's name to its samples: finding the recipe, synthesising it, and the
 * cached clips that make their samples late. Calling Synthesize directly serves as the reference
 * that a cached clip must match. The cache is shared by the process, so a test that needs an
 * unmade clip clears it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/ToneLibrary.h"

using namespace engine;

TEST(ToneLibraryTest, NamedTonesHaveTheLengthOfTheirNotes) {
    struct Case {
        const char* name;
        float seconds;
    };
    const Case cases[] = {{"Click", 0.04f}, {"ChestUnlock", 0.32f}, {"Jump", 0.12f}, {"FinishMusic", 1.6f},
                          {"Walk", 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = ToneLibrary::Clip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->frequency(), AudioClip::kDefaultFrequency);
        // The tolerance is four sample periods, which leaves room for notes being cut to whole
        // samples. The recipe's own Seconds has no such rounding and is compared as a plain float.
        EXPECT_NEAR(clip->length(), c.seconds, 1.0f / AudioClip::kDefaultFrequency * 4);
        EXPECT_FLOAT_EQ(ToneLibrary::Recipe(c.name).Seconds(), c.seconds);
    }
}

TEST(ToneLibraryTest, EveryGameSoundHasARecipeAndUnknownNamesBeep) {
    const char* names[] = {"Boost", "BreakStack", "ChestUnlock", "Click", "Coins", "Collect", "Crash", "DieMan1",
                           "DieMan2", "DieWoman1", "DieWoman2", "EndCrossed", "Fall", "FinishMusic", "FluteLoop",
                           "NivraGPE", "FuryMusic", "GetKey", "IceBreak", "Jump", "MenuSelect", "NoMoreCubes",
                           "PopupShow", "Purchase", "RestartTimer", "Rise", "SkinUnlocked", "Toggle", "Tuto", "Wave",
                           "WorldUnlocked", "BadQTE", "MedQTE", "HighQTE", "SuccessQTE"};
    // A sound without a recipe still gets a clip, the default beep, so asking for the clip would
    // not reveal the gap.
    for (const char* n : names) EXPECT_TRUE(ToneLibrary::HasRecipe(n)) << n;

    EXPECT_FALSE(ToneLibrary::HasRecipe("NotASound"));
    auto beep = ToneLibrary::Clip("NotASound");
    EXPECT_EQ(beep->name(), "NotASound");  // the name stays, the sound is the default
    EXPECT_NEAR(beep->length(), ToneLibrary::DefaultRecipe().Seconds(), 1e-3f);
    // Compares pointers: the second request must return the same clip object, not an equal one.
    EXPECT_EQ(ToneLibrary::Clip("NotASound"), beep);  // cached
}

TEST(ToneLibraryTest, SynthesisIsAudibleBoundedAndTheSameEveryTime) {
    for (const std::string& name : ToneLibrary::Names()) {
        SCOPED_TRACE(name);
        // Both calls go past the cache, so equal data means that synthesis repeats itself, not
        // that one clip was handed out twice.
        auto a = ToneLibrary::Synthesize(name, ToneLibrary::Recipe(name));
        auto b = ToneLibrary::Synthesize(name, ToneLibrary::Recipe(name));
        // Must stop the test here, since front() and back() below are undefined on an empty
        // vector.
        ASSERT_GT(a->samples(), 0);
        EXPECT_EQ(a->data(), b->data());  // noise too: seeded by the name
        float peak = 0;
        for (float s : a->data()) {
            ASSERT_FALSE(std::isnan(s));
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.02f) << "silent";
        // Soft ends: no click when it starts or stops.
        EXPECT_LT(std::fabs(a->data().front()), 0.2f);
        EXPECT_LT(std::fabs(a->data().back()), 0.2f);
    }
}

TEST(ToneLibraryTest, EmptyOrOddRecipesGiveValidClips) {
    ToneRecipe empty;
    auto none = ToneLibrary::Synthesize("Empty", empty);
    EXPECT_EQ(none->samples(), 0);
    EXPECT_FLOAT_EQ(none->length(), 0.0f);
    ToneRecipe odd;
    // The negative duration adds nothing, so the length is 0.1 + 0 + 0.05 = 0.15 s. The two notes
    // that do last have no positive frequency and come out as silence.
    odd.notes = {{-5, -5, 0.1f}, {440, 440, -1.0f}, {0, 0, 0.05f}};
    auto clip = ToneLibrary::Synthesize("Odd", odd, 0);  // rate 0: the default
    EXPECT_EQ(clip->frequency(), AudioClip::kDefaultFrequency);
    EXPECT_NEAR(clip->length(), 0.15f, 1e-3f);
    for (float s : clip->data()) EXPECT_FLOAT_EQ(s, 0.0f);  // rests only
}

TEST(ToneLibraryTest, ClipsSynthesiseOnFirstUseFromAnyThreadAndMatchTheRecipe) {
    // An earlier test may have left this clip in the cache with its samples made, and isMade would
    // then be true from the start.
    ToneLibrary::ClearCache();
    auto clip = ToneLibrary::Clip("ChestUnlock");
    EXPECT_FALSE(clip->isMade()) << "making a clip costs nothing yet";
    // Asking for the count must not make the samples. It is kept to be compared with the real size
    // once they exist.
    const int count = clip->samples();
    EXPECT_NEAR(clip->length(), 0.32f, 1e-3f) << "the length is known before the samples";
    auto direct = ToneLibrary::Synthesize("ChestUnlock", ToneLibrary::Recipe("ChestUnlock"));
    // Several readers at once: one makes the samples, all see the same ones.
    std::vector<const std::vector<float>*> seen(4, nullptr);
    std::vector<std::thread> readers;
    // Each thread writes to its own slot, and the vector is sized beforehand, so the slots need no
    // lock. They hold the address of the sample vector, so equal entries mean one shared buffer
    // and not just equal values.
    for (size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&, i] { seen[i] = &clip->data(); });
    // The slots may be read only after every reader has been joined.
    for (std::thread& t : readers) t.join();
    for (const auto* s : seen) EXPECT_EQ(s, seen[0]);
    EXPECT_TRUE(clip->isMade());
    ASSERT_EQ(static_cast<int>(clip->data().size()), count);
    EXPECT_EQ(clip->data(), direct->data()) << "the same samples as synthesising at once";
}

TEST(ToneLibraryTest, ADeferredClipWithTheWrongCountKeepsItsLength) {
    // The maker returns 40 samples where 100 were announced. The announced count wins, since
    // callers may already have used the length: samples 0 to 39 are 0.5 and 40 to 99 are 0.
    auto clip = AudioClip::CreateDeferred("Odd", 100, AudioClip::kDefaultFrequency,
                                          [] { return std::vector<float>(40, 0.5f); });
    ASSERT_EQ(clip->data().size(), 100u);
    EXPECT_FLOAT_EQ(clip->data()[39], 0.5f);
    EXPECT_FLOAT_EQ(clip->data()[40], 0.0f) << "padded with silence";
    EXPECT_EQ(clip->samples(), 100);
}
