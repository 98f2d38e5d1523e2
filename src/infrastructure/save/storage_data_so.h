#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commerce/adverts/ad_state.h"
#include "engine/core/channel.h"
#include "engine/core/ordered_map.h"
#include "infrastructure/enums/setting_type.h"
#include "infrastructure/save/base_amount.h"

namespace merrodale {

class Clock;
class GlobalConfigDataManager;
class Json;
class SaveStore;
class StorageError;
struct SceneState;

struct FestivalData;
struct GameData;
struct GameTime;
struct GuideData;
struct LogData;
struct MachineData;
struct ManagerData;
struct MaterialOfferData;
struct MoneyUpData;
struct NoSleepData;
struct OrderData;
struct PassData;
struct RebuildFactoryData;
struct ShopData;
struct ShoppingBusData;
struct SmallTownData;
struct SpecialOfferData;
struct SpecialPackageData;
struct SpeedUpData;
struct TaskSystemData;
struct Training;
struct VehicleData;
struct VipInvestorData;
struct WeedResearchData;
struct WestWorldData;
struct ZoneStoreData;
struct ZoneWeedData;

/// What the tables and rules know of the countdowns of the records, and the records themselves do not.
struct CountDownLengths {
    bool isDebugBuild = false;                // which shortens the rests and the boosts
    std::function<std::int64_t()> orderWait;  // the whole wait for new orders; the base wait where empty
};

/// The save hub: it owns every saved record, and nothing else reads or writes the save file. No record is ever null.
/// The records of a map are replaced when the player enters or leaves Daru Direv, so fetch them from here each time;
/// an actor that holds on to the old pointer stays safe, but what it changes is no longer saved.
class StorageDataSo {
public:
    template <class T>
    using Record = std::shared_ptr<T>;
    using ReportError = std::function<void(const std::string& message)>;

    /// Starts with the records of a new game.
    StorageDataSo(SaveStore& storage, const SceneState& sceneState, const Clock& clock,
                  const GlobalConfigDataManager& config, ReportError reportError, CountDownLengths lengths = {});

    /// Loads the file, with the records of both maps checked. A damaged one is reported and set aside, and the previous
    /// good file takes its place. Where neither is whole, the newest whose main map is sound is played, with Daru Direv
    /// started afresh; without one a new game starts. The player is told on loadFailedSE.
    void Initialize();

    /// Swaps in a map's records. Save first: the ones being replaced are dropped. Damaged Daru Direv records are
    /// reported, kept aside with the file at the next save, and that map starts afresh. The countdowns read in take
    /// the clock's set-backs that they missed while they lay in the file.
    void ChangeStoreData(bool isInWestWorld);

    /// Once a frame, before anything else in it reads the clock, as the game starts, and before a pause or a quit
    /// saves: the calendar clock and the time played, by a clock that never goes back, both in milliseconds. Where the
    /// calendar clock has fallen behind the time played since the last frame, every countdown of both maps takes its
    /// end back by as much at once, so that it loses just the time played: a set-back neither rewinds nor stalls it. A
    /// clock that goes forward is left to run them out. Those of the map that lies in the file take it when they are
    /// read in, and so do the held map's during a scene move, at the next tick. A pause in the background is time
    /// played too, as it always was: a boost runs on meanwhile, and one whose clock is set back then loses just the
    /// pause. Nothing is raised.
    void FollowTimePlayed(std::int64_t clockMilliseconds, std::int64_t playedMilliseconds);
    /// Counts a clock that has gone back since the last tick, and that no frame has seen, against the records that lie
    /// in the file and the held map's. Each tick calls it, also during a scene move.
    void CountClockSetBack(std::int64_t now);
    /// Looks at every countdown of the records held, in either map: each follows the clock forward, and takes its end
    /// back with a clock that has gone back, so that none grows, and the held map's records take every set-back that
    /// was counted against them. Nothing is raised.
    void FollowClock(std::int64_t now);
    /// The clock at which the countdowns of the records held were last looked at, so that each has what its seconds
    /// left say from there; 0 before the first look.
    std::int64_t LookedAt() const { return lookedAt; }
    /// The set-backs below a second, in milliseconds, that the countdowns have yet to take: they have that much more
    /// left than the time played says. Below 0 where a launch found them ahead of it by a part of a second.
    std::int64_t CountDownsBehindMilliseconds() const { return clockBehindMilliseconds; }
    /// Writes everything, except before the first load and during a scene move. A failure is reported, not thrown, and
    /// the next save point tries again.
    void Save();
    /// As Save, and during a scene move too: for what must be in the file by the end of the frame in which it happens,
    /// which a move may span. Only where the records held are whole, as at the measure of a time away: just read in at
    /// the start or on a move between the maps, or those of the main map on the way into the town.
    void SaveEvenDuringAMove();
    /// Why the last save failed, as the disk put it; nothing once one has worked.
    const std::optional<std::string>& LastSaveFailure() const { return lastSaveFailure; }
    /// For a purchase or a reward, asked for as it is granted: saves at the end of the frame, after every part of the
    /// grant and whatever its caller changes after it (a claim marks its order claimed), so that the file takes the
    /// grant in one step, all of it or none. Nothing that a grant calls writes the file itself. Nothing is left to a
    /// later frame, which a crash may forestall.
    void SaveByTheFrameEnd() { isSaveAsked = true; }
    /// For a save point that a grant may come to on its way, as a page that the grant closes: saves now, unless a save
    /// by the end of this frame has been asked for, which then writes this along with the rest of the grant.
    void SaveBetweenGrants();
    /// Called by the game at the end of each frame: writes the save asked for in it, whatever was written before it in
    /// the frame.
    void EndFrame();

    /// Forgets Daru Direv's factory and milestones. Call it from the main map.
    void ClearWestWorldData();

