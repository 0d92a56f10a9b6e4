/*
 * Gives a set of outlined texts random looks on a timer. Start collects the line components from
 * the numbered children, Update counts time and draws which lines change, and shuffle writes the
 * new values and refreshes the line.
 */
#include "ui/effects/LinedTextTests.h"

#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "ui/effects/UITextureLine.h"

#include <fmt/format.h>

namespace ui {

namespace {

host::Color RandomColor(host::Random& random) {
    return {random.Value(), random.Value(), random.Value(), 1.0f};
}

}  // namespace

LinedTextTests::LinedTextTests() {
    UseHooks(host::kUpdate);
}

void LinedTextTests::Start() {
    // The list is rebuilt from the children, so saved entries are dropped. A child that is missing
    // or lacks the component is skipped.
    linedTexts.clear();
    for (int32_t i = 1; i <= kTexts; ++i) {
        if (host::Transform* child = transform().Find(fmt::format("txt_{}", i))) {
            if (auto* line = child->gameObject().GetComponent<UITextureLine>()) {
                linedTexts.emplace_back(line);
            }
        }
    }
}

void LinedTextTests::Update() {
    // The check comes before this frame's time is added. With frames of 0.1 s the counter reaches
    // 0.2 at the end of the second frame, and the lines change on the third.
    if (triggerCounter >= kPeriod) {
        host::Random& random = host::Random::Engine();
        for (const host::Ref<UITextureLine>& line : linedTexts) {
            // An even draw of 1 to 9: a little under half of the lines change each time.
            if (line && random.Range(1, 10) % 2 == 0) {
                shuffle(*line);
            }
        }
        triggerCounter = 0.0f;
    }
    triggerCounter += host::Time::deltaTime();
}

void LinedTextTests::shuffle(UITextureLine& line) {
    host::Random& random = host::Random::Engine();
    line.OutlineWidth = random.Range(kMinWidth, kMaxWidth);
    line.OutShadowWidth = random.Range(kMinWidth, kMaxWidth);
    line.InShadowWidthX = random.Range(kMinWidth, kMaxWidth);
    line.InShadowWidthY = random.Range(kMinWidth, kMaxWidth);
    line.OutlineColor = RandomColor(random);
    line.InlineColor = RandomColor(random);
    line._Refresh();
}

void LinedTextTests::Describe(host::script::Class<LinedTextTests>& c) {
    c.Extends<host::Component>();
    c.Saved("linedTexts", &LinedTextTests::linedTexts);
}

}  // namespace ui
