#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/models/model_asset.h"

namespace merrodale {

class AssetLibrary;
class Engine;

/// The models of assets/models, each built once for each set of arguments and kept for as long as the library lives.
/// A model that is missing or wrong is logged as an error, once, and comes out empty, so the game goes on without it.
class ModelLibrary {
public:
    explicit ModelLibrary(const AssetLibrary& assets) : assets(assets) {}
    explicit ModelLibrary(Engine& engine);

    /// `name` is "folder/model", with arguments as in "props/barrel?hue=red&tall=1". This gives its parts and clips.
    const ModelAsset& Get(std::string_view name);
    /// The same asset, with its triangles.
    const ModelAsset& WithMeshes(std::string_view name);

    /// With its triangles, and not kept: for a model that is drawn once.
    ModelAsset BuildAfresh(std::string_view name);

    bool Exists(const std::string& nameWithoutArguments);
    /// Every model's name, sorted. Throws for a file that is wrong.
    std::vector<std::string> Names();

private:
    std::optional<ModelAsset> Build(std::string_view name, bool withMeshes);
    const ModelDefinition& Definition(const std::string& name);
    void LoadFolder(const std::string& folder);
    const ModelScope& Palette();

    const AssetLibrary& assets;
    std::optional<ModelScope> palette;
    std::set<std::string> loadedFiles;
    std::map<std::string, ModelDefinition> definitions;
    std::map<std::string, ModelAsset, std::less<>> built;
};

}  // namespace merrodale
