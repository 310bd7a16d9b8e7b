#pragma once
// Pictures held in memory: GIF (87a, 89a, animated), JPEG, BMP and ICO, decoded once into
// ready-to-draw frames.
//
//   rt::DecodedPicture picture = rt::DecodedPicture::Decode(bytes);   // bytes of a whole image file
//   if (picture.IsNull()) { /* no picture: unknown format or damaged data */ }
//   picture.Size();            // logical size (a GIF's screen size)
//   picture.FrameCount();      // 1 for everything but an animated GIF
//   picture.Frame(i);          // frame i, fully composed, as a QImage
//   picture.FrameDelay(i);     // how long frame i stands, in ms
//
// GIF frames are composed on a canvas of the GIF's own size that starts opaque white: each frame
// is drawn at its position, its transparent pixels keep what lies under them, and its disposal
// (leave, restore to white, restore to previous) prepares the canvas for the next frame. So
// every GIF frame is opaque. A frame without a delay of its own stands kDefaultFrameDelay. The
// loop count stored in a GIF is ignored: animations loop without end (see AnimationPlayer).
// JPEG (baseline or progressive, colour or greyscale; CMYK is refused) gives an opaque frame;
// BMP and ICO (the file's first image) keep their alpha channel. A 32-bit BMP has alpha when its
// header gives an alpha mask (version 4 or 5 header with bit fields, as image tools write it);
// the fourth byte of a plain 32-bit BMP without masks is padding, as on Windows.
//
// A DecodedPicture is a cheap value: copies share the decoded frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QSize>

namespace rt {

class DecodedPicture {
 public:
  enum class Format { Gif, Jpeg, Bmp, Ico };

  // How long a GIF frame stands when it carries no delay of its own (no graphic control block,
  // or a delay of 0).
  static constexpr int kDefaultFrameDelay = 50;

  // The null picture: no frames, size 0 × 0.
  DecodedPicture() = default;

  // Recognises the format by its signature and decodes the whole file. Anything that is not one
  // of the four formats, or is damaged or truncated, gives the null picture.
  static DecodedPicture Decode(std::span<const std::uint8_t> bytes);

  bool IsNull() const { return data_ == nullptr; }
  std::optional<Format> GetFormat() const;  // nothing for the null picture
  QSize Size() const;
  int FrameCount() const;
  bool IsAnimated() const { return FrameCount() > 1; }

  // Frame `index` (0 ≤ index < FrameCount()); a null QImage otherwise.
  const QImage& Frame(int index) const;
  // In milliseconds; 0 for a frame that does not exist.
  int FrameDelay(int index) const;

  // The first frame as a window icon. Needs a QGuiApplication.
  QIcon ToIcon() const;

 private:
  struct Data;
  explicit DecodedPicture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

// Cuts a horizontal strip of equal tiles (an image list) into its tiles, left to right; a last
// tile narrower than `tile` is dropped. Each tile is a copy with the strip's alpha.
std::vector<QImage> SliceStrip(const QImage& strip, QSize tile);

}  // namespace rt
