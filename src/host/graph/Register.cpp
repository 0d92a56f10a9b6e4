/*
 * Describes the built-in value types, services and scene classes to the class registry, so that
 * scripts, templates and cloning can use them. RegisterGraphClasses is the entry: it passes each
 * Lua name and describing function to Describe, and that function adds members to the Class object
 * it is given. Members are bound as plain pointers where the signature fits; lambdas step in where
 * a name is overloaded, an argument needs changing or the call goes to a singleton such as World.
 */
#include "host/graph/Register.h"

#include "host/core/Preferences.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/script/ValueClasses.h"

namespace host {

using script::Class;
using script::Defaults;
using script::Describe;

namespace {

// Shared by the three vector classes, so V must have the glm operators and functions used here.
// Multiplication and division take a number as the other operand, not a vector.
template <typename V>
void DescribeVectorOps(Class<V>& c) {
    c.Method("__add", [](V& a, V b) { return a + b; });
    c.Method("__sub", [](V& a, V b) { return a - b; });
    c.Method("__mul", [](V& a, float f) { return a * f; });
    c.Method("__div", [](V& a, float f) { return a / f; });
    c.Method("__unm", [](V& a) { return -a; });
    c.Method("__eq", [](V& a, V b) { return a == b; });
    c.Property("magnitude", [](V& a) { return glm::length(a); });
    c.Property("sqrMagnitude", [](V& a) { return glm::dot(a, a); });
    // A zero vector is returned as it is, because normalising it would divide by its length of 0.
    c.Property("normalized", [](V& a) { return glm::length(a) > 0 ? glm::normalize(a) : a; });
    c.Static("Distance", [](V a, V b) { return glm::distance(a, b); });
    // t is held to 0..1, so the result stays between the ends: from 2 to 10, a t of 0.25 gives 4
    // and one of 1.5 gives 10.
    c.Static("Lerp", [](V a, V b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); });
    c.Static("Dot", [](V a, V b) { return glm::dot(a, b); });
}

void DescribeVector2(Class<glm::vec2>& c) {
    // Trailing arguments may be left out: Vector2(3) is (3, 0).
    c.Constructor([](float x, float y) { return glm::vec2(x, y); }, Defaults(0.0f, 0.0f));
    c.Property("x", &glm::vec2::x);
    c.Property("y", &glm::vec2::y);
    c.StaticProperty("zero", [] { return glm::vec2(0.0f); });
    c.StaticProperty("one", [] { return glm::vec2(1.0f); });
    DescribeVectorOps(c);
}

void DescribeVector3(Class<glm::vec3>& c) {
    c.Constructor([](float x, float y, float z) { return glm::vec3(x, y, z); }, Defaults(0.0f, 0.0f, 0.0f));
    c.Property("x", &glm::vec3::x);
    c.Property("y", &glm::vec3::y);
    c.Property("z", &glm::vec3::z);
    // Each call builds a new value, so a script that changes the vector it got does not change the
    // constant.
    c.StaticProperty("zero", [] { return glm::vec3(0.0f); });
    c.StaticProperty("one", [] { return glm::vec3(1.0f); });
    c.StaticProperty("up", [] { return glm::vec3(0, 1, 0); });
    c.StaticProperty("right", [] { return glm::vec3(1, 0, 0); });
    c.StaticProperty("forward", [] { return glm::vec3(0, 0, 1); });
    DescribeVectorOps(c);
}

void DescribeVector4(Class<glm::vec4>& c) {
    c.Constructor([](float x, float y, float z, float w) { return glm::vec4(x, y, z, w); },
                  Defaults(0.0f, 0.0f, 0.0f, 0.0f));
    c.Property("x", &glm::vec4::x);
    c.Property("y", &glm::vec4::y);
    c.Property("z", &glm::vec4::z);
    c.Property("w", &glm::vec4::w);
    DescribeVectorOps(c);
}

void DescribeQuaternion(Class<glm::quat>& c) {
    // glm takes w first, while scripts give it last. There are no defaults, so all four numbers
    // are required.
    c.Constructor([](float x, float y, float z, float w) { return glm::quat(w, x, y, z); });
    // Scripts work in degrees and glm in radians, hence the conversion here and the reverse one in
    // eulerAngles.
    c.Static("Euler", [](float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); });
    c.StaticProperty("identity", [] { return glm::quat(1, 0, 0, 0); });
    c.Property("x", &glm::quat::x);
    c.Property("y", &glm::quat::y);
    c.Property("z", &glm::quat::z);
    c.Property("w", &glm::quat::w);
    // The angles are worked out from the quaternion, so they may differ from those it was built
    // from and still mean the same rotation: Euler(0, 120, 0) can read back as 180, 60, 180.
    c.Property("eulerAngles", [](glm::quat& q) { return glm::degrees(glm::eulerAngles(q)); });
    // Composes two rotations: b is applied first, then a.
    c.Method("__mul", [](glm::quat& a, glm::quat b) { return a * b; });
}

