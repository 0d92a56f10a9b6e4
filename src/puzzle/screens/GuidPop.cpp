/*
 * Registers the script-side Show as the overload that takes no arguments.
 */
#include "puzzle/screens/GuidPop.h"

#include "host/script/Class.h"

namespace minigame_6 {

void GuidPop::Describe(host::script::Class<GuidPop>& c) {
    c.Extends<UI_Common>();
    c.Method("Show", [](GuidPop& pop) { pop.Show(); });
}

}  // namespace minigame_6
