#include "HostProgram.h"

#include "CatalogLoader.h"
#include "HostLimits.h"
#include "HostNumbers.h"
#include "HostScene.h"
#include "InputError.h"
#include "PlanningReader.h"
#include "PluginLibrary.h"
#include "ResultWriter.h"
#include "RunLoop.h"
#include "StepRunner.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// The temporary result's path while one exists, for the signal and terminate handlers, which may
// only call async-signal-safe functions: a run stopped by a signal leaves no temporary file behind.
char g_tempPath[4096];
volatile sig_atomic_t g_haveTemp = 0;
// Every signal whose default action ends the process and that a handler can catch.
constexpr int CLEANUP_SIGNALS[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,   SIGABRT,
                                   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,  SIGUSR2,   SIGPIPE,
                                   SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                                   SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT};
// The action each signal had before ours, by signal number: the handler hands the signal on to
// it (the default action, or a sanitizer's report of a crash).
struct sigaction g_previousAction[NSIG];

void RemoveTemp() {
    if (g_haveTemp)
        ::unlink(g_tempPath);
    g_haveTemp = 0;
}

extern "C" void RemoveTempAndReraise(int sig) {
    RemoveTemp();
    ::sigaction(sig, &g_previousAction[sig], nullptr);
    ::raise(sig);
}

// Memory that ran out where no exception may pass (a destructor, a function that promises not to
// throw) ends the program through std::terminate: then, too, it is one line and exit code 1.
std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void TerminateOnOutOfMemory() {
    bool outOfMemory = false;
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        } catch (...) {
        }
    }
    if (outOfMemory) {
        RemoveTemp();
        static const char MESSAGE[] = "brakvel-host: memory ran out\n";
        [[maybe_unused]] const ssize_t n = ::write(2, MESSAGE, sizeof MESSAGE - 1);
        ::_exit(EXIT_STEP_FAILED);
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

// The environment failed to keep the result (a full disk, an I/O error): exit code 3.
class EnvironmentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Errors of the system rather than of the path the user gave.
bool IsEnvironmentErrno(int error) {
    return error == ENOSPC || error == EDQUOT || error == EIO || error == EFBIG ||
           error == ENOMEM || error == EMFILE || error == ENFILE || error == EROFS;
}

[[noreturn]] void ThrowWriteError(const std::string& path, int error) {
    const std::string what = std::string("cannot write the JSON result: ") + std::strerror(error);
    if (IsEnvironmentErrno(error))
        throw EnvironmentError(InputError(path, "", what).what());
    throw InputError(path, "", what);
}

// The JSON result goes to a temporary file beside its path and is moved into place only when
// the run succeeded. The path must be new or a regular file that is none of the run's inputs:
// anything else is refused before any work, so a run never replaces a device, a FIFO, a folder
// or its own planning, catalogue or plug-in. A failed run leaves what stood at the path as it was.
class JsonOutput {
public:
    JsonOutput(std::string path, const std::vector<std::pair<std::string, std::string>>& inputs)
        : m_path(std::move(path)) {
        if (m_path.empty())
            return;
        CheckPath(inputs);
        // A short name of its own beside the result, so that a result name of the longest legal
        // length still works (a name made from the result's would be longer than it).
        const std::string::size_type slash = m_path.rfind('/');
        std::string templ =
            (slash == std::string::npos ? std::string() : m_path.substr(0, slash + 1)) +
            ".tmp-brakvel-XXXXXX";
        if (templ.size() >= sizeof g_tempPath)
            throw InputError(m_path, "", "cannot write the JSON result: the path is too long");
        InstallHandlers();
        // No signal between making the file and noting it for the handler.
        sigset_t all, old;
        ::sigfillset(&all);
        ::sigprocmask(SIG_BLOCK, &all, &old);
        const int fd = ::mkstemp(templ.data());
        const int error = errno;
        if (fd >= 0) {
            std::memcpy(g_tempPath, templ.c_str(), templ.size() + 1);
            g_haveTemp = 1;
        }
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
        if (fd < 0)
            ThrowWriteError(m_path, error);
        // mkstemp makes the file private; the result gets the mode any new file would get.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        m_temp = templ;
    }
    JsonOutput(const JsonOutput&) = delete;
    JsonOutput& operator=(const JsonOutput&) = delete;
    ~JsonOutput() {
        if (!m_temp.empty())
            std::remove(m_temp.c_str());
        g_haveTemp = 0;
        RestoreHandlers();
    }

    // write puts the whole document on the stream it is given.
    void Write(const std::function<void(std::ostream&)>& write) {
        if (m_path.empty())
            return;
        {
            std::ofstream f(m_temp, std::ios::trunc);
            write(f);
            f << "\n";
            f.flush();
            if (!f)
                ThrowWriteError(m_path, errno);
            f.close();
            if (!f)
                ThrowWriteError(m_path, errno);
        }
        if (std::rename(m_temp.c_str(), m_path.c_str()) != 0)
            ThrowWriteError(m_path, errno);
        g_haveTemp = 0;
        m_temp.clear();
    }

    // After a failed run: a file at the path is an earlier run's, which a reader could take for
    // this run's. Returns the note for the error line, empty when nothing is there.
    std::string EarlierResultNote() const {
        std::error_code ec;
        if (m_path.empty() || !std::filesystem::is_regular_file(m_path, ec))
            return {};
        return " (the JSON result at " + InputError::QuoteIfControl(m_path) +
               " is an earlier run's, not this run's)";
    }

private:
    void CheckPath(const std::vector<std::pair<std::string, std::string>>& inputs) const {
        struct stat out {};
        if (::stat(m_path.c_str(), &out) != 0)
            return; // a new file; a path that cannot be written fails when it is made
        if (!S_ISREG(out.st_mode))
            throw InputError(m_path, "",
                             "the JSON result must go to a new path or a regular file; this is "
                             "not a regular file");
        for (const auto& [what, input] : inputs) {
            struct stat in {};
            if (!input.empty() && ::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev &&
                in.st_ino == out.st_ino)
                throw InputError(m_path, "",
                                 "the JSON result path is the " + what +
                                     ", which the result must not replace");
        }
    }
    void InstallHandlers() {
        struct sigaction handler {};
        handler.sa_handler = RemoveTempAndReraise;
        ::sigemptyset(&handler.sa_mask);
        for (size_t i = 0; i < std::size(CLEANUP_SIGNALS); ++i) {
            const int sig = CLEANUP_SIGNALS[i];
            // A signal the caller ignores (SIGPIPE by the program, SIGHUP under nohup) stays
            // ignored: it ends nothing.
            if (::sigaction(sig, nullptr, &g_previousAction[sig]) != 0 ||
                g_previousAction[sig].sa_handler == SIG_IGN)
                continue;
            m_installed[i] = ::sigaction(sig, &handler, nullptr) == 0;
        }
    }
    void RestoreHandlers() {
        for (size_t i = 0; i < std::size(CLEANUP_SIGNALS); ++i)
            if (m_installed[i])
                ::sigaction(CLEANUP_SIGNALS[i], &g_previousAction[CLEANUP_SIGNALS[i]], nullptr);
    }

    std::string m_path;
    std::string m_temp;
    bool m_installed[std::size(CLEANUP_SIGNALS)] = {};
};

// The scene and the plug-in a run keeps until the process exits. Reachable from here, so a leak
// checker does not count them as lost.
struct KeptUntilExit {
    std::unique_ptr<PluginLibrary> plugin;
    std::unique_ptr<HostScene> scene;
};
KeptUntilExit* g_keptUntilExit = nullptr;

} // namespace

