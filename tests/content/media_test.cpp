// Reads every built-in picture byte by byte and checks the measures the program relies on: the
// format and its version, sizes, palettes, frames with their delays, disposal and transparency,
// loop counts, JPEG coding, BMP and ICO colour depths.
#include <gif_lib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadMedia(const std::string& name) {
  std::ifstream in(std::string(LEARNBOX_MEDIA_DIR) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned Le16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | std::uint32_t{Le16(b, at + 2)} << 16; }
unsigned Be16(const Bytes& b, std::size_t at) { return b.at(at) << 8 | b.at(at + 1); }

// ---- GIF: the block structure, without decoding the pixels --------------------------------------

struct GifFrameInfo {
  unsigned left = 0, top = 0, width = 0, height = 0;
  bool hasLocalTable = false;
  bool hasControl = false;  // a graphic control block stands before the frame
  unsigned delayCs = 0, disposal = 0;
  bool transparent = false;
  unsigned transparentIndex = 0;
};

struct GifInfo {
  std::string version;
  unsigned width = 0, height = 0;
  unsigned globalTableSize = 0;  // entries; 0 when there is none
  std::optional<unsigned> loop;  // NETSCAPE loop count
  std::vector<GifFrameInfo> frames;
  bool trailer = false;
};

std::size_t SkipSubBlocks(const Bytes& b, std::size_t at) {
  while (b.at(at) != 0) at += b.at(at) + 1;
  return at + 1;
}

GifInfo ParseGif(const Bytes& b) {
  GifInfo info;
  info.version.assign(b.begin(), b.begin() + 6);
  info.width = Le16(b, 6);
  info.height = Le16(b, 8);
  const unsigned packed = b.at(10);
  std::size_t at = 13;
  if (packed & 0x80) {
    info.globalTableSize = 2u << (packed & 7);
    at += 3 * info.globalTableSize;
  }
  GifFrameInfo pending;
  while (at < b.size()) {
    const std::uint8_t kind = b.at(at);
    if (kind == 0x3B) {
      info.trailer = true;
      break;
    }
    if (kind == 0x21) {
      const std::uint8_t label = b.at(at + 1);
      if (label == 0xF9) {
        const unsigned flags = b.at(at + 3);
        pending.hasControl = true;
        pending.disposal = (flags >> 2) & 7;
        pending.transparent = flags & 1;
        pending.delayCs = Le16(b, at + 4);
        pending.transparentIndex = b.at(at + 6);
      } else if (label == 0xFF && b.at(at + 2) == 11 &&
                 std::string(b.begin() + at + 3, b.begin() + at + 14) == "NETSCAPE2.0") {
        info.loop = Le16(b, at + 16);
      }
      at = SkipSubBlocks(b, at + 2);
    } else if (kind == 0x2C) {
      GifFrameInfo frame = pending;
      frame.left = Le16(b, at + 1);
      frame.top = Le16(b, at + 3);
      frame.width = Le16(b, at + 5);
      frame.height = Le16(b, at + 7);
      const unsigned framePacked = b.at(at + 9);
      frame.hasLocalTable = framePacked & 0x80;
      at += 10;
      if (frame.hasLocalTable) at += 3 * (2u << (framePacked & 7));
      at = SkipSubBlocks(b, at + 1);  // LZW minimum code size, then the data
      info.frames.push_back(frame);
      pending = GifFrameInfo{};
    } else {
      ADD_FAILURE() << "unknown GIF block 0x" << std::hex << int{kind} << " at " << std::dec << at;
      break;
    }
  }
  return info;
}

// Pixels as palette indexes, one raster per frame, through giflib.
std::vector<Bytes> DecodeGifRasters(const std::string& name) {
  const std::string path = std::string(LEARNBOX_MEDIA_DIR) + "/" + name;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
  if (gif == nullptr) {
    ADD_FAILURE() << name << ": " << GifErrorString(error);
    return {};
  }
  std::vector<Bytes> rasters;
  if (DGifSlurp(gif) == GIF_OK) {
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const std::size_t count = std::size_t(image.ImageDesc.Width) * std::size_t(image.ImageDesc.Height);
      rasters.emplace_back(image.RasterBits, image.RasterBits + count);
    }
  } else {
    ADD_FAILURE() << name << ": " << GifErrorString(gif->Error);
  }
  DGifCloseFile(gif, &error);
  return rasters;
}

struct GifCase {
  const char* file;
  const char* version;
  unsigned width, height;
  std::vector<int> delaysCs;    // one per frame; -1: the frame has no graphic control block
  bool transparent;             // every frame marks a transparent index, or none does
  unsigned disposal;            // of every frame that has a control block
  std::optional<unsigned> loop;  // the NETSCAPE loop count; nullopt: no NETSCAPE block
  unsigned paletteSize;         // 0: any size
};

