/*
 * Plays short silent clips through the audio manager and checks track changes, stored switches,
 * ducking, mixer groups and allocations. The fixture packs the clips and a mixer through
 * PageTest::Start. Tests that measure times or volumes right after a call run Preload first, so
 * that loading does not shift the result, while others leave it out and let some time pass
 * instead.
 */
#include "ui/sound/audio_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/device/stored_settings.h"
#include "resources/loaders/resource_manager.h"
#include "support/platform/allocations.h"
#include "support/ui/page_test.h"

using namespace platform;

namespace {

/// Silence, at 1000 one-byte samples a second.
std::string Wav(uint32_t milliseconds) {
  // Writes the lowest byte first, as RIFF wants it: 1000 is 0x3E8, so bytes(1000, 4) gives E8 03
  // 00 00.
  const auto bytes = [](uint32_t value, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
  };
  // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus one byte per millisecond. Unsigned 8-bit samples rest at
  // 0x80, not at 0.
  return "RIFF" + bytes(36 + milliseconds, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
         bytes(1000, 4) + bytes(1000, 4) + bytes(1, 2) + bytes(8, 2) + "data" + bytes(milliseconds, 4) +
         std::string(milliseconds, '\x80');
}

class SoundService : public PageTest {
 public:
  SoundService() {
    const std::string sounds = "Assets/GameRes/BuildRes/Sound";
    // These settings replace the ones Start would add, so the layers here are "NoSee" alone. The
    // "bundles" entry maps "sound/sound" to the folder of the clips.
    Start({{"settings.json",
            R"({"firstScene": "Start", "layers": {"NoSee": 20}, "bundles": {"sound/sound": ")" + sounds +
                "\"}}"},
           {"resources/GameAudioMixer.mixer",
            R"({"Master": 1, "Master/music": 1, "Master/ui": 1, "Master/skills": 1, "Master/actions": 1})"},
           {sounds + "/bgm_main.wav", Wav(10000)},
           {sounds + "/bgm_stage.wav", Wav(10000)},
           {sounds + "/UI/dianji.wav", Wav(1000)},
           {sounds + "/Skill/sword_attack.wav", Wav(1000)}});
  }

  void Preload() {
    bool isDone = false;
    Corvane::ResourceManager::LoadAllSoundClip([&isDone] { isDone = true; });
    ASSERT_TRUE(RunUntil([&] { return isDone; }));
  }
  AudioManager& Service() const { return *Common::audio(); }
  AudioSource& Music() const { return *Service().Background; }
};

TEST_F(SoundService, OnlyTheMainTrackResumes) {
  Preload();
  const auto play = [&](const char* key, float volume = 1) {
    Service().PlayBackgroundMusic(key, "music", volume);
  };
  play("bgm_main", 0.8f);
  RunSeconds(2);
  // Asking again for the track that is playing changes nothing, so the volume stays 0.8.
  play("bgm_main", 0.1f);
  EXPECT_EQ(Music().Volume(), 0.8f);
  play("bgm_stage");
  RunSeconds(1);
  // bgm_main had run for 2 seconds when bgm_stage took over and goes on from there. bgm_stage had
  // run for 1 second, yet starts from 0 when it returns.
  play("bgm_main");
  EXPECT_NEAR(Music().Time(), 2, 0.05);
  play("bgm_stage");
  EXPECT_EQ(Music().Time(), 0);
  EXPECT_TRUE(Music().IsPlaying() && Music().IsLooping());
  EXPECT_EQ(Music().Group()->Name(), "music");
}

TEST_F(SoundService, SwitchesAreStoredAndSilenceTheirKind) {
  StoredSettings::SetInt("isPlayBGM", 0);
  // The request is remembered while the switch is off: turning it on starts the track without a
  // second call. The key also differs in case from the file bgm_main.wav.
  Service().PlayBackgroundMusic("BGM_Main", "music");
  RunSeconds(0.5f);
  EXPECT_FALSE(Music().IsPlaying());
  Service().SetIsPlayBGM(true);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(StoredSettings::GetInt("isPlayBGM"), 1);

  Service().SetIsPlayEffectSound(false);
  // With effects on, these calls would duck the music to 0.3. The volume of 1 below shows that a
  // silenced effect leaves the music alone.
  Service().PlayOneShotMusic("UI/dianji", "ui", 0.3f, 1);
  EXPECT_FALSE(Service().PlayMountMusic(root, "UI/dianji", "ui", 0.3f));
  EXPECT_FALSE(Service().OneShot->IsPlaying());
  EXPECT_EQ(Music().Volume(), 1);
  // The fallback is 1, so reading 0 proves that the switch was written.
  EXPECT_EQ(StoredSettings::GetInt("isPlayEffectSound", 1), 0);
}

TEST_F(SoundService, DuckingEndsWithTheEffectEvenWhenThatIsMissing) {
  Preload();
  Service().PlayBackgroundMusic("bgm_main", "music", 0.8f);
  Service().PlayOneShotMusic("UI/dianji", "ui", 0.3f, 0.5f);
  // The effect lasts one second: at 0.9 the music is still ducked, at 1.1 it has its own 0.8 back.
  RunSeconds(0.9f);
  EXPECT_EQ(Music().Volume(), 0.3f);
  RunSeconds(0.2f);
  EXPECT_EQ(Music().Volume(), 0.8f);

  // A missing clip has no end that could lift the ducking, so the volume must be right as soon as
  // the call returns.
  Service().PlayMountMusic(root, "UI/none", "ui", 0.3f);
  EXPECT_EQ(Logged("声音加载失败：UI/none"), 1);
  EXPECT_EQ(Music().Volume(), 0.8f);
}

TEST_F(SoundService, GeneralPlayRoutesAttacksAndOutlivesItsSource) {
  Node& unit = Node::Create("Unit");
  Service().PlayMuisc("Skill/sword_attack", unit.Add<AudioSource>(), "skills", 2, 1);
  // Nothing was preloaded and no frame has run since the call, so work that it finishes later
  // meets a source that is already gone.
  unit.DestroyNow();
  RunSeconds(0.5f);

  AudioSource& source = root->Add<AudioSource>();
  // Path, group asked for, group expected. Only the attack sound asked for in "skills" moves to
  // "actions"; the same clip in "ui" and another clip in "skills" stay where they were asked.
  const std::array<const char*, 3> cases[] = {{"Skill/sword_attack", "skills", "actions"},
                                              {"Skill/sword_attack", "ui", "ui"},
                                              {"UI/dianji", "skills", "skills"}};
  for (const auto& [path, asked, routed] : cases) {
    Service().PlayMuisc(path, source, asked, 2, 0.5f);
    EXPECT_EQ(source.Group()->Name(), routed);
    EXPECT_TRUE(source.IsPlaying() && !source.IsLooping() && source.Volume() == 0.5f);
  }
  Service().stopMusic(source);
  EXPECT_FALSE(source.IsPlaying() || source.Clip());
}

TEST_F(SoundService, ACachedSkillSoundStartsWithoutAllocating) {
  if (!AllocationCount()) GTEST_SKIP() << "this build does not count allocations";
  Preload();
  AudioSource& source = root->Add<AudioSource>();
  // Too long to be kept inside a string, and not in the case of the cache.
  const std::string key = "Skill/Sword_Attack";
  const auto play = [&] { Service().PlayMuisc(key, source, "skills", AudioManager::kOneShot, 1); };
  play();
  // Longer than the one-second clip, so that the measured call starts an idle source.
  RunSeconds(1.5f);
  ASSERT_FALSE(source.IsPlaying());

  const auto before = AllocationCount();
  play();
  // Compared before the other checks, whose own allocations would otherwise be counted.
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Group()->Name(), "actions");
}

TEST_F(SoundService, TapOnAToggleClicks) {
  Preload();
  Node& toggle = Show(R"({"components": [{"type": "Widget"}, {"type": "BoxCollider"}, {"type": "Toggle"}]})");
  RunFrames();
  // No sound is requested here: the tap on the toggle itself must set off the click, and at once,
  // hence the preload.
  Tap(toggle);
  ASSERT_TRUE(Service().OneShot->IsPlaying());
  EXPECT_EQ(Service().OneShot->Group()->Name(), "ui");
}

}  // namespace
