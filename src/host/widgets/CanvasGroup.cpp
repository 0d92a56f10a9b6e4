/*
 * Registers the group's fade and hit settings with the script layer by member pointer, with no
 * setter of this class in between.
 */
#include "host/widgets/CanvasGroup.h"

#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

namespace host {

void CanvasGroup::Describe(script::Class<CanvasGroup>& c) {
    c.Extends<Component>();
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    c.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace host
