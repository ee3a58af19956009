/*
 * Decodes hand-made wave files and plays generated tones, judging them by source state and by
 * recorded output. A tone of known pitch and height makes the output measurable: its peak tells
 * volume and side, its number of waves tells pitch. Tests that listen must open the recorder
 * first, while those about timing run without any device.
 */
#include "platform/audio/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cmath>

#include "platform/audio/audio_components.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/scene/scene.h"
#include "support/platform/engine_test.h"

using namespace platform;
using testing::ElementsAre;

namespace {

// Writes the lowest byte first, as wave files do: 0x4000 in two bytes becomes 00 40. The count may
// be at most 4, since a larger shift of a 32-bit value is undefined.
std::string Bytes(uint32_t value, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Wav(int encoding, int channels, int bits, const std::string& data) {
  const std::string format =
      Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(8000, 4) + Bytes(0, 4) + Bytes(0, 2) + Bytes(bits, 2);
  // The chunk declares one byte but fills two, because chunks are padded to even sizes. A decoder
  // that forgets the padding misses the data chunk.
  const std::string oddChunk = "LIST" + Bytes(1, 4) + "x_";
  return "RIFF....WAVEfmt " + Bytes(16, 4) + format + oddChunk + "data" + Bytes(data.size(), 4) + data;
}

std::shared_ptr<AudioClip> Tone(float seconds) {
  constexpr int kRate = 22050, kHertz = 441;
  std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<int16_t>(8000 * std::sin(2 * kPi * kHertz * i / kRate));
  return std::make_shared<AudioClip>(std::move(samples), 1, kRate);
}

TEST(WavFiles, DecodeInEverySampleSize) {
  // Every file holds one stereo frame of one half and full negative. Eight-bit samples are
  // unsigned around 128, so 0xC0 becomes 64 * 256 = 16384. The float -7 lies out of range and must
  // be clamped to -32768.
  const std::string halfUpAndFullDown[] = {
      Wav(1, 2, 8, Bytes(0xC0, 1) + Bytes(0, 1)),
      Wav(1, 2, 16, Bytes(0x4000, 2) + Bytes(0x8000, 2)),
      Wav(1, 2, 24, Bytes(0x400000, 3) + Bytes(0x800000, 3)),
      Wav(3, 2, 32, Bytes(std::bit_cast<uint32_t>(0.5f), 4) + Bytes(std::bit_cast<uint32_t>(-7.f), 4)),
  };
  for (const std::string& file : halfUpAndFullDown) {
    const auto clip = AudioClip::Decode(file);
    EXPECT_THAT(clip->Samples(), ElementsAre(16384, -32768));
    EXPECT_FLOAT_EQ(clip->Length(), 1 / 8000.f);
  }
}

TEST(WavFiles, DamagedOnesAreRefused) {
  const std::string good = Wav(1, 1, 16, "abcd");
  for (size_t size = 0; size < good.size(); ++size)
    EXPECT_ANY_THROW(AudioClip::Decode(good.substr(0, size))) << size;
  // An unsupported encoding, no channels, too many channels and samples without bits.
  for (const std::string& file :
       {Wav(2, 1, 16, "ab"), Wav(1, 0, 16, "ab"), Wav(1, 6, 16, "ab"), Wav(1, 1, 0, "ab")}) {
    EXPECT_ANY_THROW(AudioClip::Decode(file));
  }
}

struct Sounds : EngineTest {
  struct Heard {
    Vec2 peak;
    int waves = 0;
  };

  /// What the second of two twentieths of a second sounds like; the first lets changes fade in.
  Heard Listen() {
    // Lets the latest changes to the source take effect before recording begins.
    RunFrames();
    Audio::Record(0.05f);
    Heard heard;
    float before = 0;
    for (const Vec2& frame : Audio::Record(0.05f)) {
      heard.peak = glm::max(heard.peak, glm::abs(frame));
      // Counts upward crossings of zero on the left. The exchange stands first so that it stores
      // the current sample every time, whatever the comparison gives.
      heard.waves += std::exchange(before, frame.x) < 0 && frame.x >= 0;
    }
    return heard;
  }

  AudioSource& source = Node::Create("Source").Add<AudioSource>();
};

TEST_F(Sounds, TheSpeakersOpenOrTheRunSaysInOneLineThatItIsSilent) {
  const TempFolder errors;
  // Flushing before each switch keeps buffered text on its own side. The descriptor itself is
  // redirected, so output that bypasses the log is caught too.
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  const int file = open((errors / "errors").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(dup2(file, STDERR_FILENO), 0);
  const bool isOpen = Audio::OpenDevice();
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  close(file);
  EXPECT_EQ(Files::Read(errors / "errors"), "");
  EXPECT_EQ(Logged("there is no sound device"), isOpen ? 0 : 1);
}

TEST_F(Sounds, KeepTheirTimeWithoutADeviceWhateverTheTimeScale) {
  Clock::SetScale(0);
  source.SetClip(Tone(2));
  source.SetTime(0.5f);
  source.SetLooping(true);
  source.Play();
  // 0.5 + 2.25 = 2.75 s in a loop of 2 s leaves 0.75, although the game's time stands still.
  RunSeconds(2.25f);
  EXPECT_NEAR(source.Time(), 0.75f, 1e-3f);

  source.SetLooping(false);
  source.SetPitch(2);
  source.PlayOneShot(Tone(3));
  // At pitch 2 the remaining 1.25 s of the clip last 0.625 s, so its time is back at 0. The
  // one-shot of 3 s lasts 1.5 s and keeps the source playing until the next step.
  RunSeconds(1);
  EXPECT_EQ(source.Time(), 0);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.6f);
  EXPECT_FALSE(source.IsPlaying());

  source.Play();
  source.SetEnabled(false);
  // A disabled source ignores the call to play.
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, AreHeardAtTheirVolumeAndPitchThroughTheirGroup) {
  ASSERT_TRUE(Audio::OpenRecorder());
  // "Mastery" merely begins with the same letters, so the search gives two groups: Master and the
  // one below it.
  const auto groups =
      AudioMixer::Decode(R"({"Master": 1, "Master/music": 1, "Mastery": 1})")->FindGroups("Master");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1]->Name(), "music");
  EXPECT_THROW(AudioMixer::Decode(R"({"Master/ui": 1})"), JsonError);

