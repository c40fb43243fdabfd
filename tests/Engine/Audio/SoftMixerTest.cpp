#include "Engine/Audio/SoftMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeve {
namespace {

// A clip whose left sample is its frame index / 100 and right the negative, so mixed output
// shows which frame played.
ClipData Ramp(int frames) {
  ClipData c;
  c.name = "ramp";
  c.frames = frames;
  std::vector<float> pcm;
  for (int i = 0; i < frames; ++i) {
    pcm.push_back(static_cast<float>(i) / 100.0f);
    pcm.push_back(-static_cast<float>(i) / 100.0f);
  }
  c.pcm = ToPcm16(pcm);
  return c;
}

TEST(SoftMixer, MixesFramesWithGainAndFinishesOnce) {
  SoftMixer m(1000);
  auto clip = m.AddClip(Ramp(10));
  VoiceStart s;
  s.gain = 0.5f;
  auto v = m.Start(clip, s);
  std::vector<float> out(16 * 2);
  m.Mix(out.data(), 16);
  EXPECT_NEAR(out[3 * 2], 0.015f, 1e-4f);
  EXPECT_NEAR(out[3 * 2 + 1], -0.015f, 1e-4f);
  EXPECT_FLOAT_EQ(out[12 * 2], 0.0f);  // ended after ten frames
  EXPECT_EQ(m.TakeFinished(), std::vector<SoftMixer::VoiceId>{v});
  EXPECT_TRUE(m.TakeFinished().empty());
  EXPECT_FALSE(m.IsPlaying(v));
}

// Finished voices' records are reused by later starts; the old id must stay dead.
TEST(SoftMixer, AReusedVoiceStartsFreshAndItsOldIdStaysDead) {
  SoftMixer m(1000);
  auto clip = m.AddClip(Ramp(10));
  VoiceStart quiet;
  quiet.gain = 0.1f;
  quiet.loop = true;
  auto a = m.Start(clip, quiet);
  m.Advance(3);
  m.Stop(a, 0);
  m.Advance(100);
  std::vector<SoftMixer::VoiceId> done{99};
  m.TakeFinished(done);
  EXPECT_EQ(done, std::vector<SoftMixer::VoiceId>{a});
  VoiceStart s;
  s.startFrame = 4;
  auto b = m.Start(clip, s);
  EXPECT_NE(a, b);
  m.Seek(a, 0);  // stale: must not touch the new voice
  m.SetGain(a, 0);
  double pos = -1;
  EXPECT_FALSE(m.Position(a, pos));
  ASSERT_TRUE(m.Position(b, pos));
  EXPECT_DOUBLE_EQ(pos, 4);
  std::vector<float> out(2 * 2);
  m.Mix(out.data(), 2);
  EXPECT_NEAR(out[0], 0.04f, 1e-3f);  // full gain, from frame 4, not looping on from the old voice
  m.Advance(10);
  m.TakeFinished(done);
  EXPECT_EQ(done, std::vector<SoftMixer::VoiceId>{b});
}

TEST(SoftMixer, LoopsWrapAndSeekLandsInsideTheLoop) {
  SoftMixer m(1000);
  auto clip = m.AddClip(Ramp(10));
  VoiceStart s;
  s.loop = true;
  auto v = m.Start(clip, s);
  std::vector<float> out(25 * 2);
  m.Mix(out.data(), 25);
  EXPECT_NEAR(out[22 * 2], 0.02f, 1e-4f);  // third pass, frame 2
  m.Seek(v, 37);
  double pos = 0;
  ASSERT_TRUE(m.Position(v, pos));
  EXPECT_DOUBLE_EQ(pos, 7);
  m.Advance(1000);
  EXPECT_TRUE(m.IsPlaying(v));
}

TEST(SoftMixer, StopFadesOutThenFinishes) {
  SoftMixer m(1000);
  ClipData flat;
  flat.frames = 1000;
  flat.pcm.assign(2000, 32767);
  auto v = m.Start(m.AddClip(std::move(flat)), {});
  m.Stop(v, 100);
  std::vector<float> out(200 * 2);
  m.Mix(out.data(), 200);
  EXPECT_NEAR(out[0], 1.0f, 0.02f);
  EXPECT_NEAR(out[50 * 2], 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(out[120 * 2], 0.0f);
  EXPECT_EQ(m.TakeFinished().size(), 1u);
}

TEST(SoftMixer, VoicesOfAPendingClipWaitForTheirSamples) {
  SoftMixer m(1000);
  auto clip = m.AddPendingClip("late", 10);
  auto v = m.Start(clip, {});
  m.Advance(500);
  double pos = -1;
  ASSERT_TRUE(m.Position(v, pos));
  EXPECT_EQ(pos, 0);
  ClipData r = Ramp(10);
  m.SetClipSamples(clip, std::move(r.pcm));
  std::vector<float> out(4 * 2);
  m.Mix(out.data(), 4);
  EXPECT_NEAR(out[2 * 2], 0.02f, 1e-4f);
}

TEST(SoftMixer, SamplesAreKeptAs16BitAndClipped) {
  const Pcm16 pcm = ToPcm16({0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f});
  EXPECT_EQ(pcm, (Pcm16{0, 32767, -32767, 16384, 32767, -32767}));
  EXPECT_NEAR(Pcm16ToFloat(pcm[3]), 0.5f, 1e-4f);
}

// A clip whose sides are the same is kept as one channel and plays the same on both sides.
TEST(SoftMixer, OneChannelClipsPlayOnBothSides) {
  Pcm16 same = ToPcm16({0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
  Pcm16 differ = ToPcm16({0.1f, 0.1f, 0.2f, 0.25f});
  EXPECT_EQ(ToMonoIfSame(differ), 2);
  EXPECT_EQ(differ.size(), 4u);
  ASSERT_EQ(ToMonoIfSame(same), 1);
  ASSERT_EQ(same.size(), 3u);
  SoftMixer m(1000);
  ClipData c;
  c.frames = 3;
  c.pcm = same;
  c.channels = 1;
  VoiceStart s;
  s.rate = 0.5f;
  m.Start(m.AddClip(std::move(c)), s);
  std::vector<float> out(4 * 2);
  m.Mix(out.data(), 4);
  EXPECT_NEAR(out[1 * 2], 0.15f, 1e-4f);  // halfway between the first two frames
  EXPECT_NEAR(out[1 * 2 + 1], 0.15f, 1e-4f);
  EXPECT_NEAR(out[2 * 2 + 1], 0.2f, 1e-4f);
  SoftMixer late(1000);
  auto pending = late.AddPendingClip("late", 3);
  late.SetClipSamples(pending, same, 1);
  auto v = late.Start(pending, {});
  late.Mix(out.data(), 2);
  EXPECT_NEAR(out[1 * 2 + 1], 0.2f, 1e-4f);
  EXPECT_TRUE(late.IsPlaying(v));
}

TEST(SoftMixer, RemovingAClipKeepsAFadeThatIsUnderWay) {
  SoftMixer m(1000);
  ClipData flat;
  flat.frames = 1000;
  flat.pcm.assign(2000, 32767);
  auto clip = m.AddClip(std::move(flat));
  auto fading = m.Start(clip, {});
  auto plain = m.Start(clip, {});
  m.Stop(fading, 500);
  m.RemoveClip(clip);
  m.Advance(100);
  EXPECT_FALSE(m.IsPlaying(plain));  // cut with a short fade
  EXPECT_TRUE(m.IsPlaying(fading));  // still fading out
  m.Advance(500);
  EXPECT_EQ(m.VoiceCount(), 0);
  EXPECT_EQ(m.ClipFrames(clip), 0);  // the data went with the last voice
}

}  // namespace
}  // namespace zeve
