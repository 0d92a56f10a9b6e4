#pragma once

#include "host/widgets/InputField.h"
#include "host/widgets/Text.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace host::clips {
class ClipGraphic;
}

namespace ui {

// A chat line whose words in angle brackets that name a clip of the emoji prototype become inline boxes, each with
// a copy of the prototype playing that clip in a loop. A separate text gets enough "_" to underline every line.
class HyperText : public host::Text {
public:
    static constexpr int32_t sizeScale = 50;
    static constexpr float normalWidth = 1.5f;
    static constexpr float bigWidth = 4.0f;
    static constexpr int32_t kBigSize = 150;
    static constexpr float kBigWidth2 = 1.21f;
    static constexpr const char* kFallbackClip = "laugh";

    host::Ref<host::clips::ClipGraphic> emojiProtype;
    host::Ref<host::Text> underline;
    std::vector<std::string> emojiNameList;
    std::set<int32_t> pHIdxSet;
    std::vector<glm::vec3> posList;
    std::vector<host::Ref<host::clips::ClipGraphic>> emojiList;
    bool needUpdate = false;
    bool doGenEmoji = false;
    std::string oriStr;
    bool is_input = false;
    int32_t lineCount = 0;
    int32_t prevUnderLineCount = 0;
    int32_t underLineCount = 0;
    std::vector<std::string> bigEmoji{"Tamber", "luck", "Love", "halloween12"};
    std::vector<std::string> bigEmoji2{"halloween9", "halloween10", "halloween11", "halloween13"};

    HyperText();
    const std::string& GetText() const { return oriStr; }
    void setText(const std::string& value) override;
    std::string GenerateText(const std::string& inputString);
    std::string EmojiPlaceHolder(const std::string& matched);
    void GenerateEmoji();
    void calcUnderline(float lastPos);

    void Start() override;
    void Update() override;
    static void Describe(host::script::Class<HyperText>& c);

protected:
    void OnPopulateMesh(host::VertexHelper& vh) override;

private:
    bool isBig(const std::string& name) const;
    bool isBig2(const std::string& name) const;
    std::set<int32_t> boxSources_;
};

// A chat input that shows its text through a `HyperText` while the player is not editing, so that emoji play.
class HyperInput : public host::InputField {
public:
    static constexpr const char* kShowPath = "mask/textToShow";

    host::Ref<HyperText> textToShow;

    void AppendMsg(const std::string& str);
    virtual void ForceAppend(const std::string& input);
    void OnPointerClick(host::PointerEventData& eventData) override;

    void Start() override;
    static void Describe(host::script::Class<HyperInput>& c);

private:
    void showHyperText();
};

}  // namespace ui
