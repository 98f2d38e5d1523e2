#pragma once

#include <functional>
#include <string>

#include "engine/platform/window.h"
#include "playtest/session.h"

namespace merrodale::bench {

/// What every measurement plays: the full factory, at 540x960.
playtest::Options FullFactory();

/// A started game on the simulated clock that draws into a window, as a player's does.
class WindowedGame {
public:
    WindowedGame();

    /// Steps, draws, and waits until the picture is finished.
    void Frame();
    void Draw();
    void Present();

    /// Goes round the three places and back, opening and closing each page. `whileOpening` runs the frames that follow
    /// the request for a page.
    void Tour(const std::function<void(const std::string& page)>& whileOpening);

    Window window;
    playtest::Session session;

private:
    void PlayUntilInputIsFree();
};

}  // namespace merrodale::bench
