// vossel-pack: turns one kind of content source into its packed form. The content build runs one command per
// output, so a changed source repacks only what is made from it.

#include "Atlas.h"
#include "LuaTemplate.h"
#include "Output.h"
#include "PackError.h"
#include "ShippedLists.h"
#include "Sound.h"
#include "TemplateCheck.h"
#include "ZipWriter.h"

#include "host/assets/AssetManifest.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <re2/re2.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace pack {
namespace {

// One name a line; empty lines are skipped and repeated names count once.
std::set<std::string> ReadNames(const fs::path& path) {
    std::istringstream in(ReadSource(path));
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            names.insert(line);
        }
    }
    return names;
}

void PackTemplate(const fs::path& source, const fs::path& out, const std::vector<fs::path>& helpers,
                  const fs::path& schemaFile, const fs::path& assetsFile) {
    const json root = RunTemplate(source, helpers);
    const Schema schema(json::parse(ReadSource(schemaFile)));
    // All problems are gathered into one message, one a line, so that an author sees them
    // together. Refusing comes before the write, so a template with problems leaves the previous
    // output as it was.
    const auto problems = CheckTemplate(root, schema, ReadNames(assetsFile));
    if (!problems.empty()) {
        std::string message;
        for (const auto& problem : problems) {
            message += fmt::format("{}: {}\n", source.string(), problem);
        }
        Refuse("{}", message);
    }
    WriteOutput(out, root.dump(2) + "\n");
}

// The region a sprite name falls in: the groups that `pattern` captures in it, joined by "/", or "" where it does
// not match.
std::string RegionName(const re2::RE2& pattern, const std::string& name) {
    const int count = pattern.NumberOfCapturingGroups();
    std::vector<std::string> groups(static_cast<size_t>(count));
    std::vector<re2::RE2::Arg> args;
    std::vector<const re2::RE2::Arg*> pointers;
    // The matcher takes pointers to the Arg objects, and each Arg points at a string in `groups`.
    // Neither vector may grow once its elements are pointed at, so `groups` has its full size from
    // the start and `pointers` is filled only after `args` is complete.
    args.reserve(groups.size());
    for (auto& group : groups) {
        args.emplace_back(&group);
    }
    for (const auto& arg : args) {
        pointers.push_back(&arg);
    }
    if (!re2::RE2::PartialMatchN(name, pattern, pointers.data(), count)) {
        return {};
    }
    // With the pattern `^([a-z]+)_([a-z]+)`, the name `ui_shop_icon` falls in region `ui/shop`.
    return fmt::format("{}", fmt::join(groups, "/"));
}