void DescribeColor(Class<Color>& c) {
    // The single default belongs to the last argument, alpha: Color(1, 0, 0) is opaque red, but
    // red, green and blue must be given.
    c.Constructor([](float r, float g, float b, float a) { return Color{r, g, b, a}; }, Defaults(1.0f));
    c.Property("r", &Color::r);
    c.Property("g", &Color::g);
    c.Property("b", &Color::b);
    c.Property("a", &Color::a);
    c.StaticProperty("white", [] { return Color{1, 1, 1, 1}; });
    c.StaticProperty("black", [] { return Color{0, 0, 0, 1}; });
    c.StaticProperty("clear", [] { return Color{0, 0, 0, 0}; });
    c.Static("Lerp", [](Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); });
    c.Method("__eq", [](Color& a, Color b) { return a == b; });
}

void DescribeRect(Class<Rect>& c) {
    c.Constructor([](float x, float y, float w, float h) { return Rect{x, y, w, h}; });
    c.Property("x", &Rect::x);
    c.Property("y", &Rect::y);
    c.Property("width", &Rect::width);
    c.Property("height", &Rect::height);
    c.Property("center", &Rect::center);
}

void DescribeTime(Class<Time>& c) {
    c.StaticProperty("time", &Time::time);
    c.StaticProperty("deltaTime", &Time::deltaTime);
    c.StaticProperty("unscaledTime", &Time::unscaledTime);
    c.StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime);
    c.StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime);
    c.StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup);
    c.StaticProperty("frameCount", &Time::frameCount);
    // A NaN scale, which would make every clock NaN, stops time as 0 does.
    c.StaticProperty("timeScale", &Time::timeScale,
                     [](float scale) { Time::setTimeScale(scale > 0.0f ? scale : 0.0f); });
}

void DescribeRandom(Class<Random>& c) {
    // Two overloads share this name; the arguments a script passes decide between the integer and
    // the float range.
    c.Static("Range", [](int32_t a, int32_t b) { return Random::Engine().Range(a, b); });
    c.Static("Range", [](float a, float b) { return Random::Engine().Range(a, b); });
    c.StaticProperty("value", [] { return Random::Engine().Value(); });
}

void DescribePreferences(Class<Preferences>& c) {
    // Refers to the function, not to its result, so the lambdas fetch the instance at each call
    // and registration does not call it.
    auto& p = Preferences::Instance;
    c.Static(
        "GetInt", [p](const std::string& k, int32_t d) { return p().GetInt(k, d); }, Defaults(0));
    c.Static("SetInt", [p](const std::string& k, int32_t v) { p().SetInt(k, v); });
    c.Static(
        "GetFloat", [p](const std::string& k, float d) { return p().GetFloat(k, d); }, Defaults(0.0f));
    c.Static("SetFloat", [p](const std::string& k, float v) { p().SetFloat(k, v); });
    c.Static(
        "GetString", [p](const std::string& k, const std::string& d) { return p().GetString(k, d); },
        Defaults(std::string()));
    c.Static("SetString", [p](const std::string& k, const std::string& v) { p().SetString(k, v); });
    c.Static("HasKey", [p](const std::string& k) { return p().HasKey(k); });
    c.Static("DeleteKey", [p](const std::string& k) { p().DeleteKey(k); });
    c.Static("DeleteAll", [p] { p().DeleteAll(); });
    c.Static("Save", [p] { p().Flush(); });
}

void DescribeObject(Class<Object>& c) {
    c.Property(
        "name", [](Object& o) { return o.name(); }, [](Object& o, std::string n) { o.setName(std::move(n)); });
    c.Method("GetInstanceID", &Object::GetInstanceID);
    c.Static(
        "Destroy", [](Object* o, float delay) { World::Instance().Destroy(o, delay); }, Defaults(0.0f));
    c.Static("DestroyImmediate", [](Object* o) { World::Instance().DestroyImmediate(o); });
    c.Static("DontDestroyOnLoad", [](GameObject& o) { World::Instance().DontDestroyOnLoad(o); });
    // Instantiate(original) alone becomes a call with a null parent and false. The cast gives the
    // default the type Transform*, where a bare nullptr would have a type of its own.
    c.Static(
        "Instantiate",
        [](GameObject& original, Transform* parent, bool stays) {
            return World::Instance().Instantiate(original, parent, stays);
        },
        Defaults(static_cast<Transform*>(nullptr), false));
}

