#pragma once
// A hidden GL 3.3 window with the real device, screen and image list. Tests skip (with the
// reason) only where no GL context can be made at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/GlContext.h"
#include "platform/GlGraphicsDevice.h"
#include "render/OmegaImageList.h"
#include "render/OmegaScreen.h"

namespace karvo::test {

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    GlContext* context = SharedContext(why);
    if (!context) GTEST_SKIP() << "no OpenGL 3.3 context here: " << why;
    try {
      device_ = std::make_unique<GlGraphicsDevice>(*context);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no usable OpenGL 3.3 device here: " << e.what();
    }
    device_->PresentToWindow = false;
    screen.Width = 64;
    screen.Height = 64;
    screen.SetDevice(device_.get());
    list.OmegaScreen = &screen;
  }
  void TearDown() override {
    list.Clear();
    screen.SetDevice(nullptr);
    device_.reset();
  }

  // One hidden window for the whole program, made on first use and kept to the end: a driver
  // loaded and unloaded per test costs time and leaves its own allocations behind.
  static GlContext* SharedContext(std::string& why) {
    static std::string failure;
    static GlContext* context = [] {
      try {
        GlContextOptions options;
        options.Hidden = true;
        options.Width = 64;
        options.Height = 64;
        return GlContext::Create(options).release();
      } catch (const std::exception& e) {
        failure = e.what();
        return static_cast<GlContext*>(nullptr);
      }
    }();
    why = failure;
    return context;
  }

  GlGraphicsDevice& Device() { return *device_; }
  // The whole surface after the frame, rows top to bottom.
  TPicture Surface() { return screen.ReadPixels(0, 0, screen.Width, screen.Height); }

  static const uint8_t* PixelAt(const TPicture& p, int x, int y) {
    return &p.Rgba[(static_cast<size_t>(y) * p.Width + x) * 4];
  }

  TOmegaScreen screen;
  TOmegaImageList list;

 private:
  std::unique_ptr<GlGraphicsDevice> device_;
};

inline TPicture Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  TPicture p;
  p.Width = w;
  p.Height = h;
  for (int i = 0; i < w * h; ++i) p.Rgba.insert(p.Rgba.end(), {r, g, b, a});
  return p;
}

// Largest difference of any channel of any pixel, and how many pixels differ at all.
struct PictureDifference {
  int MaxChannel = 0;
  int Pixels = 0;
};
inline PictureDifference Compare(const TPicture& a, const TPicture& b) {
  PictureDifference d;
  if (a.Width != b.Width || a.Height != b.Height) return {255, a.Width * a.Height};
  for (size_t i = 0; i < a.Rgba.size(); i += 4) {
    int m = 0;
    for (int c = 0; c < 4; ++c) m = std::max(m, std::abs(a.Rgba[i + c] - b.Rgba[i + c]));
    d.MaxChannel = std::max(d.MaxChannel, m);
    d.Pixels += m > 0;
  }
  return d;
}

}  // namespace karvo::test
