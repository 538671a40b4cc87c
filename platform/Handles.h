#pragma once

#include "platform/WindowNumbers.h"

#include <cstdint>
#include <memory>

namespace orvanta {

// A window as the registry knows it. It reads null once the window is closed, also when its
// number is reused by a later window.
class WindowRef {
  public:
    WindowRef() = default;
    explicit WindowRef(std::uint64_t serial) : serial_(serial) {}

    explicit operator bool() const;
    // The window's number while it is open, else 0.
    WindowNumber number() const;
    std::uint64_t serial() const { return serial_; }
    friend bool operator==(const WindowRef&, const WindowRef&) = default;

  private:
    std::uint64_t serial_ = 0;
};

// A view on screen: a control, or an image view made by CreateImageView. It reads null once the
// view is removed.
struct ViewHandle;
class ViewRef {
  public:
    ViewRef() = default;
    explicit ViewRef(std::shared_ptr<ViewHandle> handle) : handle_(std::move(handle)) {}

    explicit operator bool() const;
    ViewHandle* handle() const { return handle_.get(); }
    friend bool operator==(const ViewRef& a, const ViewRef& b) { return a.handle_ == b.handle_; }

  private:
    std::shared_ptr<ViewHandle> handle_;
};
using ControlRef = ViewRef;

// A picture loaded from the bundle; shared, so nobody releases it by hand.
struct BundleImage;
using ImageRef = std::shared_ptr<const BundleImage>;
using PicHandle = ImageRef;

// A timer armed with InstallEventLoopTimer; 0 is none.
using TimerRef = std::uint64_t;

} // namespace orvanta
