#include <SDL_hints.h>

#include <cstdlib>

#include "engine/assets/asset_types.h"
#include "engine/assets/bundle.h"
#include "engine/storage/files.h"
#include "host/desktop/browser.h"
#include "host/desktop/environment.h"
#include "host/desktop/game_area.h"
#include "host/desktop/mixer_audio.h"
#include "host/desktop/tune_player.h"
#include "support/app_test.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(GameAreaTest, KeepsBetweenTheTwoShapes) {
  const auto area = [](int width, int height) {
    const SDL_Rect rect = host::GameAreaIn(width, height);
    return std::vector{rect.x, rect.y, rect.w, rect.h};
  };
  // The widest shape is 9:16 and the tallest 9:20. 1080 x 2200 lies between and is used whole;
  // 1920 x 1280 is too wide, so the width is 1280 * 9 / 16 = 720, starting at (1920 - 720) / 2 =
  // 600; 450 x 1400 is too tall, so the height is 450 * 20 / 9 = 1000, starting at 200. Even 1 x 1
  // must not round down to an empty area.
  EXPECT_THAT(area(1080, 2200), ElementsAre(0, 0, 1080, 2200));
  EXPECT_THAT(area(1920, 1280), ElementsAre(600, 0, 720, 1280));
  EXPECT_THAT(area(450, 1400), ElementsAre(0, 200, 450, 1000));
  EXPECT_THAT(area(1, 1), ElementsAre(0, 0, 1, 1));
}

using BrowserTest = AppTest;

TEST_F(BrowserTest, OpensWebAddressesOnlyAndNeverThroughAShell) {
  const fs::path opened = temp / "opened";
  // Writes the number of arguments and the first of them. The expected "1: " thus shows that the
  // address came as a single argument, with its space, semicolon and $(id) untouched.
  engine::WriteFileAtomically(temp / "xdg-open", "#!/bin/sh\necho \"$#: $1\" >> " + opened.string() + "\n");
  fs::permissions(temp / "xdg-open", fs::perms::owner_all);
  const std::string path = host::Environment("PATH");
  // Only the temporary folder is searched now, so no real browser can start. The script still
  // runs, since it names /bin/sh in full and echo is built into the shell.
  setenv("PATH", temp.path().c_str(), 1);
  host::Browser browser;
  for (const char* url : {"", "https://", "file:///etc/passwd", "--help", "javascript:http://x",
                          "http://x\ny", "HTTPS://example.invalid/a b;$(id)&'c"}) {
    browser.Open(url);
  }
  setenv("PATH", (temp / "nowhere").c_str(), 1);
  browser.Open("http://example.invalid/");
  // Put back before the first assertion, which could leave the test early and pass the changed
  // PATH on to later tests in this process.
  setenv("PATH", path.c_str(), 1);

  ASSERT_TRUE(Eventually([&] { return fs::exists(opened) && fs::file_size(opened) > 0; }));
  EXPECT_EQ(engine::ReadWholeFile(opened), "1: HTTPS://example.invalid/a b;$(id)&'c\n");
  // Six of the seven addresses are refused; the last passes because the scheme may be in capitals.
  EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("Only http and https")).Times(6));
  EXPECT_THAT(LogLines().back(), HasSubstr("Cannot start the browser"));
}

class MixerAudioTest : public AppTest {
 protected:
  ~MixerAudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  static void UseDriver(const char* name) {
    // The override priority puts this name above an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  const engine::BundlePtr sounds = engine::Bundle::Open(ShippedFolder() / "Android/sounds");
  const engine::AudioClipPtr tune = sounds->Load<engine::AudioClip>("Bgm_Normal");
  const engine::AudioClipPtr effect = sounds->Load<engine::AudioClip>("effect_success");
  host::MixerAudio audio;

  /// The tune as the mixer itself decodes it, for a dummy device opened at its usual format.
  struct Decoded {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> whole{nullptr, Mix_FreeChunk};
    int rate = 0, channels = 0;
    Uint16 format = 0;
  };
  Decoded DecodeTheTune() {
    UseDriver("dummy");
    audio.PlayEffect(effect);  // opens the device
    Decoded decoded;
    // The stream reads the clip's bytes in place, and SDL_TRUE has the loader close it. The chunk
    // comes out in the format of the open device, hence the effect played first.
    decoded.whole.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(tune->ogg.data(), static_cast<int>(tune->ogg.size())), SDL_TRUE));
    Mix_QuerySpec(&decoded.rate, &decoded.format, &decoded.channels);
    return decoded;
  }
};

