/*
 * Joins a playtest session to a real window and advances the two together. The constructor returns
 * only when the game has started and takes input, so measurements can begin at once. Simulated
 * time moves only through the session; drawing takes none.
 */
#include "bench/windowed_game.h"

#include <GLES3/gl3.h>

#include <csignal>

#include "engine/core/build_info.h"
#include "engine/render/graphics_device.h"
#include "engine/render/renderer.h"
#include "playtest/page_tour.h"
#include "playtest/screen_query.h"
#include "scenes/game.h"

namespace merrodale::bench {

playtest::Options FullFactory() {
    return {.save = build_info::ProjectRoot() / "tests/saves/full-factory.json"};
}

WindowedGame::WindowedGame() : window("Merrodale", FullFactory().size), session(FullFactory()) {
    // The window would keep these for events, which nobody reads here.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
    // Has to precede the first `Frame`, which already draws.
    session.GetEngine().Service<GraphicsDevice>().UseWindow(window.Native());
    while (!session.GetGame().HasStarted()) {
        Frame();
    }
    PlayUntilInputIsFree();
}

void WindowedGame::Frame() {
    session.Step();
    Draw();
}

void WindowedGame::Draw() {
    session.GetEngine().Service<Renderer>().DrawToWindow();
    Present();
}

void WindowedGame::Present() {
    window.Present();
    // Blocks until the graphics device has done all its work, so a timing around this covers the
    // drawing and not just the issuing of commands.
    glFinish();
}

void WindowedGame::Tour(const std::function<void(const std::string& page)>& whileOpening) {
    Game& game = session.GetGame();
    for (const UI_TYPE place : playtest::kPlaces) {
        playtest::CloseAllPages(session);
        playtest::SetOutFor(game, place);
        PlayUntilInputIsFree();
        for (const UI_TYPE page : playtest::PagesOf(game, place)) {
            playtest::CloseAllPages(session);
            // The place itself is among its pages, but is on show already.
            if (page == place) continue;
            playtest::RequestPage(game, page);
            // Nothing has been stepped since the request, so the callback sees the opening from
            // its first frame.
            whileOpening(EnumName(place) + "/" + EnumName(page));
            session.Wait(1);
        }
        playtest::CloseAllPages(session);
        playtest::SetOutHomeFrom(game, place);
        PlayUntilInputIsFree();
    }
}

void WindowedGame::PlayUntilInputIsFree() {
    constexpr double kSecondsBetweenPictures = 0.2;
    // Waits before it looks, which gives a change of place just asked for the time to block input.
    do {
        session.Wait(kSecondsBetweenPictures);
        Draw();
    } while (!playtest::IsInputFree(session.GetGame()));
}

}  // namespace merrodale::bench
