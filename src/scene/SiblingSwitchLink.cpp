/*
 * Registers the link's fields with the script class under their own names, on top of the base
 * component's; it runs no logic and only makes the link's data reachable.
 */
#include "scene/SiblingSwitchLink.h"

#include "host/graph/Transform.h"
#include "host/script/Class.h"

namespace scene {

void SiblingSwitchLink::Describe(host::script::Class<SiblingSwitchLink>& c) {
    c.Extends<host::Component>();
    c.Saved("initTop", &SiblingSwitchLink::initTop);
    c.Saved("id", &SiblingSwitchLink::id);
    c.Saved("switchesUnits", &SiblingSwitchLink::switchesUnits);
    c.Saved("switchesNodes", &SiblingSwitchLink::switchesNodes);
    c.Saved("layerL", &SiblingSwitchLink::layerL);
    c.Saved("layerU", &SiblingSwitchLink::layerU);
}

}  // namespace scene