void DescribeGameObject(Class<GameObject>& c) {
    c.Extends<Object>();
    // Create returns a Ref, which shares the anchor but does not own the object, so the raw
    // pointer stays good after the temporary handle is gone.
    c.Constructor([](std::string name) { return GameObject::Create(std::move(name)).get(); },
                  Defaults(std::string("GameObject")));
    // The explicit reference return is needed: otherwise the lambda would return by value, and
    // objects cannot be copied.
    c.Property("transform", [](GameObject& o) -> Transform& { return o.transform(); });
    c.Property("activeSelf", &GameObject::activeSelf);
    c.Property("activeInHierarchy", &GameObject::activeInHierarchy);
    c.Property(
        "tag", [](GameObject& o) { return o.tag(); }, [](GameObject& o, std::string t) { o.setTag(t); });
    c.Property("layer", &GameObject::layer, &GameObject::setLayer);
    c.Method("SetActive", &GameObject::SetActive);
    c.Method("CompareTag", [](GameObject& o, const std::string& t) { return o.CompareTag(t); });
    // The lambdas here pick the overload that takes a class description; the bare member name
    // would also stand for the templates.
    c.Method("AddComponent", [](GameObject& o, const ClassInfo* type) { return o.AddComponent(*type); });
    c.Method("GetComponent", [](GameObject& o, const ClassInfo* type) { return o.GetComponent(*type); });
    // The bool that tells whether any component had the method is not passed on to the script.
    c.Method(
        "SendMessage", [](GameObject& o, const std::string& m, const std::string& a) { o.SendMessage(m, a); },
        Defaults(std::string()));
    c.Static("Find", [](const std::string& name) { return World::Instance().Find(name); });
    c.Static("FindWithTag", [](const std::string& tag) { return World::Instance().FindWithTag(tag); });
}

void DescribeComponent(Class<Component>& c) {
    c.Extends<Object>();
    c.Property("gameObject", [](Component& o) -> GameObject& { return o.gameObject(); });
    c.Property("transform", [](Component& o) -> Transform& { return o.transform(); });
    c.Property("enabled", &Component::enabled, &Component::setEnabled);
    c.Property("isActiveAndEnabled", &Component::isActiveAndEnabled);
    // Searches the whole object this component sits on, so it can return the component itself.
    c.Method("GetComponent", [](Component& o, const ClassInfo* type) { return o.gameObject().GetComponent(*type); });
    c.Method("CancelInvoke", &Component::CancelInvoke);
    c.Method("StopAllCoroutines", &Component::StopAllRoutines);
}

}  // namespace

// A member of Transform, so that it can name the fields it binds.
void Transform::Describe(script::Class<Transform>& c) {
    c.Extends<Component>();
    // Templates and clones are given these three fields directly, whereas scripts go through the
    // getters and setters bound below. World position and rotation are not saved, only the local
    // values.
    c.Saved("localPosition", &Transform::localPosition_);
    c.Saved("localScale", &Transform::localScale_);
    c.Saved("localRotation", &Transform::localRotation_);
    // Assigning parent makes the same call as SetParent with its second argument left out:
    // SetParent(p, true).
    c.Property("parent", &Transform::parent, [](Transform& t, Transform* p) { t.SetParent(p, true); });
    c.Property("childCount", &Transform::childCount);
    c.Property("localPosition", &Transform::localPosition, &Transform::setLocalPosition);
    c.Property("position", &Transform::position, &Transform::setPosition);
    c.Property("localScale", &Transform::localScale, &Transform::setLocalScale);
    c.Property("localRotation", &Transform::localRotation, &Transform::setLocalRotation);
    c.Property("rotation", &Transform::rotation, &Transform::setRotation);
    c.Property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles);
    c.Property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles);
    c.Property("lossyScale", &Transform::lossyScale);
    c.Method("SetParent", &Transform::SetParent, Defaults(true));
    c.Method("GetChild", &Transform::GetChild);
    c.Method("Find", [](Transform& t, const std::string& path) { return t.Find(path); });
    c.Method("GetSiblingIndex", &Transform::GetSiblingIndex);
    c.Method("SetSiblingIndex", &Transform::SetSiblingIndex);
    c.Method("SetAsFirstSibling", &Transform::SetAsFirstSibling);
    c.Method("SetAsLastSibling", &Transform::SetAsLastSibling);
    c.Method("DetachChildren", &Transform::DetachChildren);
    c.Method("IsChildOf", &Transform::IsChildOf);
    c.Method("TransformPoint", &Transform::TransformPoint);
    c.Method("InverseTransformPoint", &Transform::InverseTransformPoint);
    c.Method("Translate", &Transform::Translate, Defaults(true));
    c.Method("Rotate", &Transform::Rotate);
}

void RegisterGraphClasses() {
    static bool registered = false;
    // exchange sets the flag and returns its old value, so later calls stop here. The flag is set
    // before any class is described, so a nested call returns as well.
    if (std::exchange(registered, true)) {
        return;
    }
    script::RegisterListViewClass();
    Describe<glm::vec2>("Vector2", DescribeVector2);
    Describe<glm::vec3>("Vector3", DescribeVector3);
    Describe<glm::vec4>("Vector4", DescribeVector4);
    Describe<glm::quat>("Quaternion", DescribeQuaternion);
    Describe<Color>("Color", DescribeColor);
    Describe<Rect>("Rect", DescribeRect);
    Describe<Time>("Time", DescribeTime);
    Describe<Random>("Random", DescribeRandom);
    Describe<Preferences>("PlayerPrefs", DescribePreferences);
    // Bases come first: Object before GameObject and Component, and Component before Transform,
    // matching their Extends calls. Keep a new class after the one it extends.
    Describe<Object>("Object", DescribeObject);
    Describe<GameObject>("GameObject", DescribeGameObject);
    Describe<Component>("Component", DescribeComponent);
    Describe<Transform>("Transform", &Transform::Describe);
}

}  // namespace host
