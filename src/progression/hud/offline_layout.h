#pragma once

namespace merrodale {

class OfflineDialog;
class Rules;

/// Builds into the dialog's node. `body` is a text key; `picture` and `coin` are sprites.
void BuildOfflineDialog(OfflineDialog& page, Rules& rules, const char* body, const char* picture, const char* coin);

}  // namespace merrodale
