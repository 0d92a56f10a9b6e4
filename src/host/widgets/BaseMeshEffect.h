#pragma once

#include "host/graph/Component.h"

namespace host {

namespace script {
template <typename T>
class Class;
}

class Graphic;
class VertexHelper;

// Changes the mesh of the graphic on its object whenever that mesh is rebuilt. Switching the effect on or off
// rebuilds the graphic's mesh with or without it.
class BaseMeshEffect : public Component {
public:
    Graphic* graphic() const;
    virtual void ModifyMesh(VertexHelper& vh) = 0;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(script::Class<BaseMeshEffect>& c);
    // Rebuilds the graphic's mesh (after a setting of the effect changed).
    void RefreshGraphic() const;
};

}  // namespace host
