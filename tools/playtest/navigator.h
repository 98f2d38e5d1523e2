#pragma once

#include <initializer_list>
#include <string>

namespace merrodale::playtest {

class Hands;
class Session;

/// Finds its way round the interface at a person's pace, by taps alone. Nothing here fails on a control that is out of
/// reach, since the guide or a page may come up at any moment; it says so, and the caller tries again later.
class Navigator {
public:
    Navigator(Session& session, Hands& hands) : session(session), hands(hands) {}

    /// Taps it if it can be tapped, and waits for whatever that opens or closes.
    bool Press(const std::string& name);
    /// Presses each in turn, as far as it gets.
    bool PressAll(std::initializer_list<std::string> names);
    /// Presses the first of them that can be tapped.
    bool PressAny(std::initializer_list<std::string> names);

    /// Follows the guide, collects what is handed out, turns down what is for sale and closes every page, until the
    /// menu of the current place is free. Fails when there is no way back to it.
    void ReturnToMenu();

    /// Whether a step of the tutorial is on screen.
    bool IsGuided() const;

private:
    bool IsAtMenu() const;
    void WaitForInput();
    bool FollowGuide();
    bool LeavePage();

    Session& session;
    Hands& hands;
};

}  // namespace merrodale::playtest
