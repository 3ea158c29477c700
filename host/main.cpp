// brakvel-host: runs a planning through the brakvel_da plug-in on the platform stand-in.
#include "HostNumbers.h"
#include "HostProgram.h"
#include "PluginLocation.h"
#include "ProcessHeap.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Before anything is read: the scene's allocations then come from the reserved heap.
    host::ReserveProcessHeap();
    // A reader of the summary that goes away (`| head`) ends the summary, not the run: the
    // result is still written.
    std::signal(SIGPIPE, SIG_IGN);
    host::ExitOnOutOfMemoryInTerminate();
    host::HostOptions options;
    // The default plug-in is the one beside the running program, and capture_default_str shows
    // that path in --help.
    options.plugin = host::PluginBeside(host::RunningProgram());
    CLI::App app{
        "brakvel-host: loads the brakvel_da plug-in, builds the scene of a planning (JSON) "
        "over a catalogue, runs the planning's steps (recompute, drop, print, menu, remove) "
        "and prints the result.\nExit codes: 0 done, 1 a step failed or memory ran out, "
        "2 bad input (the input or a limit of the host, see README), 3 the environment failed "
        "(the JSON result could not be written: a full disk, an I/O error)."};
    app.add_option("--plugin", options.plugin,
                   "the plug-in library to load (default: the one beside this program)")
        ->capture_default_str();
    app.add_option("--catalog", options.catalog,
                   "the catalogue: an SQLite database file or a file of SQL text (default: an "
                   "empty catalogue)");
    app.add_option("--json", options.json,
                   "write the whole result (objects, step results, trace, journal, notices) as "
                   "JSON to this file; it can be edited and run again as a planning (its steps "
                   "are marked done and not run again; steps added to it run)");
    app.add_option("--company-data", options.companyData,
                   "the company data path the plug-in builds dialog pages from")
        ->capture_default_str();
    app.add_flag("--call-log", options.callLog,
                 "record the platform calls (catalogue lookups, probes, child requests) into the "
                 "JSON result");
    // PLANNING is the only required argument; without it, parse throws a ParseError that is
    // handled below.
    app.add_option("PLANNING", options.planning, "the planning file (JSON)")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Any other parse error gives one line on stderr and the bad-input exit code, and RunHost
        // never runs.
        std::cerr << "brakvel-host: " << e.what() << " (see --help)\n";
        return host::EXIT_BAD_INPUT;
    }
    options.keepSceneUntilExit = true;
    // The exit code is RunHost's; the summary goes to stdout, and messages go to stderr.
    return host::RunHost(options, std::cout, std::cerr);
}
