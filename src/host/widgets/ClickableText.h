#pragma once

#include "host/input/EventHandlers.h"
#include "host/widgets/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A text whose character ranges can be clicked. Before layout it removes the markers "<href>" and "</href>";
// at every mesh build a subclass registers ranges of the shown text (byte positions), each drawn in its colour;
// a click on a glyph of a range calls that range's callback with the range's shown text.
class ClickableText : public Text, public PointerClickHandler {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr std::string_view kOpenMarker = "<href>";
    static constexpr std::string_view kCloseMarker = "</href>";

    struct Range {
        int32_t start = 0;
        int32_t length = 0;
        Color color;
        Callback callback;
        std::vector<Rect> boxes;  // glyph boxes in local units, found by the last mesh build
    };

    // Refuses (false, with a warning) a range without a callback, with a start outside the shown text, a length
    // of 0 or less, or an end past the text.
    bool AddRange(int32_t start, int32_t length, const Color& color, Callback callback);
    void ClearRanges() { ranges_.clear(); }
    const std::vector<Range>& ranges() const { return ranges_; }
    // The text as laid out: the markers taken out.
    const std::string& shownText() const { return shown_; }
    static std::string RemoveMarkers(std::string_view text);

    // Calls the callback of every range with a glyph under the point (local units); answers how many it called.
    int32_t ClickAt(const glm::vec2& localPoint);
    void OnPointerClick(PointerEventData& eventData) override;
    static void Describe(script::Class<ClickableText>& c);

protected:
    // Before layout, and after it once the ranges are emptied.
    virtual void GetListeners() {}
    virtual void AddListeners() {}
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Range> ranges_;
    std::string shown_;
};

}  // namespace host
