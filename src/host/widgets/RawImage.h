#pragma once

#include "host/widgets/Graphic.h"

#include <memory>

namespace host {

// A whole texture (or the part `uvRect` names, in 0..1) stretched over the rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    const Rect& uvRect() const { return uvRect_; }
    void setUvRect(const Rect& uv);

    std::shared_ptr<Texture> mainTexture() const override;
    void SetNativeSize() override;
    static void Describe(script::Class<RawImage>& c);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace host
