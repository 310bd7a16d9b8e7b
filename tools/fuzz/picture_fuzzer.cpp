// Feeds arbitrary bytes to the picture decoder: it must give a picture or the null picture,
// never crash, hang or read outside the bytes.
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

#include "runtime/pictures/picture.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Qt finds its image plugins (ICO) through the application object. Its readers' complaints
  // about damaged input would drown the fuzzer's own report.
  static QCoreApplication* app = new QCoreApplication(*argc, *argv);
  (void)app;
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const rt::DecodedPicture picture = rt::DecodedPicture::Decode({data, size});
  volatile unsigned sink = 0;
  for (int i = 0; i < picture.FrameCount(); ++i) {
    const QImage& frame = picture.Frame(i);
    if (frame.size() != picture.Size()) __builtin_trap();
    sink = sink + frame.pixel(frame.width() - 1, frame.height() - 1) + picture.FrameDelay(i);
  }
  return 0;
}