  source.SetClip(Tone(5));
  source.SetGroup(groups[1]);
  source.Play();
  const Heard full = Listen();
  EXPECT_GT(full.peak.x, 0.05f);
  // 441 Hz over a twentieth of a second makes 22 waves.
  EXPECT_NEAR(full.waves, 22, 1);

  source.SetVolume(0.5f);
  groups[0]->SetVolume(0.5f);
  source.SetPitch(2);
  const Heard changed = Listen();
  // The volumes of source and parent group multiply, 0.5 * 0.5 = 0.25, and the doubled pitch
  // doubles the waves.
  EXPECT_NEAR(changed.peak.x / full.peak.x, 0.25f, 0.02f);
  EXPECT_NEAR(changed.waves, 44, 1);

  // Pitch 0 silences the source without ending it, so restoring the pitch is enough to hear it
  // again.
  source.SetPitch(0);
  EXPECT_LT(Listen().peak.x, 1e-3f);
  source.SetPitch(1);
  EXPECT_GT(Listen().peak.x, 0.01f);
  source.Stop();
  EXPECT_LT(Listen().peak.x, 1e-3f);
}

TEST_F(Sounds, ComeFromTheirSideOfTheListenerAndCleanUpAfterThemselves) {
  ASSERT_TRUE(Audio::OpenRecorder());
  Node& ears = Node::Create("Ears");
  ears.Add<AudioListener>();
  // Counted before the sound starts, so a helper node left behind would show at the end.
  const size_t nodes = Scenes::Roots().size();
  Audio::PlayAt(Tone(1), {5, 0, 0});
  const Vec2 right = Listen().peak;
  EXPECT_GT(right.y, 2 * right.x);

  // The sound is now 40 to the left instead of 5 to the right, so the left channel is compared
  // with the earlier right one.
  ears.SetPosition({45, 0, 0});
  EXPECT_NEAR(Listen().peak.x / right.y, 0.25f, 0.05f);
  RunSeconds(1.1f);
  EXPECT_EQ(Scenes::Roots().size(), nodes);
}

TEST_F(Sounds, AuthoredOnesPlayInEveryCloneAndChannelsComeBack) {
  ASSERT_TRUE(Audio::OpenRecorder());
  RegisterAudioComponents();
  assets["hit.wav"] = Tone(0.01f);
  const Node& effect = BuildTemplate(
      "effect", R"({"components": [{"type": "AudioSource", "clip": "hit.wav", "playOnEnable": true}]})");
  // More than the device has channels.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(effect.Clone().Get<AudioSource>()->IsPlaying());
  // The recorded tenth of a second outlasts the 0.01 s hits, which frees their channels for the
  // next sound.
  Listen();
  source.PlayOneShot(Tone(1));
  EXPECT_GT(Listen().peak.x, 0.01f);
}

}  // namespace
