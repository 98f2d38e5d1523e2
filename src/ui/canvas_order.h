#pragma once

/// The game's canvases from the bottom up. A higher one is drawn later and tapped first.
namespace merrodale::canvas_order {

inline constexpr int kPages = 0;
inline constexpr int kDeveloper = 50;
inline constexpr int kStoreBusy = 90;
inline constexpr int kLoadingScreen = 100;
inline constexpr int kSplash = 101;
inline constexpr int kDownload = 110;
/// The retry notice and that of a failed save must be reachable from under every loading screen.
inline constexpr int kBlockingNotice = 120;
inline constexpr int kHost = 200;

}  // namespace merrodale::canvas_order
