// The built-in sounds, read back from the files the program embeds: the praise sound's WAV
// layout and level, each song's MIDI structure and measures, and the help page's character set and text.
// The readers here are deliberately independent of the tools that write the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string MediaPath(const std::string& name) { return std::string(LEARNBOX_MEDIA_DIR) + "/" + name; }

// A bounds-checked cursor over a byte buffer; reading past the end throws.
class Reader {
 public:
  Reader(const Bytes& bytes, std::size_t begin, std::size_t end) : bytes_(bytes), pos_(begin), end_(end) {
    if (end > bytes.size()) throw std::runtime_error("chunk runs past the end of the file");
  }
  bool AtEnd() const { return pos_ >= end_; }
  std::size_t Position() const { return pos_; }
  std::uint8_t U8() {
    Need(1);
    return bytes_[pos_++];
  }
  std::uint8_t Peek() {
    Need(1);
    return bytes_[pos_];
  }
  std::uint32_t BigEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | U8();
    return value;
  }
  std::uint32_t LittleEndian(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint32_t{U8()} << (8 * i);
    return value;
  }
  std::string Tag() {
    std::string tag;
    for (int i = 0; i < 4; ++i) tag += static_cast<char>(U8());
    return tag;
  }
  std::uint32_t VariableLength() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t byte = U8();
      value = value << 7 | (byte & 0x7F);
      if (!(byte & 0x80)) return value;
    }
    throw std::runtime_error("variable-length number longer than four bytes");
  }
  Bytes Take(std::size_t count) {
    Need(count);
    Bytes out(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
              bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
    pos_ += count;
    return out;
  }

 private:
  void Need(std::size_t count) const {
    if (pos_ + count > end_) throw std::runtime_error("unexpected end of data");
  }
  const Bytes& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// ---- WAV -----------------------------------------------------------------------------------

struct Wave {
  std::uint32_t riffSize = 0;
  std::string form;
  std::vector<std::string> chunkIds;
  std::uint32_t fmtSize = 0;
  std::uint16_t formatTag = 0, channels = 0, blockAlign = 0, bitsPerSample = 0;
  std::uint32_t sampleRate = 0, byteRate = 0;
  std::vector<std::int16_t> samples;
  std::uint32_t dataSize = 0;
};

Wave ParseWave(const Bytes& bytes) {
  Wave wave;
  Reader file(bytes, 0, bytes.size());
  if (file.Tag() != "RIFF") throw std::runtime_error("not a RIFF file");
  wave.riffSize = file.LittleEndian(4);
  wave.form = file.Tag();
  while (!file.AtEnd()) {
    const std::string id = file.Tag();
    const std::uint32_t size = file.LittleEndian(4);
    wave.chunkIds.push_back(id);
    Reader chunk(bytes, file.Position(), file.Position() + size);
    if (id == "fmt ") {
      wave.fmtSize = size;
      wave.formatTag = static_cast<std::uint16_t>(chunk.LittleEndian(2));
      wave.channels = static_cast<std::uint16_t>(chunk.LittleEndian(2));
      wave.sampleRate = chunk.LittleEndian(4);
      wave.byteRate = chunk.LittleEndian(4);
      wave.blockAlign = static_cast<std::uint16_t>(chunk.LittleEndian(2));
      wave.bitsPerSample = static_cast<std::uint16_t>(chunk.LittleEndian(2));
    } else if (id == "data") {
      wave.dataSize = size;
      while (!chunk.AtEnd()) wave.samples.push_back(static_cast<std::int16_t>(chunk.LittleEndian(2)));
    }
    file.Take(size + (size & 1));
  }
  return wave;
}

TEST(PraiseSound, IsAPlainPcmWaveWithTheGivenFormatAndLength) {
  const Bytes bytes = ReadFile(MediaPath("praise.wav"));
  const Wave wave = ParseWave(bytes);

  EXPECT_EQ(wave.riffSize, bytes.size() - 8);
  EXPECT_EQ(wave.form, "WAVE");
  EXPECT_EQ(wave.chunkIds, (std::vector<std::string>{"fmt ", "data"}));
  EXPECT_EQ(wave.fmtSize, 16u);
  EXPECT_EQ(wave.formatTag, 1);
  EXPECT_EQ(wave.channels, 2);
  EXPECT_EQ(wave.sampleRate, 22050u);
  EXPECT_EQ(wave.bitsPerSample, 16);
  EXPECT_EQ(wave.blockAlign, 4);
  EXPECT_EQ(wave.byteRate, 88200u);
  EXPECT_EQ(wave.dataSize, 55684u);
  EXPECT_EQ(wave.dataSize / wave.blockAlign, 13921u);
  EXPECT_NEAR(static_cast<double>(wave.dataSize) / wave.byteRate, 0.631, 0.0005);
}

TEST(PraiseSound, IsClearlyAudibleNeverClipsAndEndsInSilence) {
  const Wave wave = ParseWave(ReadFile(MediaPath("praise.wav")));
  ASSERT_EQ(wave.samples.size(), 2u * 13921u);
  int peakLeft = 0, peakRight = 0;
  for (std::size_t i = 0; i < wave.samples.size(); i += 2) {
    peakLeft = std::max(peakLeft, std::abs(int{wave.samples[i]}));
    peakRight = std::max(peakRight, std::abs(int{wave.samples[i + 1]}));
  }
  for (int peak : {peakLeft, peakRight}) {
    EXPECT_GT(peak, 32767 / 8) << "too quiet to hear over a song";
    EXPECT_LT(peak, 32767 * 9 / 10) << "too close to full scale";
  }
  // Starting and stopping at zero: no click at either end.
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, wave.samples.size() - 2, wave.samples.size() - 1}) {
    EXPECT_LT(std::abs(int{wave.samples[i]}), 64) << "sample " << i;
  }
}

