/*
 * Checks synthesized sound as plain samples, and playback through an output that only notes which
 * voices are on. The first tests turn scores into samples and measure peak, ends and pitch. The
 * others step an engine and read NotingOutput's map, since voices are started, stopped and given
 * new gains while a frame runs.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesizer.h"
#include "engine/content/asset_library.h"
#include "engine/core/archive.h"
#include "engine/core/build_info.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

// Voices are numbered from 1 and no number is used twice. A voice stays in the map until it is
// stopped, even a one-shot, so the map's size counts whatever was started and not stopped.
struct NotingOutput : AudioOutput {
    std::optional<Voice> Play(const SoundScore&, bool, Gain gain) override {
        playing[++last] = gain;
        return last;
    }
    bool IsPlaying(Voice voice) const override { return playing.contains(voice); }
    // Throws for a voice that is not playing, so a gain sent after Stop fails the test.
    void SetGain(Voice voice, Gain gain) override { playing.at(voice) = gain; }
    void Stop(Voice voice) override { playing.erase(voice); }
    void StopAll() override { playing.clear(); }

    std::map<Voice, Gain> playing;
    Voice last = 0;
};

class AudioTest : public testing::Test {
protected:
    AssetLibrary assets{build_info::ProjectRoot() / "assets"};
    ManualClock clock{0};
    Random random{1};
    NotingOutput output;
    // Declared last, so it is built when the other members are ready and destroyed before them,
    // the output included.
    Engine engine{assets, clock, random};
};

TEST_F(AudioTest, EveryClipIsSoftAndEndsOrLoopsWithoutAClick) {
    const auto paths = assets.List("sounds", ".json");
    // Without this, an empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto score = FromJson<SoundScore>(assets.ReadJson(path), UnknownMembers::Refuse);
        const std::vector<int16_t> samples = Synthesize(score);
        const auto [least, most] = std::ranges::minmax(samples);
        // The plus sign turns the 16-bit value into an int, the type that the minus gives, as
        // std::max needs both alike.
        EXPECT_THAT(std::max(-least, +most), testing::AllOf(testing::Gt(2000), testing::Lt(16384))) << path;
        // Samples alternate between two channels, so the last but one belongs to the same channel
        // as samples[0]. A loop has to end near its first sample, other clips near zero.
        EXPECT_NEAR(samples[samples.size() - 2], score.loop ? samples[0] : 0, 400) << path;
    }
}

TEST_F(AudioTest, ANoteHasItsPitch) {
    const Json description = Json::Parse(R"({"step": 0.5, "voices": [{"harmonics": [1], "notes": ["Bb3 -"]}]})");
    const std::vector<int16_t> samples = Synthesize(FromJson<SoundScore>(description));
    int cycles = 0;
    // Counts rises through zero in one channel over one second, the two steps of 0.5; Bb3 is about
    // 233 Hz.
    for (size_t i = 2; i < 2 * kSampleRate; i += 2) {
        cycles += samples[i - 2] < 0 && samples[i] >= 0;
    }
    EXPECT_NEAR(cycles, 233, 1);
}

TEST_F(AudioTest, ALoopFollowsTheListenerAndEndsWithItsSource) {
    engine.Provide<AudioOutput>(output);
    Node& ear = engine.Root().AddChild();
    ear.Add<AudioListener>();
    auto& source = engine.Root().AddChild().Add<AudioSource>();
    source.clip = "drive";
    source.loop = source.spatial = true;
    source.GetNode().SetPosition({8, 0, 0});
    source.Play();
    const auto voicesAfterAFrame = [&] {
        engine.Step(0.1f);
        return output.playing.size();
    };
    ASSERT_EQ(voicesAfterAFrame(), 1U);
    EXPECT_LT(output.playing.begin()->second.left, output.playing.begin()->second.right);

    // Out of earshot the voice is stopped, not just turned down, and it has to start again by
    // itself once the source can be heard.
    ear.SetPosition({1000, 0, 0});
    EXPECT_EQ(voicesAfterAFrame(), 0U);
    ear.SetPosition({0, 0, 0});
    ear.SetLayer(1);
    EXPECT_EQ(voicesAfterAFrame(), 0U);
    ear.SetLayer(0);
    engine.Service<Audio>().SetListenerVolume(0);
    // Asked for at volume 0, the click is dropped rather than postponed: when the volume returns,
    // only the loop's voice does.
    engine.Service<Audio>().PlayOneShot("click");
    EXPECT_EQ(voicesAfterAFrame(), 0U);
    engine.Service<Audio>().SetListenerVolume(1);
    EXPECT_EQ(voicesAfterAFrame(), 1U);

    source.GetNode().Destroy();
    EXPECT_EQ(voicesAfterAFrame(), 0U);
}

TEST_F(AudioTest, AMissingClipIsOneErrorEvenWithoutASoundCard) {
    std::vector<std::string> logged;
    const LogListener listener([&](LogLevel, const std::string& message) { logged.push_back(message); });
    // No output has been provided here, yet the lacking file is still reported, and only for the
    // first of the two requests.
    for (const char* clip : {"click", "no_such_clip", "no_such_clip"}) {
        engine.Service<Audio>().PlayOneShot(clip);
    }
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("sounds/no_such_clip.json")));
}

}  // namespace
}  // namespace merrodale
