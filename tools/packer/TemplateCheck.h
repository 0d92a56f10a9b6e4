#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace pack {

// What the host's class registry knows of templates: each class's base, whether templates can add it, and its
// saved fields. Written by the schema program from the registry itself.
class Schema {
public:
    explicit Schema(const nlohmann::json& dump);

    struct Class {
        std::string name;
        std::string base;
        bool creatable = false;
        std::set<std::string> saved;
    };
    // By full name, or by the name without namespace, as the template loader finds classes.
    const Class* FindLoose(const std::string& name) const;
    bool HasField(const Class& type, const std::string& field) const;

private:
    std::unordered_map<std::string, Class> classes_;
};

// Every problem of a template (as the packer wrote it), each naming the node and the component, field or asset
// that is not known; empty when the template is sound.
std::vector<std::string> CheckTemplate(const nlohmann::json& root, const Schema& schema,
                                       const std::set<std::string>& assets);

}  // namespace pack
