#include "HostProgram.h"

#include "CatalogLoader.h"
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// The temporary result's path while one exists, for the signal handler, which may only call
// async-signal-safe functions: a run stopped by a signal leaves no temporary file behind.
char g_tempPath[4096];
volatile sig_atomic_t g_haveTemp = 0;
constexpr int CLEANUP_SIGNALS[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

extern "C" void RemoveTempAndReraise(int sig) {
    if (g_haveTemp)
        ::unlink(g_tempPath);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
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
        std::string templ = m_path + ".tmp-XXXXXX";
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
            throw InputError(m_path, "",
                             std::string("cannot write the JSON result: ") + std::strerror(error));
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
                throw InputError(m_path, "",
                                 std::string("cannot write the JSON result: ") +
                                     std::strerror(errno));
        }
        if (std::rename(m_temp.c_str(), m_path.c_str()) != 0)
            throw InputError(m_path, "",
                             std::string("cannot write the JSON result: ") + std::strerror(errno));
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
        for (size_t i = 0; i < std::size(CLEANUP_SIGNALS); ++i)
            m_installed[i] = ::sigaction(CLEANUP_SIGNALS[i], &handler, &m_previous[i]) == 0;
    }
    void RestoreHandlers() {
        for (size_t i = 0; i < std::size(CLEANUP_SIGNALS); ++i)
            if (m_installed[i])
                ::sigaction(CLEANUP_SIGNALS[i], &m_previous[i], nullptr);
    }

    std::string m_path;
    std::string m_temp;
    struct sigaction m_previous[std::size(CLEANUP_SIGNALS)]{};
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
            StepRunner runner(*scene, loop, options.planning);
            const Json results = runner.Run(steps);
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
    } catch (const std::exception& e) {
        err << "brakvel-host: internal error: " << e.what()
            << (json ? json->EarlierResultNote() : std::string()) << "\n";
        return EXIT_STEP_FAILED;
    }
}

} // namespace host