// ---- MIDI ----------------------------------------------------------------------------------

struct Event {
  std::uint32_t tick = 0;
  std::uint8_t status = 0;  // 0xFF for a meta event, 0xF0/0xF7 for sysex
  std::uint8_t metaType = 0;
  std::uint8_t data1 = 0, data2 = 0;
  Bytes metaData;
  int Channel() const { return status & 0x0F; }
  int Kind() const { return status & 0xF0; }
  bool IsNoteOn() const { return Kind() == 0x90 && status < 0xF0 && data2 > 0; }
  bool IsNoteOff() const { return status < 0xF0 && (Kind() == 0x80 || (Kind() == 0x90 && data2 == 0)); }
  bool IsChannelMessage() const { return status >= 0x80 && status < 0xF0; }
  bool IsMeta(std::uint8_t type) const { return status == 0xFF && metaType == type; }
};

struct Song {
  int format = 0, trackCount = 0, division = 0;
  std::vector<std::vector<Event>> tracks;
};

constexpr std::uint8_t kTempo = 0x51;
constexpr std::uint8_t kEndOfTrack = 0x2F;

std::vector<Event> ParseTrack(Reader& in) {
  std::vector<Event> events;
  std::uint32_t tick = 0;
  std::uint8_t running = 0;
  while (!in.AtEnd()) {
    Event event;
    tick += in.VariableLength();
    event.tick = tick;
    std::uint8_t status = in.Peek();
    if (status & 0x80) {
      in.U8();
    } else if (running) {
      status = running;  // running status: the data byte belongs to the last channel message
    } else {
      throw std::runtime_error("data byte without a status");
    }
    event.status = status;
    if (status == 0xFF) {
      event.metaType = in.U8();
      event.metaData = in.Take(in.VariableLength());
      running = 0;
    } else if (status == 0xF0 || status == 0xF7) {
      event.metaData = in.Take(in.VariableLength());
      running = 0;
    } else if (status >= 0xF0) {
      throw std::runtime_error("system message inside a track");
    } else {
      event.data1 = in.U8();
      const int kind = status & 0xF0;
      if (kind != 0xC0 && kind != 0xD0) event.data2 = in.U8();
      running = status;
    }
    events.push_back(event);
  }
  return events;
}

Song ParseSong(const Bytes& bytes) {
  Song song;
  Reader file(bytes, 0, bytes.size());
  if (file.Tag() != "MThd" || file.BigEndian(4) != 6) throw std::runtime_error("no standard MIDI header");
  song.format = static_cast<int>(file.BigEndian(2));
  song.trackCount = static_cast<int>(file.BigEndian(2));
  song.division = static_cast<int>(file.BigEndian(2));
  while (!file.AtEnd()) {
    if (file.Tag() != "MTrk") throw std::runtime_error("a chunk that is not a track");
    const std::uint32_t size = file.BigEndian(4);
    Reader track(bytes, file.Position(), file.Position() + size);
    song.tracks.push_back(ParseTrack(track));
    file.Take(size);
  }
  return song;
}

std::uint32_t TempoOf(const Event& event) {
  const Bytes& d = event.metaData;
  return d.size() == 3 ? std::uint32_t{d[0]} << 16 | std::uint32_t{d[1]} << 8 | d[2] : 0;
}

