/*
 * Loads model definitions folder by folder as they are asked for, builds assets from them and
 * keeps both. Building calls back into Definition for every model used, which may load further
 * folders on the way. Failures are caught in Build, the one place that logs them, and the callers
 * put an empty asset in their place.
 */
#include "engine/render/models/model_library.h"

#include "engine/content/asset_library.h"
#include "engine/core/log.h"
#include "engine/render/models/entry_reader.h"
#include "engine/render/models/model_builder.h"
#include "engine/scene/engine.h"

namespace merrodale {
namespace {

constexpr std::string_view kRoot = "models/";
constexpr char kPaletteFile[] = "models/palette.json";

std::string FolderOf(std::string_view name) {
    // Gives "props" for "props/barrel"; a name without a slash comes back whole.
    return std::string(name.substr(0, name.find('/')));
}

}  // namespace

ModelLibrary::ModelLibrary(Engine& engine) : ModelLibrary(engine.Assets()) {}

const ModelAsset& ModelLibrary::Get(std::string_view name) {
    if (const auto found = built.find(name); found != built.end()) return found->second;
    // Marked as having meshes so that WithMeshes returns it at once and doesn't build, and log,
    // the same failure again.
    const ModelAsset empty{.name = std::string(name), .hasMeshes = true};
    // The key is the name as written, so the same arguments in another order are built separately.
    // References into the map survive later insertions.
    return built.emplace(name, Build(name, false).value_or(empty)).first->second;
}

const ModelAsset& ModelLibrary::WithMeshes(std::string_view name) {
    // Relies on an asset's name being the key under which it is kept.
    ModelAsset& asset = built.at(Get(name).name);
    if (asset.hasMeshes) return asset;
    // Set before the build, so that a failed one isn't tried again.
    asset.hasMeshes = true;
    if (std::optional<ModelAsset> whole = Build(name, true)) {
        asset.views = std::move(whole->views);
        for (size_t i = 0; i < asset.parts.size(); ++i) {
            // Only the meshes move over, part by part, so both builds must yield the same parts in
            // the same order. References that Get gave out see the triangles too.
            asset.parts[i].meshes = std::move(whole->parts.at(i).meshes);
        }
    }
    return asset;
}

ModelAsset ModelLibrary::BuildAfresh(std::string_view name) {
    return Build(name, true).value_or(ModelAsset());
}

bool ModelLibrary::Exists(const std::string& nameWithoutArguments) {
    if (!definitions.contains(nameWithoutArguments)) LoadFolder(FolderOf(nameWithoutArguments));
    return definitions.contains(nameWithoutArguments);
}

std::vector<std::string> ModelLibrary::Names() {
    for (const std::string& file : assets.List(kRoot, ".json")) {
        if (file != kPaletteFile) LoadFolder(FolderOf(file.substr(kRoot.size())));
    }
    std::vector<std::string> names;
    for (const auto& [name, definition] : definitions) {
        names.push_back(name);
    }
    return names;
}

std::optional<ModelAsset> ModelLibrary::Build(std::string_view name, bool withMeshes) {
    try {
        const auto find = [this](const std::string& used) -> const ModelDefinition& { return Definition(used); };
        // The palette is read inside the try, so a broken one fails the model and not the game.
        return BuildModel(name, withMeshes ? ModelDetail::kWithMeshes : ModelDetail::kPartsOnly, find, Palette());
    } catch (const std::exception& error) {
        LogError("The model {} cannot be built: {}", name, error.what());
        return std::nullopt;
    }
}

const ModelDefinition& ModelLibrary::Definition(const std::string& name) {
    if (!Exists(name)) throw ModelError("there is no model " + name);
    return definitions.at(name);
}

/// The folder is listed each time, since a content pack may have added files to it.
void ModelLibrary::LoadFolder(const std::string& folder) {
    for (const std::string& file : assets.List(std::string(kRoot) + folder, ".json")) {
        if (loadedFiles.contains(file)) continue;
        const Json models = assets.ReadJson(file);
        if (!models.IsObject()) throw ModelError(file + ": expected an object of models");
        std::map<std::string, ModelDefinition> loaded;
        for (const auto& [name, description] : models.AsObject()) {
            const std::string where = file + "/" + name;
            if (definitions.contains(folder + "/" + name)) throw ModelError(where + ": the name is taken");
            // Models gather here first, so a file with an error adds none of them and isn't marked
            // as loaded; the next request reads it again.
            loaded.emplace(folder + "/" + name, ParseModel(description, folder, where));
        }
        // Merging moves the map's nodes, so references to definitions stay valid while a build
        // loads more folders.
        definitions.merge(loaded);
        loadedFiles.insert(file);
    }
}

const ModelScope& ModelLibrary::Palette() {
    if (palette) return *palette;
    const ModelEntry entry{.where = kPaletteFile, .theme = ParseBindings(assets.ReadJson(kPaletteFile), kPaletteFile)};
    ModelScope scope;
    EntryReader reader(entry, scope);
    reader.Blaming([&] { reader.ApplyTheme(); });
    return palette.emplace(std::move(scope));
}

}  // namespace merrodale
