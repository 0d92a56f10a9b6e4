/*
 * Keeps the list of enabled renderers and decides which material each one draws with. OnEnable and
 * OnDisable maintain the list, which holds plain pointers and owns nothing. A renderer's own
 * material, once made or set, takes precedence over the shared one, and the default UI material
 * stands in when neither exists.
 */
#include "host/render/Renderer.h"

#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

#include <algorithm>

namespace host {

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

// This is the live list, so enabling or disabling a renderer while looping over it invalidates the
// loop's iterators.
const std::vector<Renderer*>& Renderer::all() {
    return Enabled();
}

// Leaves the enabled list even when destroyed without being disabled first.
Renderer::~Renderer() {
    std::erase(Enabled(), this);
}

void Renderer::OnEnable() {
    Enabled().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Enabled(), this);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial_ = std::move(material);
}

// Creates the copy on first call, so merely reading it detaches this renderer from later shared
// material changes; drawnMaterial makes no copy.
std::shared_ptr<Material> Renderer::material() {
    if (!instance_) {
        instance_ = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : *Material::DefaultUI());
        instance_->setName(instance_->name() + " (Instance)");
    }
    return instance_;
}

// Setting null drops the copy and returns to the shared material.
void Renderer::setMaterial(std::shared_ptr<Material> material) {
    instance_ = std::move(material);
}

std::shared_ptr<Material> Renderer::drawnMaterial() const {
    if (instance_) {
        return instance_;
    }
    return sharedMaterial_ ? sharedMaterial_ : Material::DefaultUI();
}

std::shared_ptr<Texture> Renderer::mainTexture() const {
    return Texture::White();
}

void Renderer::Describe(script::Class<Renderer>& c) {
    c.Extends<Component>();
    c.Field("sortingOrder", &Renderer::sortingOrder);
    c.Field("sortingLayerID", &Renderer::sortingLayerID);
    c.Saved("sharedMaterial", &Renderer::sharedMaterial_);
    c.Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::setSharedMaterial);
    c.Property("material", &Renderer::material, &Renderer::setMaterial);
}

}  // namespace host
