/*
 * Checks a template's JSON tree against a schema of classes and a set of asset names.
 * CheckTemplate hands each top-level node to a Checker, which walks the tree depth first and
 * passes components and transforms through Fields, and field values through Assets. Problems are
 * collected rather than thrown, so one run reports many. Schema answers the lookups: FindLoose
 * finds a class, and HasField climbs its bases.
 */
#include "TemplateCheck.h"

#include <fmt/format.h>

namespace pack {

namespace {

using json = nlohmann::json;

const std::set<std::string> kNodeKeys = {"name", "active",    "tag",        "layer",
                                         "rect", "transform", "components", "children"};
const std::set<std::string> kComponentKeys = {"type", "enabled", "fields"};

class Checker {
public:
    Checker(const Schema& schema, const std::set<std::string>& assets) : schema_(schema), assets_(assets) {}

    void Node(const json& node, const std::string& parent) {
        if (!node.is_object()) {
            // With no node to name, the problem is filed under the parent's path.
            Problem(parent, "a child that is not a node");
            return;
        }
        // Names join with "/" from the top-level node down, as in "Shop/Panel/Button"; a node
        // without a name counts as "GameObject".
        const std::string path = (parent.empty() ? "" : parent + "/") + node.value("name", std::string("GameObject"));
        for (const auto& [key, value] : node.items()) {
            if (!kNodeKeys.contains(key)) {
                Problem(path, fmt::format("unknown node field '{}'", key));
            }
        }
        if (auto transform = node.find("transform"); transform != node.end()) {
            const Schema::Class* rect = node.value("rect", false) ? schema_.FindLoose("RectTransform") : nullptr;
            // The Transform lookup can be dereferenced unchecked because Schema's constructor
            // throws when that class is absent. A rect node falls back to it if the schema has no
            // RectTransform.
            Fields(rect ? *rect : *schema_.FindLoose("Transform"), *transform, path);
        }
        for (const auto& component : node.value("components", json::array())) {
            Component(component, path);
        }
        for (const auto& child : node.value("children", json::array())) {
            Node(child, path);
        }
    }

    std::vector<std::string> problems;

private:
    void Component(const json& component, const std::string& path) {
        const std::string typeName = component.is_object() ? component.value("type", std::string()) : std::string();
        const Schema::Class* type = schema_.FindLoose(typeName);
        // A class that exists but is not creatable is reported as unknown too. Checking stops
        // here, since there is no usable type to hold the fields against.
        if (!type || !type->creatable) {
            Problem(path, fmt::format("unknown component '{}'", typeName));
            return;
        }
        for (const auto& [key, value] : component.items()) {
            if (!kComponentKeys.contains(key)) {
                Problem(path, fmt::format("{}: unknown component entry '{}'", typeName, key));
            }
        }
        if (auto fields = component.find("fields"); fields != component.end()) {
            Fields(*type, *fields, path);
        }
    }

    void Fields(const Schema::Class& type, const json& fields, const std::string& path) {
        if (fields.is_array() && fields.empty()) {
            return;  // an empty Lua table: no fields
        }
        if (!fields.is_object()) {
            Problem(path, fmt::format("{}: fields that are not a table", type.name));
            return;
        }
        for (const auto& [field, value] : fields.items()) {
            if (!schema_.HasField(type, field)) {
                Problem(path, fmt::format("{} has no saved field '{}'", type.name, field));
            }
            // Runs even for an unknown field, so one entry can yield both a field problem and an
            // asset problem.
            Assets(value, path, type.name + "." + field);
        }
    }

    // {"asset": name} anywhere inside a field's value.
    void Assets(const json& value, const std::string& path, const std::string& field) {
        if (value.is_object()) {
            if (auto name = value.find("asset"); name != value.end()) {
                if (!name->is_string() || !assets_.contains(name->get<std::string>())) {
                    Problem(path, fmt::format("{}: unknown asset {}", field, name->dump()));
                }
            }
        }
        // Iterating an object yields its values, so this descends through lists and tables alike.
        // In [{"asset": "a"}, {"icon": {"asset": "b"}}] both "a" and "b" are checked.
        if (value.is_structured()) {
            for (const auto& item : value) {
                Assets(item, path, field);
            }
        }
    }

    void Problem(const std::string& path, std::string what) {
        problems.push_back(fmt::format("node '{}': {}", path, what));
    }

    // Both are references, so the schema and the asset set must outlive the Checker.
    const Schema& schema_;
    const std::set<std::string>& assets_;
};

}  // namespace

// A class entry must have a name, or at() throws; the other keys may be missing and then mean no
// base, not creatable and no saved fields. A repeated name replaces the earlier class.
Schema::Schema(const json& dump) {
    for (const auto& entry : dump.at("classes")) {
        Class type;
        type.name = entry.at("name").get<std::string>();
        type.base = entry.value("base", std::string());
        type.creatable = entry.value("creatable", false);
        for (const auto& field : entry.value("saved", json::array())) {
            type.saved.insert(field.get<std::string>());
        }
        // The move takes place inside the assignment, after type.name has served as the key.
        classes_[type.name] = std::move(type);
    }
    if (!classes_.contains("Transform")) {
        throw std::runtime_error("the schema has no Transform");
    }
}

// An exact full name wins. Otherwise only the part after the last dot is compared: "Image" finds
// "UI.Image", but "B.C" does not find "A.B.C". The pointer leads into the map and is valid as long
// as the Schema.
const Schema::Class* Schema::FindLoose(const std::string& name) const {
    if (auto it = classes_.find(name); it != classes_.end()) {
        return &it->second;
    }
    for (const auto& [full, type] : classes_) {
        const auto dot = full.rfind('.');
        if (dot != std::string::npos && full.compare(dot + 1, std::string::npos, name) == 0) {
            return &type;
        }
    }
    return nullptr;
}

bool Schema::HasField(const Class& type, const std::string& field) const {
    // A field saved by a base counts for the derived class. The walk ends at a class with no base,
    // or whose base the schema does not hold.
    for (const Class* c = &type; c; c = c->base.empty() ? nullptr : FindLoose(c->base)) {
        if (c->saved.contains(field)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> CheckTemplate(const json& root, const Schema& schema, const std::set<std::string>& assets) {
    Checker checker(schema, assets);
    // A template is either a table with a list of top-level nodes under "objects" or a single node
    // itself.
    if (auto objects = root.find("objects"); objects != root.end()) {
        for (const auto& node : *objects) {
            checker.Node(node, "");
        }
    } else {
        checker.Node(root, "");
    }
    return checker.problems;
}

}  // namespace pack
