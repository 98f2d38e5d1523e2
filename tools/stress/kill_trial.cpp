#include "stress/kill_trial.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/durable_file.h"
#include "playtest/driver.h"
#include "stress/tour.h"

namespace merrodale::stress {
namespace {

namespace fs = std::filesystem;
using playtest::Failure;

/// The game as a player runs it, but in a window that nobody sees. It is killed when this object ends.
class GameProcess {
public:
    explicit GameProcess(const fs::path& dataFolder) {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("merrodale");
        // Made before the game starts, so that no look at the log meets it in the middle of being created.
        StagedFile(log, "").Commit();
        id = ::fork();
        if (id < 0) throw Failure("cannot start a process");
        if (id > 0) return;
        ::dup2(::creat(log.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
        ::execlp("env", "env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", program.c_str(), "--verbose",
                 "--data-dir", dataFolder.c_str(), nullptr);
        ::_exit(1);
    }
    ~GameProcess() {
        if (hasEnded) return;
        ::kill(id, SIGKILL);
        while (::waitpid(id, nullptr, 0) == id) {
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void AwaitStart() {
        while (Log().find("The game has started") == std::string::npos) {
            hasEnded = ::waitpid(id, nullptr, WNOHANG) == id;
            if (hasEnded) throw Failure("the game did not start: " + Log());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// From now on it runs only when stepped, and has been told to quit.
    void HoldAndAskToQuit() {
        if (::ptrace(PTRACE_SEIZE, id, 0, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
            throw Failure("this system does not let a process trace its child");
        }
        ::ptrace(PTRACE_INTERRUPT, id, 0, 0);
        AwaitStop();
        ::kill(id, SIGTERM);
    }

    /// Runs on to the next entry into a system call, or return from one.
    void Step() {
        ::ptrace(PTRACE_SYSCALL, id, 0, pendingSignal);
        AwaitStop();
    }

private:
    std::string Log() const { return ReadFileIfPresent(log).value_or(""); }

    void AwaitStop() {
        int status = 0;
        ::waitpid(id, &status, 0);
        hasEnded = !WIFSTOPPED(status);
        if (hasEnded) throw Failure("the game ended without saving: " + Log());
        pendingSignal = WSTOPSIG(status) == SIGTERM ? SIGTERM : 0;
    }

    TemporaryFolder logFolder;
    fs::path log = logFolder.Path() / "log";
    pid_t id = 0;
    long pendingSignal = 0;
    bool hasEnded = false;
};

int LaunchesIn(const Json& records) {
    return records.At("ES3_LOG_DATA").At("OpenGameCount").AsInt();
}

}  // namespace

Survivor KillWhileSaving(const fs::path& dataFolder, int step) {
    const fs::path file = dataFolder / "MERRODALE";
    const fs::path temporary = dataFolder / "MERRODALE.tmp";
    const auto lastWritten = [&] {
        std::error_code absent;
        return fs::last_write_time(temporary, absent);
    };
    std::string before;
    {
        // An earlier kill may have left a temporary file, which this save has to cope with.
        const auto leftOver = lastWritten();
        GameProcess game(dataFolder);
        game.AwaitStart();
        // The start writes the file when it finds an absence that its Welcome Back page offers.
        before = ReadFileIfPresent(file).value();
        game.HoldAndAskToQuit();
        while (!exists(temporary) || lastWritten() == leftOver) {
            game.Step();
        }
        for (int steps = 0; steps < step; ++steps) {
            game.Step();
        }
    }

    // Each launch counts itself, so the count tells the old state from the new one. The machines are what was bought,
    // short of the work under way, which the start moves on.
    const Survivor survivor = ReadFileIfPresent(file) == before ? Survivor::OldSave : Survivor::NewSave;
    const Json old = Json::Parse(before);
    playtest::Driver next({.dataFolder = dataFolder, .clock = SystemClock().Now()});
    next.Run("until started");
    const Json found = next.session.Records();
    const int launches = LaunchesIn(old) + (survivor == Survivor::NewSave ? 2 : 1);
    if (exists(dataFolder / "MERRODALE.damaged-1") || LaunchesIn(found) != launches ||
        WithoutWorkUnderWay(found.At("MACHINE_DATA")) != WithoutWorkUnderWay(old.At("MACHINE_DATA"))) {
        throw Failure(fmt::format("after a kill at step {} the game found neither the old nor the new state", step));
    }
    return survivor;
}

}  // namespace merrodale::stress