TEST_F(MixerAudioTest, WithoutADeviceItKeepsItsStateAndIsNoError) {
  UseDriver("none");
  audio.PlayMusic(tune);
  audio.PlayEffect(effect);
  audio.SetVolume(0.5f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PauseMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.StopMusic();
  audio.ResumeMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(MixerAudioTest, PlaysTheTuneUnderOverlappingEffectsAndHoldsThemInTheBackground) {
  UseDriver("dummy");
  audio.SetVolume(0.5f);
  audio.PlayMusic(tune);
  audio.PlayEffect(effect);
  audio.PlayEffect(effect);
  audio.SetSuspended(true);
  // The hook data is the pointer registered with the music hook, here the TunePlayer itself; the
  // cast relies on that.
  const auto& player = *static_cast<const host::TunePlayer*>(Mix_GetMusicHookData());
  EXPECT_TRUE(player.IsPlaying() && player.IsHeld());
  // For channel -1 the mixer gives the number of paused channels, one for each of the two effects.
  EXPECT_EQ(Mix_Paused(-1), 2);
  EXPECT_EQ(player.Level(), MIX_MAX_VOLUME * 3 / 8);  // half of what the headroom leaves

  // The pause is made during the suspension, so two reasons to hold the tune overlap and ending
  // one must leave the other.
  audio.PauseMusic();
  audio.SetSuspended(false);
  EXPECT_TRUE(player.IsHeld()) << "coming back must not undo the game's own pause";
  audio.ResumeMusic();
  EXPECT_FALSE(player.IsHeld());

  audio.PlayEffect(std::make_shared<engine::AudioClip>(engine::AudioClip{"noise", "not a sound"}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("noise")));
}

/// What the player gives, asked for as the device asks: 4096 bytes at a time.
std::vector<Uint8> Heard(host::TunePlayer& player, int bytes) {
  constexpr int kPiece = 4096;
  std::vector<Uint8> heard(static_cast<std::size_t>(bytes), 0);
  // The last piece may be shorter than 4096. The buffer starts as zeros, so what is mixed in is
  // heard alone, and silence stays zero.
  for (int at = 0; at < bytes; at += kPiece) player.MixInto(heard.data() + at, std::min(kPiece, bytes - at));
  return heard;
}

TEST_F(MixerAudioTest, StreamsTheTuneAsTheMixerDecodesItRoundAndRoundAndHeldInPlace) {
  const auto [whole, rate, channels, format] = DecodeTheTune();
  ASSERT_TRUE(whole);
  host::TunePlayer player(rate, format, channels);
  ASSERT_TRUE(player.Play(tune));
  player.SetLevel(MIX_MAX_VOLUME);

  constexpr int kPiece = 4096;
  constexpr int kIntoTheNextRound = 300'000;
  const auto mix = [&](int bytes) { return Heard(player, bytes); };
  // Rounds down to whole pieces, so the first round stops short of the end: a tune of 10,000 bytes
  // would give 8192 here and leave 1808 for the next part.
  const std::vector<Uint8> first = mix(static_cast<int>(whole->alen) / kPiece * kPiece);
  std::vector<Uint8> expected(whole->abuf, whole->abuf + first.size());
  EXPECT_TRUE(first == expected);

  player.SetHeld(true);
  EXPECT_EQ(mix(kPiece), std::vector<Uint8>(kPiece, 0));
  player.SetHeld(false);
  const std::vector<Uint8> next = mix(kIntoTheNextRound);
  // First the rest of the round, then the beginning again until 300,000 bytes are full. A byte
  // lost or repeated by the hold or at the seam would shift everything after it.
  expected.assign(whole->abuf + first.size(), whole->abuf + whole->alen);
  expected.insert(expected.end(), whole->abuf, whole->abuf + (kIntoTheNextRound - expected.size()));
  EXPECT_TRUE(next == expected) << "the tune goes on where it was held and starts again at its end";

  EXPECT_FALSE(player.Play(std::make_shared<engine::AudioClip>(engine::AudioClip{"noise", "not a sound"})));
  EXPECT_TRUE(player.IsPlaying()) << "a damaged clip leaves the tune that plays";
}

TEST_F(MixerAudioTest, GivesADeviceOfOtherChannelsTheTuneConverted) {
  const auto [whole, rate, channels, format] = DecodeTheTune();
  ASSERT_TRUE(whole);
  ASSERT_EQ(channels, 2);
  // Rate and sample format stay the same, so the change from two channels to one is the whole
  // conversion.
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> toMono(
      SDL_NewAudioStream(format, 2, rate, format, 1, rate), SDL_FreeAudioStream);
  SDL_AudioStreamPut(toMono.get(), whole->abuf, static_cast<int>(whole->alen));
  // Without the flush, the converter could keep back its last samples and the size asked for next
  // would be too small.
  SDL_AudioStreamFlush(toMono.get());
  std::vector<Uint8> expected(static_cast<std::size_t>(SDL_AudioStreamAvailable(toMono.get())));
  SDL_AudioStreamGet(toMono.get(), expected.data(), static_cast<int>(expected.size()));

  host::TunePlayer player(rate, format, 1);
  ASSERT_TRUE(player.Play(tune));
  player.SetLevel(MIX_MAX_VOLUME);
  const std::vector<Uint8> heard = Heard(player, static_cast<int>(expected.size()) / 4096 * 4096);
  // The player was asked for whole pieces only, so the expected sound is cut to the same length.
  expected.resize(heard.size());
  EXPECT_TRUE(heard == expected) << "a round of the tune, in mono";
}

}  // namespace
