/*
 * Keeps a raycaster listed with the event system exactly between its enable and disable calls, and
 * describes its priority to scripts.
 */
#include "host/input/Raycaster.h"

#include "host/input/EventSystem.h"
#include "host/script/Class.h"

namespace host {

void Raycaster::OnEnable() {
    EventSystem::Instance().AddRaycaster(*this);
}

void Raycaster::OnDisable() {
    EventSystem::Instance().RemoveRaycaster(*this);
}

void Raycaster::Describe(script::Class<Raycaster>& c) {
    c.Extends<Component>();
    c.Property("sortOrderPriority", &Raycaster::sortOrderPriority);
}

}  // namespace host
