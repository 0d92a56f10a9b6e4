#pragma once

#include "../input/Fingers.h"
#include "WidgetFixture.h"
#include "host/input/EventSystem.h"
#include "host/widgets/GraphicRaycaster.h"
#include "host/widgets/Image.h"

namespace host::testing {

// The widget world with the event system and a raycaster on the canvas; boxes are placed by screen pixels.
class InteractionTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        EventSystem::Install();
        canvasObject->AddComponent<GraphicRaycaster>();
    }

    // An object with an image covering `size` around the screen point `centre`.
    GameObject& Box(const char* name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
        GameObject& object = Child(name, parent);
        RectTransform& r = Rect(object);
        r.setSizeDelta(size);
        r.setPosition(glm::vec3(centre - kScreenCentre, 0.0f));
        object.AddComponent<Image>();
        return object;
    }

    static constexpr glm::vec2 kScreenCentre{375.0f, 667.0f};
    Fingers fingers{[this](int n) { Frames(n); }};
};

}  // namespace host::testing
