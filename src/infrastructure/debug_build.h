#pragma once

namespace merrodale {

/// Whether this run is a developer's: it opens the developer screens and shortens some waits. It is decided at launch,
/// not by the compiler, so that one build can be tested both ways.
struct DebugBuild {
    bool isOn = false;
};

}  // namespace merrodale
