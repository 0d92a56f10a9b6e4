#pragma once

#include "host/input/EventHandlers.h"
#include "host/script/Function.h"
#include "host/widgets/Text.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ui {

// A rich text with inline boxes and links. A number N.M in angle brackets becomes a box N.M font sizes wide, and
// the k-th object of `itemList` moves onto the k-th box; "<alink=NAME>TEXT</a>" underlines TEXT and gives it hit
// boxes, one per line it covers. Glyph numbers come from the laid-out text itself.
class MixText : public host::Text {
public:
    struct LinkInfo {
        int32_t StartIndex = -1;
        int32_t EndIndex = -1;
        std::string Name;
        std::vector<host::Rect> Boxes;
        // The visible text's place in the display text, in 16-bit units.
        int32_t sourceStart = 0;
        int32_t sourceEnd = 0;
    };

    static constexpr host::Color32 kUnderlineColor{19, 102, 240, 255};
    // How far below a box's middle its item sits, in font sizes.
    static constexpr float kItemDrop = 0.18f;

    std::vector<host::Ref<host::GameObject>> itemList;
    std::set<int32_t> pHIdxSet;
    std::vector<glm::vec3> posList;
    std::vector<LinkInfo> _mLinkInfos;
    bool needUpdate = false;
    std::string oriStr;

    const std::string& GetText() const { return oriStr; }
    void SetText(const std::string& str);
    void setText(const std::string& value) override;
    std::string GenerateText(const std::string& inputString);
    std::string PlaceHolder(const std::string& matched) const;
    virtual std::string GetOutputText(const std::string& inputString, std::vector<int32_t>& link_index);
    void SetObjPos();
    virtual void SetPointClickFunc(host::script::Function) {}

    void Awake() override;
    void Start() override;
    static void Describe(host::script::Class<MixText>& c);

protected:
    void OnPopulateMesh(host::VertexHelper& vh) override;

private:
    void findLinkGlyphs(const std::vector<host::UIVertex>& mesh, const std::vector<int32_t>& meshQuadOfLaid);
    void addUnderlines(host::VertexHelper& vh);
    // Display-text positions (16-bit units) of the boxes.
    std::set<int32_t> boxSources_;
};

// Inline boxes and links that report a click on a link to a script function, with the link's name.
class LinksMixText : public MixText, public host::PointerClickHandler {
public:
    host::script::Function pointClickFunc;

    void SetPointClickFunc(host::script::Function func) override;
    void OnPointerClick(host::PointerEventData& eventData) override;
    // The name of the link with a box under the point (local units), or empty.
    std::string LinkAt(const glm::vec2& point) const;
    static void Describe(host::script::Class<LinksMixText>& c);
};

}  // namespace ui
