/*
 * Describes the mask to scripts as a component without extra members.
 */
#include "host/widgets/RectMask2D.h"

#include "host/script/Class.h"

namespace host {

void RectMask2D::Describe(script::Class<RectMask2D>& c) {
    c.Extends<Component>();
}

}  // namespace host