std::vector<int> Delays(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> delays;
  for (auto [count, delay] : runs) delays.insert(delays.end(), count, delay);
  return delays;
}

const std::vector<GifCase>& GifCases() {
  static const std::vector<GifCase> cases = {
      {"splash.gif", "GIF89a", 200, 197, {-1}, false, 0, std::nullopt, 0},
      {"fairy.gif", "GIF89a", 100, 160, Delays({{3, 20}}), true, 2, 0u, 0},
      {"banner.gif", "GIF89a", 528, 29, Delays({{19, -1}}), false, 0, 0u, 0},
      {"minimise.gif", "GIF89a", 32, 32, {0}, true, 0, std::nullopt, 0},
      {"close.gif", "GIF89a", 16, 16, {0}, true, 0, std::nullopt, 0},
      {"smiley.gif", "GIF89a", 32, 32, Delays({{8, 60}}), true, 2, 0u, 0},
      {"reward_15.gif", "GIF89a", 36, 40, Delays({{1, 40}, {11, 20}}), true, 2, 0u, 0},
      {"reward_14.gif", "GIF89a", 26, 40, Delays({{1, 40}, {10, 20}, {1, 40}}), true, 2, 0u, 0},
      {"reward_13.gif", "GIF89a", 22, 36, {150, 23, 23, 30, 23, 23, 23}, true, 2, 10000u, 0},
      {"reward_12.gif", "GIF89a", 34, 40, Delays({{1, 40}, {10, 20}}), true, 2, 0u, 0},
      {"reward_11.gif", "GIF89a", 26, 40, Delays({{1, 40}, {11, 20}}), true, 2, 0u, 0},
      {"reward_10.gif", "GIF89a", 44, 40, Delays({{1, 40}, {17, 20}}), true, 2, 0u, 0},
      {"background1.gif", "GIF89a", 400, 400, {0}, true, 0, std::nullopt, 256},
      {"colour_close.gif", "GIF87a", 16, 16, {-1}, false, 0, std::nullopt, 128},
  };
  return cases;
}

void PrintTo(const GifCase& c, std::ostream* out) { *out << c.file; }

class GifMeasures : public testing::TestWithParam<GifCase> {};

TEST_P(GifMeasures, MatchTheirDescription) {
  const GifCase& want = GetParam();
  const Bytes bytes = ReadMedia(want.file);
  ASSERT_GT(bytes.size(), 13u) << "missing or truncated";
  const GifInfo gif = ParseGif(bytes);
  EXPECT_EQ(gif.version, want.version);
  EXPECT_EQ(gif.width, want.width);
  EXPECT_EQ(gif.height, want.height);
  EXPECT_TRUE(gif.trailer);
  ASSERT_GT(gif.globalTableSize, 0u) << "every picture carries one global palette";
  if (want.paletteSize != 0) {
    EXPECT_EQ(gif.globalTableSize, want.paletteSize);
  }
  EXPECT_EQ(gif.loop, want.loop);
  ASSERT_EQ(gif.frames.size(), want.delaysCs.size());
  for (std::size_t i = 0; i < gif.frames.size(); ++i) {
    const GifFrameInfo& frame = gif.frames[i];
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(frame.left, 0u);
    EXPECT_EQ(frame.top, 0u);
    EXPECT_EQ(frame.width, want.width);
    EXPECT_EQ(frame.height, want.height);
    EXPECT_FALSE(frame.hasLocalTable);
    if (want.delaysCs[i] < 0) {
      EXPECT_FALSE(frame.hasControl);
      continue;
    }
    ASSERT_TRUE(frame.hasControl);
    EXPECT_EQ(frame.delayCs, unsigned(want.delaysCs[i]));
    EXPECT_EQ(frame.transparent, want.transparent);
    EXPECT_EQ(frame.disposal, want.disposal);
    if (frame.transparent) {
      EXPECT_LT(frame.transparentIndex, gif.globalTableSize);
    }
  }
}

