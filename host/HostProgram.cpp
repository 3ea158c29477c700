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
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// The JSON result goes to a temporary file beside its path and is moved into place only when
// the run succeeded, so a failed run never leaves a file there that looks like its result.
class JsonOutput {
public:
    explicit JsonOutput(std::string path) : m_path(std::move(path)) {
        if (m_path.empty())
            return;
        std::string templ = m_path + ".tmp-XXXXXX";
        const int fd = ::mkstemp(templ.data());
        if (fd < 0)
            throw InputError(m_path, "",
                             std::string("cannot write the JSON result: ") + std::strerror(errno));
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
        m_temp.clear();
    }

    // After a failed run: an older result at the path would be taken for this run's. Returns
    // the note for the error line, empty when nothing was there.
    std::string RemoveOlder() {
        if (m_path.empty())
            return {};
        std::error_code ec;
        if (!std::filesystem::is_regular_file(m_path, ec))
            return {};
        if (!std::filesystem::remove(m_path, ec) || ec)
            return " (the older JSON result at " + InputError::QuoteIfControl(m_path) +
                   " could not be removed: it is not this run's)";
        return " (the older JSON result at " + InputError::QuoteIfControl(m_path) + " was removed)";
    }

private:
    std::string m_path;
    std::string m_temp;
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
        json = std::make_unique<JsonOutput>(options.json);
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
            StepRunner runner(*scene, loop);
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
        err << e.what() << (json ? json->RemoveOlder() : std::string()) << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        err << "brakvel-host: internal error: " << e.what()
            << (json ? json->RemoveOlder() : std::string()) << "\n";
        return EXIT_STEP_FAILED;
    }
}

} // namespace host
