#include "peer_png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "qt/image_files.h"

namespace zefrin::peers {
namespace {

// saveImageFile: encoding with Zefrin's own writer, the check of the
// encoded bytes, and the file written through a temporary one.
class ZefrinCheckedSave final : public PngWriter {
 public:
  ZefrinCheckedSave() {
    for (const ImageCodec& codec : imageEncoders()) {
      if (codec.format == "png") png_ = codec;
    }
  }
  std::string name() const override { return "Zefrin checked save"; }
  bool isZefrin() const override { return true; }
  std::string write(const RasterImage& image, const std::string& path) override {
    return saveImageFile(image, path, png_).error;
  }

 private:
  ImageCodec png_;
};

// libpng straight to a file: 8-bit RGB (the pixel's fourth byte left out),
// zlib level 6, every row with the Up filter.
class LibPng final : public PngWriter {
 public:
  std::string name() const override { return "libpng, level 6, Up filter"; }
  std::string write(const RasterImage& image, const std::string& path) override {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return "cannot open " + path;
    const bool written = writeRows(image, file);
    const bool closed = std::fclose(file) == 0;
    return written && closed ? std::string() : "libpng failed";
  }

 private:
  // No C++ objects live in this frame: libpng reports errors by longjmp.
  static bool writeRows(const RasterImage& image, FILE* file) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
      png_destroy_write_struct(&png, nullptr);
      return false;
    }
    if (setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_set_bgr(png);                          // bytes in memory: blue, green, red, alpha
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // on writing: drop the fourth byte
    for (int32_t y = 0; y < image.height(); ++y) {
      png_write_row(png, reinterpret_cast<png_const_bytep>(image.row(y)));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
  }
};

// cv::imwrite with its default PNG settings, from a BGR Mat.
class OpenCvImwrite final : public PngWriter {
 public:
  explicit OpenCvImwrite(const RasterImage& image) {
    const cv::Mat bgra(image.height(), image.width(), CV_8UC4, const_cast<Pixel*>(image.data()));
    cv::cvtColor(bgra, bgr_, cv::COLOR_BGRA2BGR);
  }
  std::string name() const override { return "OpenCV imwrite (defaults)"; }
  std::string write(const RasterImage&, const std::string& path) override {
    return cv::imwrite(path, bgr_) ? std::string() : "imwrite failed";
  }

 private:
  cv::Mat bgr_;
};

}  // namespace

std::vector<std::unique_ptr<PngWriter>> makePngWriters(const RasterImage& image) {
  std::vector<std::unique_ptr<PngWriter>> writers;
  writers.push_back(std::make_unique<ZefrinCheckedSave>());
  writers.push_back(std::make_unique<LibPng>());
  writers.push_back(std::make_unique<OpenCvImwrite>(image));
  return writers;
}

}  // namespace zefrin::peers