struct SongMeasures {
  const char* file;
  int tracks;
  int division;
  std::uint32_t tempo;
  std::uint32_t length;
  std::optional<std::uint32_t> lastNoteEnd;
};

void PrintTo(const SongMeasures& measures, std::ostream* out) { *out << measures.file; }

class SongFile : public ::testing::TestWithParam<SongMeasures> {
 protected:
  void SetUp() override { song_ = ParseSong(ReadFile(MediaPath(GetParam().file))); }
  Song song_;
};

TEST_P(SongFile, HeaderGivesFormatOneTracksAndDivision) {
  const SongMeasures& m = GetParam();
  EXPECT_EQ(song_.format, 1);
  EXPECT_EQ(song_.trackCount, m.tracks);
  EXPECT_EQ(static_cast<int>(song_.tracks.size()), m.tracks) << "track chunks in the file";
  EXPECT_EQ(song_.division, m.division);
}

TEST_P(SongFile, FirstTrackHoldsTheOnlyTempoAtTickZeroAndNoNotes) {
  ASSERT_FALSE(song_.tracks.empty());
  std::vector<Event> tempos;
  for (const Event& e : song_.tracks[0]) {
    EXPECT_FALSE(e.IsChannelMessage()) << "channel message in the tempo track at tick " << e.tick;
    if (e.IsMeta(kTempo)) tempos.push_back(e);
  }
  ASSERT_EQ(tempos.size(), 1u);
  EXPECT_EQ(tempos[0].tick, 0u);
  EXPECT_EQ(TempoOf(tempos[0]), GetParam().tempo);
  for (std::size_t t = 1; t < song_.tracks.size(); ++t) {
    for (const Event& e : song_.tracks[t]) EXPECT_FALSE(e.IsMeta(kTempo)) << "tempo in track " << t;
  }
}

TEST_P(SongFile, LengthIsTheLatestEndOfTrackAndEveryTrackEndsWithOne) {
  std::uint32_t length = 0;
  for (std::size_t t = 0; t < song_.tracks.size(); ++t) {
    const std::vector<Event>& events = song_.tracks[t];
    ASSERT_FALSE(events.empty()) << "track " << t;
    EXPECT_TRUE(events.back().IsMeta(kEndOfTrack)) << "track " << t << " does not end with end-of-track";
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Event& e) { return e.IsMeta(kEndOfTrack); }), 1)
        << "track " << t;
    length = std::max(length, events.back().tick);
  }
  EXPECT_EQ(length, GetParam().length);
}

TEST_P(SongFile, EveryNoteIsReleasedOnceBeforeTheSongEnds) {
  std::uint32_t lastNoteEnd = 0;
  for (std::size_t t = 1; t < song_.tracks.size(); ++t) {
    std::map<std::pair<int, int>, std::uint32_t> sounding;  // (channel, key) -> start tick
    int notes = 0;
    for (const Event& e : song_.tracks[t]) {
      const std::pair<int, int> key{e.Channel(), e.data1};
      if (e.IsNoteOn()) {
        EXPECT_EQ(sounding.count(key), 0u) << "track " << t << " strikes key " << key.second << " again at tick "
                                           << e.tick << " before releasing it";
        sounding[key] = e.tick;
        ++notes;
      } else if (e.IsNoteOff()) {
        const auto found = sounding.find(key);
        EXPECT_NE(found, sounding.end()) << "track " << t << " releases key " << key.second << " at tick " << e.tick
                                         << " that is not sounding";
        if (found == sounding.end()) continue;
        EXPECT_GT(e.tick, found->second) << "track " << t << ": a note of no length";
        sounding.erase(found);
        lastNoteEnd = std::max(lastNoteEnd, e.tick);
      }
    }
    EXPECT_TRUE(sounding.empty()) << "track " << t << " leaves " << sounding.size() << " notes sounding";
    EXPECT_GT(notes, 0) << "track " << t << " plays nothing";
  }
  EXPECT_LE(lastNoteEnd, GetParam().length);
  if (GetParam().lastNoteEnd) {
    EXPECT_EQ(lastNoteEnd, *GetParam().lastNoteEnd);
  }
}

