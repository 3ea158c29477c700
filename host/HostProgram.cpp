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
#include <cstring>
#include <fstream>

namespace host {

namespace {

void CheckWritable(const std::string& path) {
    // Appending creates the file when needed and never truncates it before the run is done.
    std::ofstream probe(path, std::ios::app);
    if (!probe)
        throw InputError(path, "",
                         std::string("cannot write the JSON result: ") + std::strerror(errno));
}

void WriteJson(const std::string& path, const Json& doc) {
    std::ofstream f(path, std::ios::trunc);
    // Texts from a catalogue need not be UTF-8; they are written with replacement characters.
    f << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    if (!f)
        throw InputError(path, "",
                         std::string("cannot write the JSON result: ") + std::strerror(errno));
}

} // namespace

int RunHost(const HostOptions& options, std::ostream& out, std::ostream& err) {
    platform::ResetAll();
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = options.callLog;
    try {
        if (!options.json.empty())
            CheckWritable(options.json);
        if (options.catalog.empty())
            platform::GetCatalog().Clear();
        else
            CatalogLoader::LoadFile(options.catalog);
        PluginLibrary plugin(options.plugin);
        int code = EXIT_DONE;
        {
            // The scene goes before the plug-in is unloaded: its objects live in the plug-in.
            HostScene scene;
            scene.Mc().SetPathCompanyData(options.companyData);
            plugin.Install(scene.Mc());
            RunLoop loop(scene);
            PlanningReader reader(scene, options.planning);
            const std::vector<PlanningStep> steps = reader.ReadFile();
            StepRunner runner(scene, loop);
            const Json results = runner.Run(steps);
            ResultWriter writer(scene);
            out << "planning " << options.planning << ", catalogue "
                << (options.catalog.empty() ? std::string("(none)") : options.catalog)
                << ", plug-in " << options.plugin << "\n";
            writer.Summary(out, results);
            if (!options.json.empty())
                WriteJson(options.json, writer.Document(steps, results));
            if (runner.Failed())
                code = EXIT_STEP_FAILED;
        }
        return code;
    } catch (const InputError& e) {
        err << e.what() << "\n";
        return EXIT_BAD_INPUT;
    } catch (const std::exception& e) {
        err << "brakvel-host: internal error: " << e.what() << "\n";
        return EXIT_STEP_FAILED;
    }
}

} // namespace host
