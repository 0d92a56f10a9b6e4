#pragma once

#include "host/graph/Component.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

// Fades and switches off hits for a whole subtree. Alphas multiply down the tree; a group that ignores its
// parent groups starts afresh.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(script::Class<CanvasGroup>& c);
};

}  // namespace host
