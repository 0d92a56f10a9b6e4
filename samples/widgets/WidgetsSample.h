#pragma once

namespace host {
class GameObject;
}

namespace samples {

// A cream card with a title, a nine-sliced green button with its label, a round stencil mask showing part of a
// striped picture, and a ring filled to two thirds, on a 750 x 1334 canvas. Answers the canvas object.
host::GameObject* BuildWidgetsSample();

}  // namespace samples