// Values for a sprite are applied in layers: the defaults, then what its SVG states, then what the
// side file says. Both files are found by name: the PNG in `rasterDir` and the side file's entry
// carry the stem of the SVG's file name.
void PackAtlasFiles(const fs::path& outPng, const fs::path& outJson, const fs::path& rasterDir, float scale,
                    const fs::path& sideFile, const std::string& regions, const std::vector<fs::path>& svgs) {
    const re2::RE2 pattern(regions);
    // An empty pattern means that the sheet is not cut, so it is let through here and not used
    // below. Otherwise at least one group is required, since the groups are what the region name
    // is built from.
    if (!regions.empty() && (!pattern.ok() || pattern.NumberOfCapturingGroups() < 1)) {
        Refuse("--regions '{}' is no pattern with groups that name the region", regions);
    }
    const json side = sideFile.empty() ? json::object() : json::parse(ReadSource(sideFile));
    const json hints = side.value("sprites", json::object());
    std::vector<SpriteSource> sprites;
    for (const auto& svg : svgs) {
        SpriteSource sprite{svg.stem().string(), ReadPng(rasterDir / (svg.stem().string() + ".png"))};
        ReadSvgHints(ReadSource(svg), sprite, scale);
        if (!regions.empty()) {
            sprite.region = RegionName(pattern, sprite.name);
        }
        // Each field overrides the SVG's on its own, so an entry with only a pivot keeps the
        // border from the SVG. Border numbers are in source pixels and are scaled and rounded as
        // in ReadSvgHints; a list with fewer than four makes `at` throw.
        if (auto hint = hints.find(sprite.name); hint != hints.end()) {
            if (auto border = hint->find("border"); border != hint->end()) {
                for (size_t i = 0; i < 4; ++i) {
                    sprite.border[i] = static_cast<int32_t>(border->at(i).get<float>() * scale + 0.5f);
                }
            }
            if (auto pivot = hint->find("pivot"); pivot != hint->end()) {
                sprite.pivot = {pivot->at(0).get<float>(), pivot->at(1).get<float>()};
            }
            // Given for the sprite as drawn in the source; the raster scale keeps its world size.
            if (auto ppu = hint->find("pixelsPerUnit"); ppu != hint->end()) {
                // At scale 2, a sprite drawn 50 wide at 100 pixels per unit is rasterised 100 wide
                // at 200, and measures half a unit either way.
                sprite.pixelsPerUnit = ppu->get<float>() * scale;
            }
        }
        sprites.push_back(std::move(sprite));
    }
    // An entry that matches no sprite, for instance after a rename or a typing error, stops the
    // build instead of being silently ignored. The check reads `sprites`, so it has to stay ahead
    // of the move into PackAtlas.
    for (const auto& [name, hint] : hints.items()) {
        if (std::none_of(sprites.begin(), sprites.end(), [&](const auto& s) { return s.name == name; })) {
            Refuse("{}: no sprite '{}'", sideFile.string(), name);
        }
    }
    const Atlas atlas = PackAtlas(std::move(sprites), 2, !regions.empty());
    WritePng(outPng, atlas.sheet);
    WriteOutput(outJson, atlas.ToJson().dump(2) + "\n");
}

void PackSound(const fs::path& source, const fs::path& out) {
    // Parsing without exceptions lets the refusal name the source file.
    const json recipe = json::parse(ReadSource(source), nullptr, false);
    if (recipe.is_discarded()) {
        Refuse("{}: not JSON", source.string());
    }
    WriteOutput(out, WavBytes(Synthesize(recipe, source.string())));
}

// Entries are handed over in the order of `files`. For scripts the name comes from the file name
// alone and `root` is not used, so the caller passes an empty one; other files are named by their
// path below `root`, with forward slashes on every platform.
void PackBundle(const fs::path& out, const fs::path& root, const std::vector<fs::path>& files, bool scripts) {
    ZipEntries entries;
    for (const auto& file : files) {
        const std::string name =
            scripts ? ScriptAssetName(file.filename().string()) : fs::relative(file, root).generic_string();
        entries.emplace_back(name, ReadSource(file));
    }
    WriteZip(out, entries);
}

// Each entry is "bundle" or "bundle:dependency,dependency".
void PackManifest(const fs::path& out, const std::vector<std::string>& bundles) {
    json list = json::array();
    for (const auto& entry : bundles) {
        // "ui:base,fonts" gives the name "ui" with two dependencies. Without a colon the whole
        // entry is the name, because substr up to npos takes everything, and the dependency list
        // stays empty.
        const auto colon = entry.find(':');
        json dependencies = json::array();
        if (colon != std::string::npos) {
            std::istringstream in(entry.substr(colon + 1));
            for (std::string dependency; std::getline(in, dependency, ',');) {
                dependencies.push_back(dependency);
            }
        }
        list.push_back({{"name", entry.substr(0, colon)}, {"dependencies", dependencies}});
    }
    const json manifest = {
        {"format", host::AssetManifest::kFormat}, {"version", host::AssetManifest::kVersion}, {"bundles", list}};
    const std::string text = manifest.dump(2) + "\n";
    // Called for its checks alone, and before the write, so a refused manifest does not replace
    // the one in place.
    host::AssetManifest::Parse(out.filename().string(), text);  // refuses cycles and unlisted dependencies
    WriteZip(out, {{std::string(host::AssetManifest::kAssetName) + ".manifest", text}});
}