    /// Starts the factory over after a rebuild, whose level is already in GameData, lets `welcome` grant what comes
    /// with the new factory, and saves it all in one write.
    void ResetUserData(const std::function<void()>& welcome = {});

    /// What the file would hold after a save now.
    Json Snapshot() const;

    /// The records of the current map.
    Record<BaseAmount> CoinBalance;
    Record<BaseAmount> HireCardBalance;
    Record<merrodale::ShopData> ShopData;
    Record<merrodale::Training> Training;
    Record<merrodale::ZoneWeedData> ZoneWeedData;
    Record<merrodale::ZoneStoreData> ZoneStoreData;
    Record<merrodale::MachineData> MachineData;
    Record<merrodale::VehicleData> VehicleData;
    Record<merrodale::ManagerData> ManagerData;
    Record<merrodale::TaskSystemData> TaskSystemData;
    Record<merrodale::OrderData> OrderData;
    Record<merrodale::MoneyUpData> MoneyUpData;
    Record<merrodale::SpeedUpData> SpeedUpData;
    Record<merrodale::NoSleepData> NoSleepData;
    Record<merrodale::VipInvestorData> VipInvestorData;
    Record<merrodale::ShoppingBusData> ShoppingBusData;
    Record<merrodale::FestivalData> FestivalData;

    /// The main map's, even in Daru Direv, where changes to it are not kept.
    Record<merrodale::PassData> PassData;

    /// The records that both maps share.
    Record<BaseAmount> DiamondBalance;
    Record<BaseAmount> ADTicketBalance;
    Record<BaseAmount> BuildingCardBalance;
    Record<BaseAmount> WeedCakeBalance;
    Record<BaseAmount> WeedWineBalance;
    Record<BaseAmount> SmallTownBalance;
    Record<BaseAmount> SmallTownBuildEmpiricalBalance;
    Record<merrodale::GameTime> GameTime;
    Record<merrodale::GuideData> GuideData;
    Record<merrodale::GameData> GameData;
    Record<merrodale::MoneyUpData> SmallTownExperienceUpData;
    Record<merrodale::SpecialPackageData> SpecialPackageData;
    Record<merrodale::SpecialOfferData> SpecialOfferData;
    Record<merrodale::MaterialOfferData> MaterialOfferData;
    Record<merrodale::WeedResearchData> WeedResearchData;
    Record<merrodale::RebuildFactoryData> RebuildFactoryData;
    Record<merrodale::SmallTownData> SmallTownData;
    Record<merrodale::WestWorldData> WestWorldData;
    Record<merrodale::LogData> LogData;
    OrderedMap<SETTING_TYPE, bool> SettingData;  // always holds every switch
    merrodale::AdState AdState;
    std::string GameDate;  // the day that rvCount belongs to
    int rvCount = 0;       // rewarded adverts watched on that day

    bool isInit = false;

    /// Raised each time everything has safely reached the disk.
    Channel<> saved;
    /// Raised with the text key that tells the player why a save failed: at the first failure of each cause, and not
    /// again at every save point while it lasts, but again for another cause or once a save has worked in between.
    Channel<std::string> saveFailedSE;
    /// Raised once by Initialize, with the text key that tells the player what is played instead of a file that could
    /// not be read and is kept aside: the file before it, the main map of it with Daru Direv afresh, or a new game.
    /// Silent when every file could be read.
    Channel<std::string> loadFailedSE;

private:
    template <class Self, class Visit>
    static void VisitGlobalRecords(Self& hub, Visit visit);
    template <class Self, class Visit>
    static void VisitMapRecords(Self& hub, Visit visit);

    /// How much of a file the game can play.
    enum class Playable { Everything, MainMap, Nothing };

    Playable Load(void (SaveStore::*open)(), bool reportsDamage);
    /// Each gives the text key of loadFailedSE, or null when nothing was set aside.
    const char* LoadBestFile();
    const char* Settle(Playable loaded, const char* toldWhenPlayed);
    void CheckWestWorldRecords() const;
    void ForgetWestWorldMap();
    void InitializeData();
    void InitGameData();
    void InitializeWestWorldData();
    void ReadMapRecords(bool isInWestWorld);
    void UseGlobalDefaults();
    void UseMapDefaults(bool isInWestWorld);
    void FollowClockWithMapRecords(std::int64_t now) const;
    void FollowClockWithSharedRecords(std::int64_t now) const;
    void CatchUpWithClock();
    void TakeClockSetBack(std::int64_t back);
    void TakeOverTimePlayed();
    void RestartStalledTutorial();
    void CheckData();
    void ReportLoadError(const std::exception& error) const;
    void TellSaveFailure(const StorageError& error);
    Json LiveRecords() const;

    SaveStore& Storage;
    const SceneState& sceneState;
    const Clock& clock;
    const GlobalConfigDataManager& config;
    ReportError reportError;
    CountDownLengths lengths;

    /// Which map's records are held. Saving goes by this and not by where the player is, so the sets can never mix.
    bool holdsWestWorld = false;

    /// The two clocks at the last frame, in milliseconds.
    struct ClockReading {
        std::int64_t clock = 0;
        std::int64_t played = 0;
    };
    std::optional<ClockReading> lastReading;
    /// The first of them, which the game takes as it starts.
    std::optional<ClockReading> launchReading;
    /// How far the calendar clock has fallen behind the time played, less the whole seconds that the countdowns took.
    std::int64_t clockBehindMilliseconds = 0;
    std::int64_t lookedAt = 0;

    std::optional<std::string> lastSaveFailure;
    /// Whether a save by the end of the frame has been asked for.
    bool isSaveAsked = false;
    /// The cause that the player was last told of; empty once a save has worked.
    std::string toldSaveFailure;
};

}  // namespace merrodale
