#pragma once

#include "host/core/Math.h"
#include "host/render/Renderer.h"
#include "host/text/TextGenerator.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace host {

class Font;

// Text drawn in the world: `fontSize` pixels of glyph drawn `characterSize` world units a pixel, placed by its
// anchor around the object's origin. `bounds` tells the laid-out text's extent in world units.
class TextRenderer : public Renderer {
public:
    TextRenderer();

    std::string text;
    std::shared_ptr<Font> font;
    int32_t fontSize = 48;
    float characterSize = 0.01f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;

    const UIVertexList* mesh() override;
    std::shared_ptr<Texture> mainTexture() const override;
    // The laid-out text's rectangle in local world units (its centre and half sizes are its bounds).
    Rect bounds();
    static void Describe(script::Class<TextRenderer>& c);

private:
    void Build();

    // What the mesh was built from: it is built again only when one of them changes.
    struct Inputs {
        std::string text;
        const Font* font = nullptr;
        uint32_t atlas = 0;
        int32_t fontSize = 0;
        float characterSize = 0.0f;
        Color color;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool operator==(const Inputs&) const = default;
    };
    Inputs Current() const;

    UIVertexList mesh_;
    Rect bounds_;
    std::optional<Inputs> built_;
    TextGenerator generator_;
};

}  // namespace host
