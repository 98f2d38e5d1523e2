#pragma once

#include <fstream>

#include "engine/render/models/model_library.h"
#include "engine/storage/temporary_folder.h"
#include "support/engine_fixture.h"

namespace merrodale {

/// An engine whose assets also hold models that a test writes, as "test/<name>".
class ModelFixture : public EngineFixture {
protected:
    ModelFixture() {
        std::filesystem::create_directories(folder.Path() / "models/test");
        assets.AddRoot(folder.Path());
    }

    void Define(const std::string& name, const std::string& description) {
        std::ofstream(folder.Path() / "models/test" / (name + ".json"))
            << "{\"" << name << "\": " << description << "}";
    }

    TemporaryFolder folder;
    ModelLibrary& models = engine.Service<ModelLibrary>();
};

}  // namespace merrodale
