#pragma once

#include <cstdint>
#include <string>

namespace jigsaw {

// The collection's pictures, drawn as SVG in picture space (0..kWidth across, 0..kHeight down).
class JigsawPictures {
public:
    static constexpr int32_t kCount = 18;
    static constexpr double kWidth = 480.0;
    static constexpr double kHeight = 360.0;

    // The drawing of picture `index` (0-based): SVG elements, with their own <defs>, that fill the whole box.
    static std::string Body(int32_t index);
};

}  // namespace jigsaw
