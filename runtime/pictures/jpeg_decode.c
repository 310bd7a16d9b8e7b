#include "runtime/pictures/jpeg_decode.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>
#include <jerror.h>

/* Larger pictures are refused rather than risking the memory they would need. */
enum { kMaxPixels = 1 << 25, kMaxScans = 500 };

typedef struct ErrorManager {
  struct jpeg_error_mgr base;
  struct jpeg_progress_mgr progress;
  jmp_buf failed;
} ErrorManager;

static void Fail(j_common_ptr cinfo) {
  ErrorManager* manager = (ErrorManager*)cinfo->err;
  longjmp(manager->failed, 1);
}

/* Warnings stay silent; data that ends early is a failure, not a picture padded with grey. */
static void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) Fail(cinfo);
}

/* A damaged progressive file can carry endless scans; stop it before it costs seconds. */
static void OnProgress(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && ((j_decompress_ptr)cinfo)->input_scan_number > kMaxScans)
    Fail(cinfo);
}

int DecodeJpegRgb(const unsigned char* data, size_t size, JpegRgb* out) {
  struct jpeg_decompress_struct cinfo;
  ErrorManager errors;
  unsigned char* volatile pixels = NULL;

  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = Fail;
  errors.base.emit_message = OnMessage;
  errors.progress.progress_monitor = OnProgress;
  if (setjmp(errors.failed)) {
    jpeg_destroy_decompress(&cinfo);
    free(pixels);
    return 0;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.progress = &errors.progress;
  jpeg_mem_src(&cinfo, data, (unsigned long)size);
  if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) Fail((j_common_ptr)&cinfo);
  if ((size_t)cinfo.image_width * cinfo.image_height > kMaxPixels) Fail((j_common_ptr)&cinfo);
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3) Fail((j_common_ptr)&cinfo);

  const size_t stride = (size_t)cinfo.output_width * 3;
  pixels = malloc(stride * cinfo.output_height);
  if (pixels == NULL) Fail((j_common_ptr)&cinfo);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels + stride * cinfo.output_scanline;
    if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) Fail((j_common_ptr)&cinfo);
  }
  jpeg_finish_decompress(&cinfo);

  out->width = cinfo.output_width;
  out->height = cinfo.output_height;
  out->pixels = pixels;
  jpeg_destroy_decompress(&cinfo);
  return 1;
}
