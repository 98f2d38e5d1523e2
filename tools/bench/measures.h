#pragma once

// The benchmark's measurements, as docs/speed.md describes them. Each adds its figures to `results`.

#include <filesystem>

namespace merrodale {
class Json;
}

namespace merrodale::bench {

void MeasureSimulation(Json& results);
void MeasureDrawing(Json& results);
/// Launches this program again with `kLaunchOption` and a data folder, upon which it is to call `PlayUntilReady`.
void MeasureStart(Json& results);
void MeasurePages(Json& results);
void MeasureSaving(Json& results);
void MeasureMemory(Json& results);

inline constexpr char kLaunchOption[] = "--launch";
/// Runs the desktop game until it takes a tap, and then prints a line.
void PlayUntilReady(const std::filesystem::path& dataFolder);

}  // namespace merrodale::bench