// Each frame of an animation shows something new, and a frame with a transparent colour uses it
// at its top left corner, where the figure's ground shows through.
TEST_P(GifMeasures, FramesChangeAndShowTheirGroundThroughTheTransparentColour) {
  const GifCase& want = GetParam();
  const GifInfo gif = ParseGif(ReadMedia(want.file));
  const std::vector<Bytes> rasters = DecodeGifRasters(want.file);
  ASSERT_EQ(rasters.size(), gif.frames.size());
  for (std::size_t i = 0; i < rasters.size(); ++i) {
    ASSERT_EQ(rasters[i].size(), std::size_t(want.width) * want.height);
    for (std::uint8_t index : rasters[i]) ASSERT_LT(index, gif.globalTableSize);
    if (i > 0) {
      EXPECT_TRUE(rasters[i] != rasters[i - 1]) << "frame " << i << " repeats the one before";
    }
    if (gif.frames[i].transparent) {
      EXPECT_EQ(rasters[i][0], gif.frames[i].transparentIndex) << "frame " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifMeasures, testing::ValuesIn(GifCases()),
                         [](const testing::TestParamInfo<GifCase>& info) {
                           std::string name = info.param.file;
                           for (char& c : name) if (c == '.') c = '_';
                           return name;
                         });

TEST(BackgroundOne, UsesItsTransparentIndexForExactlyOnePixel) {
  const GifInfo gif = ParseGif(ReadMedia("background1.gif"));
  ASSERT_EQ(gif.frames.size(), 1u);
  ASSERT_TRUE(gif.frames[0].transparent);
  EXPECT_EQ(gif.frames[0].transparentIndex, 0u);
  const std::vector<Bytes> rasters = DecodeGifRasters("background1.gif");
  ASSERT_EQ(rasters.size(), 1u);
  EXPECT_EQ(std::count(rasters[0].begin(), rasters[0].end(), 0), 1);
}

TEST(Banner, StartsWithEveryBulbUnlit) {
  // The still banner shows its first frame, so that frame must hold the fewest lit colours.
  const std::vector<Bytes> rasters = DecodeGifRasters("banner.gif");
  ASSERT_EQ(rasters.size(), 19u);
  auto distinct = [](const Bytes& raster) {
    std::vector<bool> seen(256);
    for (std::uint8_t index : raster) seen[index] = true;
    return std::count(seen.begin(), seen.end(), true);
  };
  for (std::size_t i = 1; i < rasters.size(); ++i)
    EXPECT_LT(distinct(rasters[0]), distinct(rasters[i])) << "frame " << i;
}

// ---- JPEG: markers up to the first scan --------------------------------------------------------

struct JpegCase {
  const char* file;
  unsigned width, height, components;
};

void PrintTo(const JpegCase& c, std::ostream* out) { *out << c.file; }

class JpegMeasures : public testing::TestWithParam<JpegCase> {};

TEST_P(JpegMeasures, AreBaselineJfifOfTheirSize) {
  const JpegCase& want = GetParam();
  const Bytes b = ReadMedia(want.file);
  ASSERT_GT(b.size(), 4u) << "missing";
  ASSERT_EQ(Be16(b, 0), 0xFFD8u);
  bool jfif = false, frame = false;
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    ASSERT_EQ(b[at], 0xFF) << "marker expected at " << at;
    const std::uint8_t marker = b[at + 1];
    const unsigned length = Be16(b, at + 2);
    if (marker == 0xE0 && std::string(b.begin() + at + 4, b.begin() + at + 9) == std::string("JFIF\0", 5)) {
      jfif = true;
    }
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                              marker != 0xCC;
    if (startOfFrame) {
      EXPECT_EQ(marker, 0xC0) << "not baseline";
      EXPECT_EQ(b.at(at + 4), 8) << "sample precision";
      EXPECT_EQ(Be16(b, at + 5), want.height);
      EXPECT_EQ(Be16(b, at + 7), want.width);
      EXPECT_EQ(b.at(at + 9), want.components);
      frame = true;
    }
    if (marker == 0xDA) break;  // the scan follows
    at += 2 + length;
  }
  EXPECT_TRUE(jfif) << "no JFIF header";
  EXPECT_TRUE(frame) << "no frame header";
  EXPECT_EQ(Be16(b, b.size() - 2), 0xFFD9u) << "no end of image";
}

INSTANTIATE_TEST_SUITE_P(Pictures, JpegMeasures,
                         testing::Values(JpegCase{"poem_panel.jpg", 1024, 198, 1},
                                         JpegCase{"background2.jpg", 1024, 768, 3},
                                         JpegCase{"background3.jpg", 1024, 768, 3},
                                         JpegCase{"background4.jpg", 640, 480, 3}));

// ---- BMP ----------------------------------------------------------------------------------------

struct Bmp {
  unsigned width = 0, height = 0, bitsPerPixel = 0;
  std::uint32_t alphaMask = 0;
  std::size_t pixelsAt = 0;
  bool bottomUp = true;
};

Bmp ParseBmp(const Bytes& b) {
  Bmp bmp;
  EXPECT_EQ(b.at(0), 'B');
  EXPECT_EQ(b.at(1), 'M');
  EXPECT_EQ(Le32(b, 2), b.size()) << "file size field";
  bmp.pixelsAt = Le32(b, 10);
  const std::uint32_t headerSize = Le32(b, 14);
  bmp.width = Le32(b, 18);
  const auto height = std::int32_t(Le32(b, 22));
  bmp.bottomUp = height > 0;
  bmp.height = unsigned(height > 0 ? height : -height);
  bmp.bitsPerPixel = Le16(b, 28);
  const std::uint32_t compression = Le32(b, 30);
  EXPECT_TRUE(compression == 0 || compression == 3) << "compression " << compression;
  if (compression == 3 && headerSize >= 56) bmp.alphaMask = Le32(b, 14 + 52);
  EXPECT_EQ(b.size(), bmp.pixelsAt + std::size_t(bmp.width) * bmp.height * 4);
  return bmp;
}

TEST(TitleEnd, IsA32BitBmpOf305By100) {
  const Bytes b = ReadMedia("title_end.bmp");
  ASSERT_GT(b.size(), 54u) << "missing";
  const Bmp bmp = ParseBmp(b);
  EXPECT_EQ(bmp.width, 305u);
  EXPECT_EQ(bmp.height, 100u);
  EXPECT_EQ(bmp.bitsPerPixel, 32u);
}

TEST(MenuIcons, AreEighteenIconsWithAlphaInOneStrip) {
  const Bytes b = ReadMedia("menu_icons.bmp");
  ASSERT_GT(b.size(), 54u) << "missing";
  const Bmp bmp = ParseBmp(b);
  ASSERT_EQ(bmp.width, 18u * 16u);
  ASSERT_EQ(bmp.height, 15u);
  ASSERT_EQ(bmp.bitsPerPixel, 32u);
  ASSERT_EQ(bmp.alphaMask, 0xFF000000u);
  auto pixel = [&](unsigned x, unsigned y) {  // BGRA
    const unsigned row = bmp.bottomUp ? bmp.height - 1 - y : y;
    return Le32(b, bmp.pixelsAt + (std::size_t(row) * bmp.width + x) * 4);
  };
  for (unsigned icon = 0; icon < 18; ++icon) {
    int clear = 0, solid = 0;
    for (unsigned y = 0; y < 15; ++y) {
      for (unsigned x = icon * 16; x < icon * 16 + 16; ++x) {
        const std::uint32_t alpha = pixel(x, y) >> 24;
        clear += alpha == 0;
        solid += alpha == 255;
      }
    }
    EXPECT_GT(clear, 0) << "icon " << icon << " leaves no white showing";
    EXPECT_GT(solid, 24) << "icon " << icon << " is nearly empty";
  }
  for (unsigned y = 0; y < 15; ++y)
    for (unsigned x = 0; x < 16; ++x) EXPECT_EQ(pixel(16 + x, y), pixel(64 + x, y)) << "icons 1 and 4 differ";
}

// ---- ICO ----------------------------------------------------------------------------------------

struct IcoCase {
  const char* file;
  unsigned bitsPerPixel, colours;
};

void PrintTo(const IcoCase& c, std::ostream* out) { *out << c.file; }

class IcoMeasures : public testing::TestWithParam<IcoCase> {};

TEST_P(IcoMeasures, HoldOne32By32ImageOfTheirColourDepth) {
  const IcoCase& want = GetParam();
  const Bytes b = ReadMedia(want.file);
  ASSERT_GT(b.size(), 22u + 40u) << "missing";
  EXPECT_EQ(Le16(b, 0), 0u);
  EXPECT_EQ(Le16(b, 2), 1u) << "not an icon";
  ASSERT_EQ(Le16(b, 4), 1u) << "image count";
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(b[8], want.colours < 256 ? want.colours : 0u);
  EXPECT_EQ(Le16(b, 12), want.bitsPerPixel);
  const std::uint32_t size = Le32(b, 14), offset = Le32(b, 18);
  ASSERT_EQ(std::size_t(offset) + size, b.size());
  EXPECT_EQ(Le32(b, offset), 40u) << "bitmap header size";
  EXPECT_EQ(Le32(b, offset + 4), 32u);
  EXPECT_EQ(Le32(b, offset + 8), 64u) << "height of colour bitmap and mask together";
  EXPECT_EQ(Le16(b, offset + 14), want.bitsPerPixel);
  const std::uint32_t used = Le32(b, offset + 32);
  EXPECT_TRUE(used == 0 || used == want.colours) << used;
  const std::size_t colourRow = (32 * want.bitsPerPixel + 31) / 32 * 4, maskRow = 4;
  EXPECT_EQ(size, 40 + 4 * want.colours + 32 * (colourRow + maskRow));
}

INSTANTIATE_TEST_SUITE_P(Pictures, IcoMeasures,
                         testing::Values(IcoCase{"program.ico", 8, 256}, IcoCase{"emblem.ico", 4, 16}),
                         [](const testing::TestParamInfo<IcoCase>& info) {
                           return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

}  // namespace
