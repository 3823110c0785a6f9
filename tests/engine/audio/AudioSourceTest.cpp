/*
 * Drives audio sources through playing, pausing, seeking, fading, copying and destruction in a
 * headless engine. The checks look at two sides: the state of the source itself and the event
 * records that AudioSystem keeps. Each frame is 0.05 s of real time, so an expected position is
 * the frame count times 0.05 times the pitch, wrapped or reset at the clip's end. The fixture
 * empties the records before each test, so sizes and sequences count from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/Log.h"

using namespace engine;
using audiotest::AudioTest;

namespace {

// Keeps just the kinds, in order, so a test can compare a whole run of events at once without
// spelling out the other fields.
std::vector<AudioEventKind> Kinds(const std::deque<AudioPlayRecord>& records) {
    std::vector<AudioEventKind> out;
    for (const auto& r : records) out.push_back(r.kind);
    return out;
}

}  // namespace

TEST_F(AudioTest, PlayIsRecordedWithClipVolumePitchAndTime) {
    AudioSource* jump = MakeSource("Jump");
    jump->SetVolume(0.5f);
    jump->SetPitch(1.25f);
    jump->Play();
    EXPECT_TRUE(jump->isPlaying());
    ASSERT_EQ(Records().size(), 1u);
    const AudioPlayRecord& r = Records().front();
    EXPECT_EQ(r.kind, AudioEventKind::Play);
    EXPECT_EQ(r.clip, "Jump");
    EXPECT_EQ(r.source, "Jump");
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    EXPECT_FLOAT_EQ(r.pitch, 1.25f);
    EXPECT_FLOAT_EQ(r.time, 0.0f);
    // The source has no mixer group, so its gain is the volume alone.
    EXPECT_FLOAT_EQ(r.gain, 0.5f);
    EXPECT_FALSE(r.loop);
    EXPECT_EQ(AudioSystem::Main().PlaysOf("Jump").size(), 1u);
    EXPECT_TRUE(AudioSystem::Main().PlaysOf("Crash").empty());
    EXPECT_FALSE(AudioSystem::Main().audible());  // headless: silent, recorded
}

TEST_F(AudioTest, TimeFollowsRealTimeTimesPitchNotTheTimeScale) {
    AudioSource* flute = MakeSource("FluteLoop");  // 1 s
    flute->SetPitch(0.5f);
    Time::SetTimeScale(0.0f);  // an ad holds game time; sounds go on
    flute->Play();
    Frames(10);  // 0.5 s real
    // Ten frames of 0.05 s at pitch 0.5 give 0.25 s. Had the position followed game time, a time
    // scale of 0 would have kept it at 0.
    EXPECT_NEAR(flute->time(), 0.25f, 1e-4f);
    EXPECT_TRUE(flute->isPlaying());
}

TEST_F(AudioTest, AClipEndsByItselfUnlessItLoops) {
    AudioSource* once = MakeSource("Jump");  // 0.12 s
    // Both sources share one clip, so the loop flag is the only setting that differs.
    AudioSource* looped = MakeSource("Loop", "Jump");
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    Frames(3);  // 0.15 s
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());
    // 0.15 s into a 0.12 s clip wraps round to 0.03 s.
    EXPECT_NEAR(looped->time(), 0.03f, 1e-3f);
    // Ending by itself is not a Stop.
    EXPECT_EQ(Kinds(Records()), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Play}));
}

TEST_F(AudioTest, StopPauseAndUnPauseKeepOrResetTheTime) {
    AudioSource* music = MakeSource("FinishMusic");  // 1.6 s
    music->Play();
    Frames(4);
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    const float paused = music->time();
    EXPECT_NEAR(paused, 0.2f, 1e-4f);
    Frames(4);
    EXPECT_FLOAT_EQ(music->time(), paused);
    music->UnPause();
    Frames(2);
    // Two frames on from the 0.2 s where it was paused; the four frames spent paused add nothing.
    EXPECT_NEAR(music->time(), 0.3f, 1e-4f);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.0f);
    music->Stop();    // twice: one record
    music->UnPause(); // not paused: nothing
    // Six calls leave four records, because the second Stop and the last UnPause change nothing
    // and so are not recorded.
    EXPECT_EQ(Kinds(Records()), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                              AudioEventKind::UnPause, AudioEventKind::Stop}));
    // A Pause record carries the position at which the clip was held.
    EXPECT_NEAR(Records()[1].time, 0.2f, 1e-4f);
}

TEST_F(AudioTest, SeekingSetsWherePlayStartsAndAReplayRestarts) {
    AudioSource* rise = MakeSource("Rise");  // 0.6 s
    // A seek on a stopped source is kept and used by the next Play. From 0.4 s, two frames lead to
    // 0.5 s, still short of the 0.6 s end.
    rise->SetTime(0.4f);
    rise->Play();
    EXPECT_NEAR(Records().back().time, 0.4f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(rise->time(), 0.5f, 1e-4f);
    rise->Play();  // a second play of a playing source starts over
    EXPECT_FLOAT_EQ(Records().back().time, 0.0f);
    // Seeks are clamped to the clip, from 0 to its length. NaN cannot be clamped to a position, so
    // it is ignored and the 0.3 s set before it stays.
    rise->SetTime(10.0f);
    EXPECT_FLOAT_EQ(rise->time(), rise->clip()->length());
    rise->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(rise->time(), 0.0f);
    rise->SetTime(0.3f);
    rise->SetTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NEAR(rise->time(), 0.3f, 1e-6f);
}

TEST_F(AudioTest, VolumeAndPitchAreClampedAndNaNIgnored) {
    struct Case {
        float in, volume, pitch;
    };
    // Volume is held to 0..1 and pitch to 0..kMaxPitch, so an input of 5 gives 1 and kMaxPitch.
    // The row of ones must stay last: the NaN checks after the loop expect both values to be 1
    // still.
    const Case cases[] = {{0.3f, 0.3f, 0.3f}, {-1.0f, 0.0f, 0.0f}, {5.0f, 1.0f, AudioSource::kMaxPitch},
                          {1.0f, 1.0f, 1.0f}};
    AudioSource* s = MakeSource("Click");
    for (const Case& c : cases) {
        s->SetVolume(c.in);
        s->SetPitch(c.in);
        EXPECT_FLOAT_EQ(s->volume(), c.volume) << c.in;
        EXPECT_FLOAT_EQ(s->pitch(), c.pitch) << c.in;
    }
    s->SetVolume(std::nanf(""));
    s->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    EXPECT_FLOAT_EQ(s->pitch(), 1.0f);
}

TEST_F(AudioTest, RefusedPlaysAreLoggedAndNotRecorded) {
    LogCapture cap;
    auto* go = GameObject::Create("Empty");
    auto* none = go->AddComponent<AudioSource>();
    none->Play();
    EXPECT_FALSE(none->isPlaying());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "without a clip"));

    AudioSource* hidden = MakeSource("Coins");
    // Deactivating the object is enough for the source to count as disabled, though the
    // component's own flag is not touched.
    hidden->gameObject()->SetActive(false);
    hidden->Play();
    EXPECT_FALSE(hidden->isPlaying());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "disabled source"));
    EXPECT_TRUE(Records().empty());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysOnEveryEnable) {
    auto* go = GameObject::Create("Ambience");
    // The object is inactive while it is set up, so adding the source and turning on play-on-awake
    // start nothing. The first enable comes with SetActive(true), when clip and loop are in place.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(ToneLibrary::Clip("Ambience"));
    s->SetLoop(true);
    s->SetPlayOnAwake(true);
    EXPECT_TRUE(Records().empty());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    Frames(3);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->SetEnabled(true);  // already enabled, object inactive: still silent
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Deactivating the object does record a Stop, unlike a clip that runs out by itself.
    EXPECT_EQ(Kinds(Records()), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop,
                                                              AudioEventKind::Play}));
}

TEST_F(AudioTest, ACopyHasTheSettingsButNotThePlayback) {
    auto mixer = AudioMixer::CreateDefault();
    AudioSource* s = MakeSource("Collect");
    s->SetVolume(0.2f);
    s->SetPitch(1.5f);
    s->SetLoop(true);
    s->SetOutputAudioMixerGroup(mixer->FindGroup("FX"));
    s->Play();
    // Moves the original off position 0, so the copy's time of 0 shows that the playback position
    // was not copied.
    Frames(1);
    AudioSource* copy = GameObject::Instantiate(s);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->clip(), s->clip());
    EXPECT_FLOAT_EQ(copy->volume(), 0.2f);
    EXPECT_FLOAT_EQ(copy->pitch(), 1.5f);
    EXPECT_TRUE(copy->loop());
    EXPECT_EQ(copy->outputAudioMixerGroup(), s->outputAudioMixerGroup());
    EXPECT_FALSE(copy->isPlaying());
    EXPECT_FLOAT_EQ(copy->time(), 0.0f);
    // Destroying the copy leaves the original playing.
    Object::Destroy(copy->gameObject());
    Frames(1);
    // The original loops, so it cannot have ended by itself in the meantime.
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, TheMixerGroupChainSetsWhatIsHeard) {
    auto mixer = AudioMixer::CreateDefault();
    AudioSource* slide = MakeSource("Slide");
    slide->SetOutputAudioMixerGroup(mixer->FindGroup("SlideFX"));
    slide->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(slide->EffectiveGain(), 0.5f);
    mixer->SetFloat("SlideFXVolume", -6.0f);
    mixer->SetFloat("SFXVolume", -6.0f);  // the parent group
    // Decibels add up along the chain: -6 and -6 make -12 dB, a gain of about 0.251, and the
    // source's volume of 0.5 halves it to about 0.126.
    EXPECT_NEAR(slide->EffectiveGain(), 0.5f * std::pow(10.0f, -12.0f / 20.0f), 1e-5f);
    mixer->SetFloat("SFXVolume", -140.0f);  // muted effects
    EXPECT_FLOAT_EQ(slide->EffectiveGain(), 0.0f);
    slide->Play();
    EXPECT_FLOAT_EQ(Records().back().gain, 0.0f);
    EXPECT_EQ(Records().back().group, "SlideFX");
    mixer->SetFloat("SFXVolume", 8.6f);
    // The group's own -6 dB is still set, so 8.6 - 6 = 2.6 dB remains. That is a gain of about
    // 1.349, or 0.674 after the volume.
    EXPECT_NEAR(slide->EffectiveGain(), 0.5f * std::pow(10.0f, 2.6f / 20.0f), 1e-4f);
    slide->SetMute(true);
    EXPECT_FLOAT_EQ(slide->EffectiveGain(), 0.0f);
    // The group keeps its mixer alive for the source.
    std::weak_ptr<AudioMixer> weak = mixer;
    mixer.reset();
    EXPECT_FALSE(weak.expired());
}

TEST_F(AudioTest, VolumePitchAndMixerFades) {
    auto mixer = AudioMixer::CreateDefault();
    AudioSource* draw = MakeSource("Draw");
    draw->SetVolume(0.0f);
    DOFade(draw, 0.6f, 0.5f).SetEase(Ease::Linear);
    DOPitch(draw, 2.0f, 0.5f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this fade on real time. It needs 0.25 s, which is five frames, and
    // finishes while the time scale of 0 holds the two source fades at their start.
    DOSetFloat(mixer, "SlideFXVolume", -10.0f, 0.25f).SetUpdate(true);
    Time::SetTimeScale(0.0f);  // only the real-time mixer fade runs
    Frames(5);
    float db = 0;
    ASSERT_TRUE(mixer->GetFloat("SlideFXVolume", db));
    EXPECT_FLOAT_EQ(db, -10.0f);
    EXPECT_FLOAT_EQ(draw->volume(), 0.0f);
    Time::SetTimeScale(1.0f);
    // Eleven frames are 0.55 s, just past the 0.5 s that both fades take, so they have reached
    // their exact end values.
    Frames(11);
    EXPECT_FLOAT_EQ(draw->volume(), 0.6f);
    EXPECT_FLOAT_EQ(draw->pitch(), 2.0f);

    LogCapture cap;
    // A fade on an unknown parameter gives back an inactive tween and a warning with the name, so
    // the caller still has a handle to ask.
    EXPECT_FALSE(DOSetFloat(mixer, "NoSuchVolume", 0.0f, 1.0f).IsActive());
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "NoSuchVolume"));
    // The draw source was never routed to a group of this mixer, so no source keeps the mixer
    // alive once the test lets go of it. The fade must not do so either.
    Tween orphan = DOSetFloat(mixer, "MusicVolume", -20.0f, 1.0f);
    mixer.reset();  // the mixer goes: its fade ends with it
    Frames(1);
    EXPECT_FALSE(orphan.IsActive());
    // A fade dies with its source.
    Tween fade = DOFade(draw, 0.0f, 1.0f);
    Object::Destroy(draw->gameObject());
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(AudioTest, TheRecordIsBounded) {
    AudioSource* click = MakeSource("Click");
    // Goes ten plays past the limit. The check is on the size alone, not on which records are
    // kept.
    for (size_t i = 0; i < AudioSystem::kMaxRecords + 10; ++i) click->Play();
    EXPECT_EQ(Records().size(), AudioSystem::kMaxRecords);
}

// A one-shot copy is kept alive for PlayedLength: it must cover the sound at
// its pitch, no longer (pitch 2 ends at half the clip's length) and never
// forever (a held pitch of 0 counts as 1).
TEST_F(AudioTest, PlayedLengthIsWhatTheSourceTakesToSoundThroughAtItsPitch) {
    AudioSource* flute = MakeSource("FluteLoop");  // 1 s
    const AudioClip& clip = *flute->clip();
    struct Case {
        float pitch;
        float seconds;
    };
    // The result is the clip's length divided by the pitch: 1 / 2 = 0.5 s and 1 / 0.5 = 2 s. A
    // negative pitch counts as 1 just as 0 does, so the length is never negative or infinite.
    for (Case c : {Case{1, 1}, Case{2, 0.5f}, Case{0.5f, 2}, Case{3, 1.0f / 3}, Case{0, 1}, Case{-1, 1}})
        EXPECT_NEAR(clip.PlayedLength(c.pitch), c.seconds, 1e-5f) << "pitch " << c.pitch;

    flute->SetPitch(2);
    flute->Play();
    Frames(9);  // 0.45 s real
    EXPECT_TRUE(flute->isPlaying());
    Frames(2);  // 0.55 s: past 1 s / 2
    EXPECT_FALSE(flute->isPlaying());
}
