#include "host/widgets/BaseMeshEffect.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Graphic.h"

namespace host {

Graphic* BaseMeshEffect::graphic() const {
    return attached() ? gameObject().GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::RefreshGraphic() const {
    if (Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void BaseMeshEffect::OnEnable() {
    RefreshGraphic();
}

void BaseMeshEffect::OnDisable() {
    RefreshGraphic();
}

void BaseMeshEffect::Describe(script::Class<BaseMeshEffect>& c) {
    c.Extends<Component>();
    c.Property("graphic", &BaseMeshEffect::graphic);
}

}  // namespace host