// Declares the subcommands, parses the command line and calls the one function that belongs to the
// chosen subcommand. The options of different subcommands write to the same variables, which works
// because exactly one subcommand is accepted per run; those it does not set keep their defaults. A
// new option may share a variable only with options of other subcommands.
int Run(int argc, char** argv) {
    CLI::App app("Packs one content source for the game.");
    app.require_subcommand(1);

    fs::path source, out, out2, schema, assets, root, rasterDir, sideFile;
    std::vector<fs::path> helpers, files;
    std::vector<std::string> names;
    float scale = 1.0f;

    auto* templ = app.add_subcommand("template", "a Lua template to JSON, checked against the class schema");
    templ->add_option("source", source)->required();
    templ->add_option("out", out)->required();
    // Optional, and the order given is the order in which the helpers run, so one that builds on
    // another must come after it.
    templ->add_option("--helpers", helpers);
    templ->add_option("--schema", schema)->required();
    templ->add_option("--assets", assets)->required();

    auto* atlas = app.add_subcommand("atlas", "rasterised SVGs into one sheet and its sprite list");
    atlas->add_option("png", out)->required();
    atlas->add_option("json", out2)->required();
    atlas->add_option("--raster-dir", rasterDir)->required();
    atlas->add_option("--scale", scale);
    atlas->add_option("--sprites", sideFile);
    std::string regions;
    atlas->add_option("--regions", regions, "cut the sheet into regions, one a name that the pattern's groups give");
    atlas->add_option("svgs", files)->required();

    auto* sound = app.add_subcommand("sound", "a sound recipe to a 16-bit WAV");
    sound->add_option("source", source)->required();
    sound->add_option("out", out)->required();

    auto* scripts = app.add_subcommand("scripts", "the scripts of one folder into its bundle");
    scripts->add_option("out", out)->required();
    scripts->add_option("files", files);

    auto* bundle = app.add_subcommand("bundle", "packed files into a bundle, named by their path below --root");
    bundle->add_option("out", out)->required();
    bundle->add_option("--root", root)->required();
    bundle->add_option("files", files);

    auto* manifest = app.add_subcommand("manifest", "the bundle manifest, each bundle as name[:dep,dep]");
    manifest->add_option("out", out)->required();
    manifest->add_option("bundles", names);

    auto* bundleList = app.add_subcommand("bundle-list", "a script bundle list");
    bundleList->add_option("out", out)->required();
    bundleList->add_option("bundles", names);

    auto* md5List = app.add_subcommand("md5-list", "an MD5 list of packed files");
    md5List->add_option("out", out)->required();
    md5List->add_option("--root", root)->required();
    md5List->add_option("files", files);

    // On a usage error or a request for help this macro prints the text and returns from Run with
    // the parser's exit code, so neither reaches the handler in main.
    CLI11_PARSE(app, argc, argv);
    if (templ->parsed()) {
        PackTemplate(source, out, helpers, schema, assets);
    } else if (atlas->parsed()) {
        PackAtlasFiles(out, out2, rasterDir, scale, sideFile, regions, files);
    } else if (sound->parsed()) {
        PackSound(source, out);
    } else if (scripts->parsed()) {
        PackBundle(out, {}, files, true);
    } else if (bundle->parsed()) {
        PackBundle(out, root, files, false);
    } else if (manifest->parsed()) {
        PackManifest(out, names);
    } else if (bundleList->parsed()) {
        WriteOutput(out, BundleList(names));
    } else if (md5List->parsed()) {
        WriteOutput(out, Md5List(root, files));
    }
    return 0;
}

}  // namespace
}  // namespace pack

// Refusals, JSON errors and file system errors all derive from std::exception and end here as a
// message on stderr with exit code 1, which tells the calling build that the step failed.
int main(int argc, char** argv) {
    try {
        return pack::Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "vossel-pack: " << e.what() << "\n";
        return 1;
    }
}
