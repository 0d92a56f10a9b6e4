// vossel-schema: writes what templates may name (each class, its base and its saved fields) from the class
// registry itself, for the content packer to check templates against.

#include "app/Client.h"
#include "host/graph/ClassInfo.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vossel-schema OUT.json\n";
        return 2;
    }
    app::Client::RegisterClasses();  // every class the game describes, the host's among them
    nlohmann::json classes = nlohmann::json::array();
    for (const host::ClassInfo* type : host::ClassRegistry::Instance().all()) {
        nlohmann::json saved = nlohmann::json::array();
        for (const auto& field : type->savedFields()) {
            saved.push_back(field.name);
        }
        classes.push_back({{"name", type->name()},
                           {"base", type->base() ? type->base()->name() : ""},
                           {"creatable", type->isComponent() && type->canCreate()},
                           {"saved", saved}});
    }
    const std::string text = nlohmann::json{{"classes", classes}}.dump(2) + "\n";
    std::ifstream old(argv[1], std::ios::binary);
    const std::string previous((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (previous != text) {
        std::ofstream(argv[1], std::ios::binary | std::ios::trunc) << text;
    }
    return 0;
}
