#include "host/widgets/BaseMeshEffect.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/VertexHelper.h"
#include "host/widgets/WidgetValues.h"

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
    // Scripts run an effect on a mesh of their own; the effect changes it in place.
    c.Method("ModifyMesh", [](BaseMeshEffect& effect, VertexHelperRef mesh) { effect.ModifyMesh(*mesh.mesh); });
}

}  // namespace host