TEST_P(SongFile, EachPartPlaysOnOneChannelWithItsInstrumentChosenFirst) {
  std::set<int> channelsInUse;
  for (std::size_t t = 1; t < song_.tracks.size(); ++t) {
    std::set<int> channels;
    std::set<int> withProgram;
    for (const Event& e : song_.tracks[t]) {
      if (!e.IsChannelMessage()) continue;
      channels.insert(e.Channel());
      if (e.Kind() == 0xC0) {
        EXPECT_NE(e.Channel(), 9) << "program change on the drum channel in track " << t;
        withProgram.insert(e.Channel());
      }
      if (e.IsNoteOn() && e.Channel() != 9) {
        EXPECT_EQ(withProgram.count(e.Channel()), 1u) << "track " << t << " plays before choosing an instrument";
      }
    }
    ASSERT_EQ(channels.size(), 1u) << "track " << t;
    EXPECT_TRUE(channelsInUse.insert(*channels.begin()).second)
        << "track " << t << " shares channel " << *channels.begin() + 1 << " with another part";
  }
}

// TimGM6mb, the soundfont the songs are balanced on, has stereo samples whose channels nearly
// cancel when a speaker or a mono output adds them (measured left/right correlation in brackets).
TEST_P(SongFile, NoPartChoosesAnInstrumentThatVanishesInMono) {
  const std::map<int, const char*> cancelling = {{48, "String Ensemble 1 (-0.89)"},
                                                 {50, "Synth Strings 1 (-0.63)"},
                                                 {88, "New Age pad (-0.39)"},
                                                 {92, "Bowed pad (-0.10)"}};
  for (std::size_t t = 1; t < song_.tracks.size(); ++t) {
    for (const Event& e : song_.tracks[t]) {
      if (e.IsChannelMessage() && e.Kind() == 0xC0) {
        const auto found = cancelling.find(e.data1);
        if (found != cancelling.end()) ADD_FAILURE() << "track " << t << " chooses " << found->second;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInSongs, SongFile,
    ::testing::Values(SongMeasures{"song1.mid", 6, 96, 500000, 11230, std::nullopt},
                      SongMeasures{"song2.mid", 6, 96, 384000, 29286, std::nullopt},
                      SongMeasures{"song3.mid", 5, 96, 596000, 12809, std::nullopt},
                      SongMeasures{"reward_song.mid", 11, 384, 740740, 33032, 31240}),
    [](const ::testing::TestParamInfo<SongMeasures>& info) {
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
      return name;
    });

// ---- Help page -------------------------------------------------------------------------------

bool IsValidUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

TEST(HelpPage, IsAnHtml5PageThatDeclaresItsUtf8CharacterSetEarly) {
  const Bytes bytes = ReadFile(MediaPath("../dovrelv1.0.html"));
  const std::string page(bytes.begin(), bytes.end());
  std::string lower = page;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });

  EXPECT_EQ(lower.rfind("<!doctype html>", 0), 0u);
  const std::size_t charset = lower.find("<meta charset=\"utf-8\">");
  ASSERT_NE(charset, std::string::npos);
  EXPECT_LT(charset, 1024u) << "a browser only looks for the character set in the first 1024 bytes";
  EXPECT_TRUE(IsValidUtf8(page)) << "the page is not the UTF-8 it declares";
  for (const char* activity : {"加法", "拼音汉字测试", "唐诗选辑", "背景色", "停止", "Esc"}) {
    EXPECT_NE(page.find(activity), std::string::npos) << activity;
  }
}

// Code points of a valid UTF-8 text, each with the line it stands on.
std::vector<std::pair<char32_t, int>> CodePointsWithLines(const std::string& text) {
  std::vector<std::pair<char32_t, int>> points;
  int line = 1;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    char32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.emplace_back(point, line);
    line += point == U'\n';
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

bool IsChineseWritten(char32_t point) {
  return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
         (point >= 0xFF00 && point <= 0xFFEF);
}

// A browser shows a line break in the source as a blank, which between Chinese characters or
// after a full stop is a stray gap in the sentence: the page's Chinese text runs on unbroken.
TEST(HelpPage, BreaksNoLineInsideChineseText) {
  const Bytes bytes = ReadFile(MediaPath("../dovrelv1.0.html"));
  const std::string page(bytes.begin(), bytes.end());
  ASSERT_TRUE(IsValidUtf8(page));
  const auto points = CodePointsWithLines(page);
  auto blank = [](char32_t point) { return point == U' ' || point == U'\t' || point == U'\n' || point == U'\r'; };
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].first != U'\n') continue;
    std::size_t before = i, after = i + 1;
    while (before > 0 && blank(points[before - 1].first)) --before;
    while (after < points.size() && blank(points[after].first)) ++after;
    if (before > 0 && after < points.size() && IsChineseWritten(points[before - 1].first) &&
        IsChineseWritten(points[after].first)) {
      ADD_FAILURE() << "line " << points[i].second << " ends inside Chinese text";
    }
  }
}

}  // namespace
