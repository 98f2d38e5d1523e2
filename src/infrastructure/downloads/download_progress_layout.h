#pragma once

namespace merrodale {

class DownloadProgress;
class Node;
class Rules;
struct Channels;

/// The panel starts hidden, on a canvas of its own above the loading screens.
DownloadProgress& BuildDownloadProgress(Node& root, Rules& rules, Channels& channels);

}  // namespace merrodale
