/*
 * Turns manifest text into a checked dependency graph and answers queries on it. Parse handles the
 * JSON and passes it to Read, which first collects the bundles, then checks that each dependency
 * is listed, then walks the graph for cycles. The order matters, because Visit looks names up
 * without checking that they exist. GetAllDependencies runs the same walk again and relies on
 * those checks.
 */
#include "host/assets/AssetManifest.h"

#include "host/core/Error.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace host {

namespace {

using json = nlohmann::json;

// None must stay the first value: `marks[bundle]` creates a missing entry as zero, which has to
// mean "not met yet". Visiting means that the bundle is on the current path.
enum class Mark { None, Visiting, Done };

using Dependencies = std::unordered_map<std::string, std::vector<std::string>>;

// Depth-first walk in dependency order, with a stack of its own so that a long chain cannot exhaust the thread's;
// a bundle met again while it is being visited closes a cycle.
void Visit(const std::string& root, const Dependencies& deps, std::unordered_map<std::string, Mark>& marks,
           std::vector<std::string>& order, const std::string& manifest) {
    struct Step {
        const std::string* bundle;
        size_t next = 0;  // the next of its dependencies to visit
    };
    std::vector<Step> path;
    // Every bundle passed here must be a key of `deps`, since the result of `find` is used
    // unchecked. The step points at the map's own key, which outlives the caller's string. A
    // bundle that is Done is skipped, so it enters `order` once.
    const auto enter = [&](const std::string& bundle) {
        Mark& mark = marks[bundle];
        if (mark == Mark::Visiting) {
            // The cycle starts where the bundle first stands on the path, which leaves out
            // whatever led there: with x -> a -> b -> a the path is x, a, b and the error shows "a
            // -> b -> a".
            const auto start =
                std::find_if(path.begin(), path.end(), [&](const Step& step) { return *step.bundle == bundle; });
            std::vector<std::string> cycle;
            for (auto it = start; it != path.end(); ++it) {
                cycle.push_back(*it->bundle);
            }
            cycle.push_back(bundle);
            Fail("manifest '{}': dependency cycle {}", manifest, fmt::join(cycle, " -> "));
        }
        if (mark == Mark::None) {
            mark = Mark::Visiting;
            path.push_back({&deps.find(bundle)->first});
        }
    };
    enter(root);
    while (!path.empty()) {
        Step& top = path.back();
        const std::vector<std::string>& dependencies = deps.at(*top.bundle);
        if (top.next < dependencies.size()) {
            // `next` moves on before `enter` runs, and `top` must not be used afterwards: `enter`
            // may grow `path` and move its steps.
            enter(dependencies[top.next++]);
            continue;
        }
        // All its dependencies are in `order` by now, so the bundle can follow them.
        marks[*top.bundle] = Mark::Done;
        order.push_back(*top.bundle);
        path.pop_back();
    }
}

}  // namespace

std::shared_ptr<AssetManifest> AssetManifest::Parse(std::string name, std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value instead of a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail("manifest '{}' is not JSON", name);
    }
    try {
        return Read(name, doc);
    } catch (const json::exception& e) {
        // A field of the wrong type ("version": "1", a dependency that is not a name).
        Fail("manifest '{}' is malformed: {}", name, e.what());
    }
}

std::shared_ptr<AssetManifest> AssetManifest::Read(const std::string& name, const nlohmann::json& doc) {
    // A missing field takes its default, "" or 0, and so fails the same comparison as a wrong one.
    if (doc.value("format", std::string()) != kFormat || doc.value("version", 0) != kVersion) {
        Fail("manifest '{}' has an unknown format (want \"{}\" version {})", name, kFormat, kVersion);
    }
    auto manifest = std::make_shared<AssetManifest>();
    manifest->setName(name);
    const auto bundles = doc.find("bundles");
    if (bundles == doc.end() || !bundles->is_array()) {
        Fail("manifest '{}' has no list of bundles", name);
    }
    for (const auto& entry : *bundles) {
        // An entry that is not an object gets an empty name and ends in the same error as one
        // without a name.
        const std::string bundle = entry.is_object() ? entry.value("name", std::string()) : std::string();
        if (bundle.empty() || manifest->dependencies_.contains(bundle)) {
            Fail("manifest '{}': a bundle entry without a name, or listed twice: {}", name, entry.dump());
        }
        std::vector<std::string> dependencies;
        for (const auto& dependency : entry.value("dependencies", json::array())) {
            dependencies.push_back(dependency.get<std::string>());
        }
        manifest->bundles_.push_back(bundle);
        manifest->dependencies_.emplace(bundle, std::move(dependencies));
    }
    // This needs a pass of its own, because a bundle may depend on one listed after it.
    for (const auto& [bundle, dependencies] : manifest->dependencies_) {
        for (const auto& dependency : dependencies) {
            if (!manifest->dependencies_.contains(dependency)) {
                Fail("manifest '{}': bundle '{}' depends on '{}', which it does not list", name, bundle, dependency);
            }
        }
    }
    // The marks are shared by all the roots, so a bundle reached from several is walked once. The
    // order is not used; the walk is here to fail on a cycle.
    std::unordered_map<std::string, Mark> marks;
    std::vector<std::string> order;
    for (const auto& bundle : manifest->bundles_) {
        Visit(bundle, manifest->dependencies_, marks, order, name);
    }
    return manifest;
}

const std::vector<std::string>& AssetManifest::GetDirectDependencies(std::string_view bundle) const {
    // Static, because the method returns a reference and needs an empty list that outlives the
    // call.
    static const std::vector<std::string> kNone;
    auto it = dependencies_.find(std::string(bundle));
    return it == dependencies_.end() ? kNone : it->second;
}

std::vector<std::string> AssetManifest::GetAllDependencies(std::string_view bundle) const {
    if (!Contains(bundle)) {
        return {};
    }
    std::unordered_map<std::string, Mark> marks;
    std::vector<std::string> order;
    Visit(std::string(bundle), dependencies_, marks, order, name());
    // The root finishes last. If a needs b and c, and b needs c, the walk gives c, b, a, and c, b
    // remain.
    order.pop_back();  // the bundle itself
    return order;
}

}  // namespace host
