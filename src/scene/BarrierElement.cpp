/*
 * Registers the barrier's shape fields for saving under their own names, derived `line`,
 * `distFactor` and `sqrRadius` included, so a loaded barrier needs no recomputing; `luaCallback`
 * is not registered.
 */
#include "scene/BarrierElement.h"

#include "host/script/Class.h"

namespace scene {

void BarrierElement::Describe(host::script::Class<BarrierElement>& c) {
    c.Extends<host::Component>();
    c.Saved("bType", &BarrierElement::bType);
    c.Saved("pType", &BarrierElement::pType);
    c.Saved("leftBottom", &BarrierElement::leftBottom);
    c.Saved("rightTop", &BarrierElement::rightTop);
    c.Saved("line", &BarrierElement::line);
    c.Saved("distFactor", &BarrierElement::distFactor);
    c.Saved("radius", &BarrierElement::radius);
    c.Saved("sqrRadius", &BarrierElement::sqrRadius);
}

}  // namespace scene
