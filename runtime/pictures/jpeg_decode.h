#pragma once
// JPEG to RGB through libjpeg, in plain C: libjpeg reports errors with longjmp, and this keeps
// every setjmp in a C frame, so no jump ever crosses a C++ frame.
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct JpegRgb {
  unsigned width;
  unsigned height;
  unsigned char* pixels;  // width * height * 3 bytes, rows top to bottom; release with free()
} JpegRgb;

// Decodes a baseline or progressive JPEG (colour or greyscale) held in memory into RGB.
// Returns 1 and fills `out` on success; 0 for data that is no JPEG, is damaged or ends early,
// or is larger than the program accepts, with `out` untouched.
int DecodeJpegRgb(const unsigned char* data, size_t size, JpegRgb* out);

#ifdef __cplusplus
}
#endif
