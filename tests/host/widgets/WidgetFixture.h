/*
 * Gives widget tests a world whose canvas has already been through one frame, so that a test can
 * add children and read their rectangles at once; a derived SetUp has to call this one before it
 * uses the canvas.
 */
#pragma once

#include "host/graph/GameObject.h"
#include "host/render/Screen.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasUpdates.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Register.h"
#include "support/HostFixture.h"

namespace host::testing {

// A world with a screen-filling overlay canvas of the reference size.
class WidgetTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        RegisterWidgetClasses();
        HostTest::SetUp();
        CanvasUpdates::Install();
        Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
        canvasObject = GameObject::Create("Canvas", nullptr, true).get();
        canvas = canvasObject->AddComponent<Canvas>();
        Frames(1);
    }

    // The cast is unchecked: it holds for objects made by Child, whose last argument to Create
    // asks for a RectTransform.
    RectTransform& Rect(GameObject& o) { return static_cast<RectTransform&>(o.transform()); }
    GameObject& Child(const char* name, Transform* parent = nullptr) {
        return *GameObject::Create(name, parent ? parent : &canvasObject->transform(), true);
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace host::testing
