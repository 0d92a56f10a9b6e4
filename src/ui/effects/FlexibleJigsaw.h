#pragma once

#include "host/graph/Component.h"
#include "host/widgets/BaseMeshEffect.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Material;
class RectTransform;
}  // namespace host

namespace ui {

// A jigsaw piece's fade, and its place for the picture shader: uv2 holds its rectangle within the grid, uv3 its
// turn in radians.
class JigsawSelector : public host::BaseMeshEffect {
public:
    JigsawSelector();
    float fTimer = 0.0f;
    float fDuration = 1.0f;
    float alphaS = 1.0f;
    float alphaT = 0.5f;
    bool stable = true;
    bool engaged = false;

    void SetAlpha(float _alpha, float _duration);
    JigsawSelector* Enagage(bool _engage);
    bool Enagaged() const { return engaged; }
    void SetDirty();

    void Update() override;
    void ModifyMesh(host::VertexHelper& vh) override;
    static void Describe(host::script::Class<JigsawSelector>& c);

private:
    void setGraphicAlpha(float alpha);
};

// A picture area cut into columns x rows jigsaw cells that the scripts reveal or hide one by one; each cell has a
// body, two tabs and two recover pieces in a checkerboard, and connector lines run along the inner borders.
// Everything under the grid draws through a stencil test, so only inside the mask.
class FlexibleJigsaw : public host::Component {
public:
    struct JSSels {
        std::vector<host::Ref<JigsawSelector>> subSels;
        std::vector<host::Ref<host::GameObject>> listRecovers;
        int32_t stype = 0;
        bool active = false;
        float duration = 0.0f;

        void SetAlpha(float _alpha, bool _active, float _duration);
    };

    int32_t m_column = 2;
    int32_t m_row = 2;
    std::vector<JSSels> listSelectors;
    std::map<std::string, std::shared_ptr<host::Material>, std::less<>> dict_replaceMat;
    std::vector<glm::vec2> listAnchoredV;
    std::vector<glm::vec2> listAnchoredH;

    void Init(int32_t _column, int32_t _row);
    void SetMask(int32_t _idx, bool _active, float _duration, bool _flush);
    std::shared_ptr<host::Material> getMaterial(const std::string& shaderName,
                                                const std::shared_ptr<host::Material>& oriMaterial);
    // The piece scale of a grid: a 3 x 2 grid has scale 1.
    static float PieceScale(int32_t column, int32_t row);

    void Start() override;
    static void Describe(host::script::Class<FlexibleJigsaw>& c);

private:
    host::RectTransform* layCell(host::Transform& cells, int32_t k, glm::vec2 at, glm::vec2 size);
    void layConnector(host::Transform& mask, const char* prefix, int32_t k, const std::vector<glm::vec2>& anchored,
                      bool vertical, glm::vec2 cellSize, float scale, glm::vec2 at, bool turned);
    void flush();
};

}  // namespace ui
