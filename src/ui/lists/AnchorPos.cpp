/*
 * Copies the transform's positions into plain fields on each update; anchor is the local position
 * with z zeroed.
 */
#include "ui/lists/AnchorPos.h"

#include "host/graph/Transform.h"
#include "host/script/Class.h"

namespace ui {

void AnchorPos::Update() {
    pos = transform().position();
    local = transform().localPosition();
    anchor = {local.x, local.y, 0.0f};
}

void AnchorPos::Describe(host::script::Class<AnchorPos>& c) {
    c.Extends<host::Component>();
}

}  // namespace ui
