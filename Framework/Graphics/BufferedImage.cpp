/*
 * Growth replaces the DIB with a new object, so pixel pointers, the memory DC and Dib() results
 * taken earlier must be fetched again.
 */
#include "Framework/Graphics/BufferedImage.h"

#include <algorithm>

namespace Marl::Graphics {

BufferedImage::BufferedImage(int width, int height) : dib_(new DibImage32(true)) {
    dib_->Create({width, -height});
}

BufferedImage::~BufferedImage() { delete dib_; }

bool BufferedImage::EnsureSize(Point size) {
    int width = Width();
    int height = Height();
    if (width >= size.x && height >= size.y) return true;
    delete dib_;
    dib_ = new DibImage32(true);
    // A 100 by 50 buffer asked for 80 by 60 becomes 100 by 60.
    dib_->Create({std::max(size.x, width), -std::max(size.y, height)});
    return true;
}

}  // namespace Marl::Graphics
