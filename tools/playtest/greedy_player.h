#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/investments.h"
#include "playtest/navigator.h"

namespace merrodale {
class StorageDataSo;
}

namespace merrodale::playtest {

/// Plays as an attentive newcomer would: it follows the guide, sees to whatever is waiting, and buys what pays back
/// soonest. It reads the rules and records to decide, but acts by taps alone. It spends no money, and the only advert
/// that it watches is the one for the shop's free box. It plays Daru Direv when it finds itself there, but never
/// travels there or back. It lasts for one launch of the game.
class GreedyPlayer {
public:
    GreedyPlayer(Session& session, Hands& hands) : session(session), go(session, hands) {}

    /// Makes one round of everything that there is to do, which takes a second or more, and ends at the factory's menu.
    void Act();

private:
    template <class Rule>
    Rule& Get() const;
    StorageDataSo& Storage() const;
    /// True at most once in so many seconds for each name.
    bool IsTimeFor(const std::string& name, double seconds);

    void WakeDrivers();
    void ClaimMissions();
    void WorkOrders();
    void OpenBoxes();
    void PromoteManagers();
    void Research();
    void BuildFestivalSite();
    void HoldFestival();
    void VisitTown();
    void Rebuild();
    void Invest();

    void ReturnToFactory();
    void RunTown();
    int ChooseTruckOffer() const;
    /// `openEntry` is the page that is open already, on which a slightly worse buy will do.
    std::optional<Investment> ChooseInvestment(const std::string& openEntry) const;

    Session& session;
    Navigator go;
    std::map<std::string, double> notBefore;  // by errand, and by the button of a purchase that was refused
};

}  // namespace merrodale::playtest
