// vossel-pack-scripts TEMPLATE SCRIPTS OUTPUT: packs the script folder into bundles and shipped lists, masking
// bundle names with the configuration template's mask.
#include "ScriptPack.h"
#include "framework/AppConst.h"
#include "framework/Register.h"
#include "host/core/Files.h"
#include "host/graph/Register.h"
#include "host/graph/Template.h"
#include "host/graph/World.h"

#include <nlohmann/json.hpp>

#include <cstdio>

// The outcome is kept in `ok` so that the world is reset on the success and the failure path alike
// before the exit code is chosen.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s APPCONST_TEMPLATE SCRIPT_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    // Both class sets are registered before the template source is set and before anything is
    // packed.
    host::RegisterGraphClasses();
    Vossel::RegisterFrameworkClasses();
    auto text = host::files::ReadText(argv[1]);
    if (!text) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    auto data = nlohmann::json::parse(*text);
    // The requested name is ignored: whatever is asked for, the answer is a new template over the
    // file named on the command line. `data` is captured by value, so the source does not depend
    // on this scope.
    Vossel::AppConst::SetTemplateSource(
        [data](const std::string&) { return std::make_shared<host::Template>("AppConst", data); });
    const bool ok = tools::PackScripts(tools::ReadScripts(argv[2]), argv[3]);
    host::World::Instance().Reset();
    if (!ok) {
        std::fprintf(stderr, "cannot write the script bundles to %s\n", argv[3]);
        return 1;
    }
    return 0;
}