void ExitOnOutOfMemoryInTerminate() {
    g_previousTerminate = std::set_terminate(TerminateOnOutOfMemory);
}

int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err) {
    platform::ResetAll();
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = options.callLog;
    std::unique_ptr<JsonOutput> json;
    try {
        json = std::make_unique<JsonOutput>(
            options.json,
            std::vector<std::pair<std::string, std::string>>{{"planning", options.planning},
                                                             {"catalogue", options.catalog},
                                                             {"plug-in", options.plugin}});
        if (options.catalog.empty())
            platform::GetCatalog().Clear();
        else
            CatalogLoader::LoadFile(options.catalog);
        auto plugin = std::make_unique<PluginLibrary>(options.plugin);
        // The scene goes before the plug-in is unloaded: its objects live in the plug-in.
        auto scene = std::make_unique<HostScene>();
        int code = EXIT_DONE;
        {
            scene->Mc().SetPathCompanyData(options.companyData);
            plugin->Install(scene->Mc());
            RunLoop loop(*scene);
            PlanningReader reader(*scene, options.planning);
            const std::vector<PlanningStep> steps = reader.ReadFile();
            loop.LimitObjects(MAX_SCENE_OBJECTS_WITH_CHILDREN);
            StepRunner runner(*scene, loop, options.planning);
            const Json results = runner.Run(steps);
            if (loop.Stopped())
                throw InputError(options.planning, runner.StopPlace(), loop.StopReason());
            const AssemblyExpander& assemblies = loop.Assemblies();
            if (!assemblies.Failure().empty())
                throw InputError(options.catalog.empty() ? std::string("(no catalogue)")
                                                         : options.catalog,
                                 assemblies.FailedPlace(), assemblies.Failure());
            ResultWriter writer(*scene);
            out << "planning " << options.planning << ", catalogue "
                << (options.catalog.empty() ? std::string("(none)") : options.catalog)
                << ", plug-in " << options.plugin << "\n";
            writer.Summary(out, results);
            if (!options.json.empty())
                json->Write([&](std::ostream& f) { writer.WriteDocument(f, steps, results); });
            if (runner.Failed())
                code = EXIT_STEP_FAILED;
        }
        if (options.keepSceneUntilExit && !g_keptUntilExit) {
            // All output is complete: nothing the scene's teardown does could be seen.
            out.flush();
            err.flush();
            g_keptUntilExit = new KeptUntilExit{std::move(plugin), std::move(scene)};
        }
        return code;
    } catch (const InputError& e) {
        err << e.what() << (json ? json->EarlierResultNote() : std::string()) << "\n";
        return EXIT_BAD_INPUT;
    } catch (const EnvironmentError& e) {
        err << e.what() << (json ? json->EarlierResultNote() : std::string()) << "\n";
        return EXIT_ENVIRONMENT;
    } catch (const std::bad_alloc&) {
        // What the run held is freed by now (the unwinding took it): this line can be made.
        err << "brakvel-host: memory ran out" << (json ? json->EarlierResultNote() : std::string())
            << "\n";
        return EXIT_STEP_FAILED;
    } catch (const std::exception& e) {
        err << "brakvel-host: internal error: " << e.what()
            << (json ? json->EarlierResultNote() : std::string()) << "\n";
        return EXIT_STEP_FAILED;
    }
}

} // namespace host
