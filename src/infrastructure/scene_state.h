#pragma once

namespace merrodale {

/// Where the player is. The scene moves write these flags; rules read them without knowing about scenes.
struct SceneState {
    bool isLoadingScene = false;  // a scene move is under way: the tick only stamps the clock, and nothing is saved
                                  // but the measure of an absence
    bool isUnLoadScene = false;   // the scenes being left are unloading
    bool isInWestWorld = false;   // the player is in Daru Direv, so the save hub holds that map's records
};

}  // namespace merrodale
