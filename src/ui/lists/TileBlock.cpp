/*
 * Hands a tile's corner images over to a shared decoration node once, at start, after which the
 * component has no more work.
 */
#include "ui/lists/TileBlock.h"

#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <string>

namespace ui {

namespace {
constexpr int32_t kCorners = 4;
}

void TileBlock::Start() {
    host::Transform* parent = transform().parent();
    host::Transform* grandparent = parent ? parent->parent() : nullptr;
    host::Transform* decorations = grandparent ? grandparent->Find("node_decos_bg") : nullptr;
    if (decorations) {
        for (int32_t i = 1; i <= kCorners; ++i) {
            // Looks for img_corner1 to img_corner4 by name, so moving one out does not disturb the
            // search for the next; absent ones are skipped.
            if (host::Transform* corner = transform().Find("img_corner" + std::to_string(i))) {
                corner->SetParent(decorations, true);
                // Each corner goes to the front of the sibling list, so the last one moved ends up
                // first.
                corner->SetAsFirstSibling();
            }
        }
    }
    // Runs even when no decoration node was found.
    host::World::Instance().Destroy(this);
}

void TileBlock::Describe(host::script::Class<TileBlock>& c) {
    c.Extends<host::Component>();
    c.Saved("CrossTexture", &TileBlock::CrossTexture);
    c.Saved("IgnoreCrossAdjust", &TileBlock::IgnoreCrossAdjust);
    c.Saved("TopLeft", &TileBlock::TopLeft);
    c.Saved("TopRight", &TileBlock::TopRight);
}

}  // namespace ui
