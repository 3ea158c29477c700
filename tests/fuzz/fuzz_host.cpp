// brakvel-fuzz: runs brakvel-host on the hostile cases, then on the bundled samples and seeded
// mutations of them for a time budget, and fails on a crash, a sanitizer report, a hang, an exit
// code other than 0 (done), 1 (a step failed) or 2 (bad input), or a run that ended well with a
// result in which two objects hold one GUID. The result of every run that ended with exit 0 is
// run again, and must end with exit 0 and give the same scene. The mutations damage bytes, values
// and SQL, take objects away during the run, add thousands of steps naming objects, and give
// objects GUIDs at the ends of the range the host numbers its own in. Inputs that fail are kept
// for replay.
//
//   brakvel-fuzz --host EXE --plugin LIB --examples DIR [--seed N] [--seconds S] [--runs N]
//                [--keep DIR]
// With --runs the mutated runs stop after N (or at the time budget, whichever is first), so a run
// with the same seed replays exactly the same inputs on any machine.
#include "hostile_cases.h"
#include "run_host.h"
#include "without_ids.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Processor time one run may take before it counts as a hang (processor time, so that a loaded
// machine running other builds does not turn slow runs into false hangs).
constexpr double kHangSeconds = 30.0;

struct Sample {
    std::string name, planning, catalog;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& p, const std::string& data) {
    std::ofstream(p, std::ios::binary) << data;
}

class Mutator {
public:
    explicit Mutator(unsigned long seed) : m_rng(seed) {}

    size_t Below(size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_rng);
    }

    // Byte-level damage: flips, inserts, deletes, duplicates, truncates.
    std::string Bytes(std::string s) {
        const int edits = 1 + static_cast<int>(Below(4));
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = Below(s.size());
            switch (Below(6)) {
            case 0:
                s[at] = static_cast<char>(Below(256));
                break;
            case 1:
                s.insert(at, 1, "{}[]\",:0-e.\\\n\x00\xff"[Below(15)]);
                break;
            case 2:
                s.erase(at, 1 + Below(16));
                break;
            case 3: {
                const size_t len = 1 + Below(std::min<size_t>(64, s.size() - at));
                s.insert(at, s.substr(at, len));
                break;
            }
            case 4:
                s.resize(at);
                break;
            default:
                s.insert(at, Below(2) ? "1e999" : "-9223372036854775809");
            }
        }
        return s;
    }

    // Structure-aware damage of a planning: a value swapped for a hostile one, a field dropped,
    // an object copied.
    std::string Planning(const std::string& text) {
        Json doc = Json::parse(text, nullptr, false);
        if (doc.is_discarded())
            return Bytes(text);
        const int edits = 1 + static_cast<int>(Below(3));
        for (int e = 0; e < edits; ++e) {
            // Collected anew for each edit: an edit frees the subtree it replaces.
            std::vector<Json*> nodes;
            Collect(doc, nodes);
            *nodes[Below(nodes.size())] = Hostile();
        }
        return doc.dump();
    }

    // Objects that leave the scene during the run, with something that refers to them: an object
    // (the victim) becomes the master of a fitting insert (one of the planning's, or one added
    // that reads its master on every pass), may be dropped or hit by a drop, and then goes: by a
    // "remove" step between recomputes, or (a sliding-door wardrobe) by failing the combination
    // check of a planning group that allows white fronts only, in the first pass. The planning
    // stays valid, so the host runs it to the end.
    std::string Removals(const std::string& text) {
        Json doc;
        std::vector<Info> all;
        if (!ParseNamed(text, doc, all))
            return Planning(text);
        Json& objects = doc["objects"];
        const Info victim = all[Below(all.size())];
        // Everything outside the victim's subtree stays (as far as the victim's going goes).
        std::vector<const Info*> outside;
        for (const Info& i : all)
            if (!victim.Holds(i.name))
                outside.push_back(&i);

        // The insert that reads the victim as its master.
        std::string master = victim.name;
        if (victim.subtree.size() > 1 && Below(2) == 0)
            master = victim.subtree[Below(victim.subtree.size())];
        std::vector<const Info*> inserts;
        for (const Info* i : outside)
            if (i->insert)
                inserts.push_back(i);
        if (!inserts.empty() && Below(2) == 0) {
            (*Find(objects, inserts[Below(inserts.size())]->name))["master"] = master;
        } else {
            Json insert = {{"class", kFrontInsertClass},
                           {"name", "fz-insert"},
                           {"dim", {400, 4, 1000}},
                           {"pos", {Below(2) ? 1600 : 0, 40, 100}},
                           {"string", {{"1000", "innenspiegel"}, {"1001", "X42"}}},
                           {"features", {{"FN_BRAKVEL_FI_TYPE_LIRE_L", 1}}},
                           {"master", master}};
            Json* holder = outside.empty() || Below(4) == 0
                               ? nullptr
                               : Find(objects, outside[Below(outside.size())]->name);
            if (holder) {
                insert["slot"] = {kInsertSlot, 1};
                (*holder)["children"].push_back(std::move(insert));
            } else {
                objects.push_back(std::move(insert));
            }
        }

        if (!doc.contains("steps") || !doc["steps"].is_array())
            doc["steps"] = Json::array({Json{{"recompute", 3}}});
        Json& steps = doc["steps"];
        // A drop with the victim dropped or hit, somewhere before it goes.
        const size_t goesAt = Below(steps.size() + 1);
        if (!outside.empty() && Below(2) == 0) {
            const Info& other = *outside[Below(outside.size())];
            const bool droppedIsVictim = Below(2) == 0;
            Json drop = {{"drop", droppedIsVictim ? victim.name : other.name},
                         {"at", droppedIsVictim ? other.pos : victim.pos}};
            if (Below(3) != 0)
                drop["hit"] = droppedIsVictim ? other.name : victim.name;
            steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(Below(goesAt + 1)),
                         std::move(drop));
        }
        if (victim.sts && Below(2) == 0) {
            FailCombinationCheck(objects, victim.name);
        } else {
            const Json go =
                Json::array({Json{{"remove", victim.name}}, Json{{"recompute", 1 + Below(2)}}});
            const size_t at = std::min(goesAt, steps.size());
            steps.insert(steps.begin() + static_cast<std::ptrdiff_t>(at), go.begin(), go.end());
        }
        return doc.dump();
    }

    // Many steps that name objects, by name or by GUID, some again after a step took them away,
    // some naming no object: each step finds its object without a walk over the scene.
    std::string References(const std::string& text) {
        Json doc;
        std::vector<Info> all;
        if (!ParseNamed(text, doc, all))
            return Planning(text);
        Json& objects = doc["objects"];
        std::vector<std::string> refs;
        for (const Info& i : all) {
            refs.push_back(i.name);
            const Json* o = Find(objects, i.name);
            if (o && o->contains("guid"))
                refs.push_back((*o)["guid"].is_string() ? (*o)["guid"].get<std::string>() : i.name);
        }
        if (!doc.contains("steps") || !doc["steps"].is_array())
            doc["steps"] = Json::array({Json{{"recompute", 1}}});
        Json& steps = doc["steps"];
        const size_t n = 100 + Below(3000);
        for (size_t k = 0; k < n; ++k) {
            const std::string& ref = refs[Below(refs.size())];
            switch (Below(40)) {
            case 0:
                steps.push_back({{"recompute", 1}});
                break;
            case 1:
                steps.push_back({{"drop", ref}, {"at", {Below(5000), Below(3000), 0}}});
                break;
            case 2:
            case 3:
                steps.push_back({{"remove", ref}});
                break;
            default:
                steps.push_back({{"menu", ref}, {"id", 1 + Below(5)}});
            }
        }
        return doc.dump();
    }

    // GUIDs at the ends of the range the host numbers its own objects in: the last numbers, in
    // either case, 13-digit ones as the counter would write them past the last, and the first
    // numbers, which the objects the run makes would take. A step removes one of them by GUID.
    std::string GuidsAtRange(const std::string& text) {
        Json doc = Json::parse(text, nullptr, false);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            return Planning(text);
        std::vector<Json*> objects;
        CollectObjects(doc["objects"], objects);
        if (objects.empty())
            return Planning(text);
        std::string removed;
        const size_t n = 1 + Below(std::min<size_t>(objects.size(), 8));
        for (size_t k = 0; k < n; ++k) {
            char guid[64];
            const unsigned long long low = Below(0x100);
            switch (Below(5)) {
            case 0:
                std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012llX}",
                              0xFFFFFFFFFFFFull - (Below(2) ? 0 : low));
                break;
            case 1:
                std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012llx}",
                              0xFFFFFFFFFF00ull + low);
                break;
            case 2:
                std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%013llX}",
                              0x1000000000000ull + low);
                break;
            case 3:
                std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012llX}", 1 + low);
                break;
            default:
                std::snprintf(guid, sizeof guid, "{00000000-0000-0000-0000-%012llX}",
                              0xFFFFFFFF0000ull + low);
            }
            Json& o = *objects[Below(objects.size())];
            o["guid"] = guid;
            removed = guid;
        }
        if (!doc.contains("steps") || !doc["steps"].is_array())
            doc["steps"] = Json::array({Json{{"recompute", 2}}});
        doc["steps"].push_back({{"remove", removed}});
        doc["steps"].push_back({{"recompute", 1}});
        return doc.dump();
    }

    // A catalogue's SQL with its numbers and texts replaced by hostile ones here and there.
    std::string Sql(std::string s) {
        const int edits = 1 + static_cast<int>(Below(4));
        for (int e = 0; e < edits && !s.empty(); ++e) {
            const size_t at = s.find_first_of("0123456789'", Below(s.size()));
            if (at == std::string::npos)
                continue;
            static const char* kValues[] = {"2147483648", "-1",    "1e12",     "NULL", "''",
                                            "'x'",        "1e999", "99999999", "0.5",  "X'00'"};
            s.insert(at, std::string(kValues[Below(10)]) + (Below(2) ? "," : ""));
        }
        return Below(3) == 0 ? Bytes(s) : s;
    }

private:
    static constexpr long kFrontInsertClass = 8300141; // reads its master on every pass
    static constexpr long kModuleInsertClass = 8300113;
    static constexpr long kStsClass = 8300123;
    static constexpr long kGroupClass = 30012;
    static constexpr long kInsertSlot = 9141; // an added insert's slot under its holder

    // What Removals needs of an object of the planning.
    struct Info {
        std::string name;
        bool insert = false; // a fitting insert, which reads its master
        bool sts = false;    // a sliding-door wardrobe, which checks its planning group
        Json pos = Json::array({0, 0, 0});
        std::vector<std::string> subtree; // its own name first
        bool Holds(const std::string& n) const {
            return std::find(subtree.begin(), subtree.end(), n) != subtree.end();
        }
    };
    // Whether o is of that class, by id or (type not null) by type text.
    static bool IsClass(const Json& o, long classId, const char* type) {
        return (o.contains("class") && o["class"] == classId) ||
               (type && o.contains("type") && o["type"] == type);
    }
    // Gives every object without a name one, so that steps and links can name it.
    static void NameAll(Json& objects, long& fresh) {
        for (Json& o : objects) {
            if (!o.is_object())
                continue;
            if (!o.contains("name") || !o["name"].is_string())
                o["name"] = "fz-" + std::to_string(++fresh);
            if (o.contains("children") && o["children"].is_array())
                NameAll(o["children"], fresh);
        }
    }
    // The planning text as doc, every object named, with the objects' Infos; false when it holds
    // no object.
    static bool ParseNamed(const std::string& text, Json& doc, std::vector<Info>& all) {
        doc = Json::parse(text, nullptr, false);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            return false;
        long fresh = 0;
        NameAll(doc["objects"], fresh);
        Gather(doc["objects"], "", all);
        return !all.empty();
    }
    // The objects' Infos, pre-order; gives the names in the subtree of each.
    static std::vector<std::string> Gather(const Json& objects, const std::string& parent,
                                           std::vector<Info>& out) {
        std::vector<std::string> names;
        for (const Json& o : objects) {
            if (!o.is_object())
                continue;
            const size_t at = out.size();
            Info i;
            i.name = o["name"].get<std::string>();
            i.insert = IsClass(o, kFrontInsertClass, "C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT") ||
                       IsClass(o, kModuleInsertClass, "C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK");
            i.sts = IsClass(o, kStsClass, "C_BRAKVEL_MSCHRANK_STS_PO");
            if (parent.empty() && o.contains("pos") && o["pos"].is_array() && o["pos"].size() == 3)
                i.pos = o["pos"];
            out.push_back(i);
            std::vector<std::string> below;
            if (o.contains("children") && o["children"].is_array())
                below = Gather(o["children"], i.name, out);
            out[at].subtree.push_back(out[at].name);
            out[at].subtree.insert(out[at].subtree.end(), below.begin(), below.end());
            names.insert(names.end(), out[at].subtree.begin(), out[at].subtree.end());
        }
        return names;
    }
    // The object of that name (null when none).
    static Json* Find(Json& objects, const std::string& name) {
        for (Json& o : objects) {
            if (!o.is_object())
                continue;
            if (o["name"] == name)
                return &o;
            if (o.contains("children") && o["children"].is_array())
                if (Json* c = Find(o["children"], name))
                    return c;
        }
        return nullptr;
    }
    // Puts the sliding-door wardrobe into a planning group of set number "VZ-2" (the sliding
    // sample's catalogue allows that set in white only) unless it stands in one, and gives it
    // another front, so that its recompute removes it from the scene.
    void FailCombinationCheck(Json& objects, const std::string& name) {
        Json* w = Find(objects, name);
        Json& strings = (*w)["string"];
        strings["513"] = Below(2) ? "feiche" : "fspiegel";
        Json* parent = nullptr;
        for (Json& o : objects)
            if (Json* holder = FindParent(o, w))
                parent = holder;
        if (parent && IsClass(*parent, kGroupClass, nullptr)) {
            if (!strings.contains("10532"))
                strings["10532"] = "VZ-2";
            return;
        }
        strings["10532"] = "VZ-2";
        Json group = {{"class", kGroupClass},
                      {"name", name + "-set"},
                      {"string", {{"10500", strings.value("10500", "VQ30")}, {"10501", "VZ-2"}}}};
        for (const char* field : {"dim", "pos", "rot", "slot"})
            if (w->contains(field))
                group[field] = (*w)[field];
        Json member = *w;
        member["slot"] = {1, 0};
        member["pos"] = {0, 0, 0};
        member.erase("rot");
        group["children"] = Json::array({std::move(member)});
        *w = std::move(group);
    }
    // The object whose children hold child (o itself or one below it), null when none.
    static Json* FindParent(Json& o, const Json* child) {
        if (!o.is_object() || !o.contains("children") || !o["children"].is_array())
            return nullptr;
        for (Json& c : o["children"]) {
            if (&c == child)
                return &o;
            if (Json* p = FindParent(c, child))
                return p;
        }
        return nullptr;
    }

    // The planning's objects, children included.
    static void CollectObjects(Json& list, std::vector<Json*>& out) {
        if (!list.is_array())
            return;
        for (Json& o : list) {
            if (!o.is_object())
                continue;
            out.push_back(&o);
            if (o.contains("children"))
                CollectObjects(o["children"], out);
        }
    }

    void Collect(Json& j, std::vector<Json*>& out) {
        out.push_back(&j);
        if (j.is_structured())
            for (auto& c : j)
                Collect(c, out);
    }

    Json Hostile() {
        switch (Below(12)) {
        case 0:
            return nullptr;
        case 1:
            return -1;
        case 2:
            return 9223372036854775807LL;
        case 3:
            return 1e308;
        case 4:
            return "";
        case 5:
            return std::string(1000, 'x');
        case 6:
            return Json::array();
        case 7:
            return Json::object();
        case 8:
            return Json::array({0, 0});
        case 9:
            return 0.5;
        case 10:
            return true;
        default:
            return Json::array({Json::array({Json::array({1})})});
        }
    }

    std::mt19937_64 m_rng;
};

struct Options {
    std::string host, plugin, examples, keep = "fuzz-failures";
    unsigned long seed = 1;
    double seconds = 60;
    long runs = 0; // 0: as many as the time budget allows
};

bool Check(const fuzz::HostRun& r, const std::string& what, std::string& why) {
    if (r.timedOut)
        why = "hang (over " + std::to_string(static_cast<int>(r.limitSeconds)) +
              " s of processor time)";
    else if (r.signal != 0)
        why = "killed by signal " + std::to_string(r.signal);
    else if (fuzz::HasSanitizerReport(r.err))
        why = "sanitizer report";
    else if (r.exitCode < 0 || r.exitCode > 2)
        why = "exit code " + std::to_string(r.exitCode);
    else
        return true;
    std::cerr << "FAIL " << what << ": " << why << "\n" << r.err.substr(0, 4000) << "\n";
    return false;
}

// The GUIDs of a result's objects (each object written holds its class and GUID), added to
// seen; the first one found empty or twice, else "".
std::string RepeatedGuid(const Json& j, std::set<std::string>& seen) {
    if (j.is_object() && j.contains("class") && j.contains("guid") && j["guid"].is_string()) {
        const std::string guid = j["guid"].get<std::string>();
        if (guid.empty() || !seen.insert(guid).second)
            return guid.empty() ? "(none)" : guid;
    }
    if (j.is_structured())
        for (const Json& c : j)
            if (std::string g = RepeatedGuid(c, seen); !g.empty())
                return g;
    return "";
}

// A run that ended well wrote a result whose objects each hold a GUID of their own.
bool CheckResult(const fuzz::HostRun& r, const fs::path& result, const std::string& what,
                 std::string& why) {
    if (r.exitCode != 0)
        return true;
    const Json doc = Json::parse(ReadAll(result), nullptr, false);
    std::set<std::string> seen;
    if (doc.is_discarded())
        why = "the result is not JSON";
    else if (const std::string g = RepeatedGuid(doc, seen); !g.empty())
        why = "two objects of the result with GUID " + g;
    else
        return true;
    std::cerr << "FAIL " << what << ": " << why << "\n";
    return false;
}

// A section of a result as the same scene gives it: without the instance ids, which a run
// numbers anew.
Json SceneSection(const Json& result, const std::string& section) {
    return fuzz::WithoutIds(result.value(section, Json()));
}

// Runs the result of a run that ended with exit 0 (dir/r.json) again: it must end with exit 0
// and give the same scene (objects, room, scene variables, generated lines and the steps).
// Returns false, with why, when it does not.
bool RunsAgain(const Options& o, const fs::path& dir, const std::string& catalog,
               std::string& why) {
    std::vector<std::string> args = {"--plugin", o.plugin, "--json", (dir / "again.json").string()};
    if (!catalog.empty())
        args.insert(args.end(), {"--catalog", catalog});
    args.push_back((dir / "r.json").string());
    const fuzz::HostRun r = fuzz::RunHost(o.host, args, kHangSeconds);
    if (!Check(r, "its result run again", why))
        return false;
    if (r.exitCode != 0) {
        why = "its result run again: exit " + std::to_string(r.exitCode) + ": " + r.err;
        return false;
    }
    const Json first = Json::parse(ReadAll(dir / "r.json"), nullptr, false);
    const Json again = Json::parse(ReadAll(dir / "again.json"), nullptr, false);
    for (const char* section : {"objects", "room", "scene", "lines", "steps"}) {
        if (first.is_discarded() || again.is_discarded() ||
            SceneSection(first, section) != SceneSection(again, section)) {
            why = std::string("its result run again gives another ") + section;
            std::cerr << "FAIL " << why << "\n";
            return false;
        }
    }
    return true;
}

int Usage() {
    std::cerr << "usage: brakvel-fuzz --host EXE --plugin LIB --examples DIR [--seed N] "
                 "[--seconds S] [--runs N] [--keep DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        if (a == "--host")
            o.host = v;
        else if (a == "--plugin")
            o.plugin = v;
        else if (a == "--examples")
            o.examples = v;
        else if (a == "--seed")
            o.seed = std::strtoul(v.c_str(), nullptr, 10);
        else if (a == "--seconds")
            o.seconds = std::strtod(v.c_str(), nullptr);
        else if (a == "--runs")
            o.runs = std::strtol(v.c_str(), nullptr, 10);
        else if (a == "--keep")
            o.keep = v;
        else
            return Usage();
    }
    if (argc % 2 == 0 || o.host.empty() || o.plugin.empty() || o.examples.empty())
        return Usage();

    const fs::path work =
        fs::temp_directory_path() / ("brakvel-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(work);
    std::cout << "brakvel-fuzz: seed " << o.seed << ", budget " << o.seconds << " s";
    if (o.runs > 0)
        std::cout << " or " << o.runs << " runs";
    std::cout << std::endl;
    int failures = 0;

    // The hostile cases first: each must give its own answer.
    for (const fuzz::HostileCase& c : fuzz::HostileCases()) {
        const fs::path dir = work / "hostile";
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fuzz::HostileInputs in = c.make(dir);
        std::vector<std::string> args = {"--plugin", o.plugin, "--json", (dir / "r.json").string()};
        if (!in.catalog.empty())
            args.insert(args.end(), {"--catalog", in.catalog});
        args.push_back(in.planning);
        const fuzz::HostRun r = fuzz::RunHost(o.host, args, std::max(kHangSeconds, c.cpuSeconds));
        std::string why;
        if (!Check(r, "hostile case '" + c.name + "'", why) ||
            !CheckResult(r, dir / "r.json", "hostile case '" + c.name + "'", why)) {
            ++failures;
        } else if (r.exitCode != c.exitCode) {
            std::cerr << "FAIL hostile case '" << c.name << "': exit " << r.exitCode
                      << ", expected " << c.exitCode << "\n"
                      << r.err.substr(0, 2000) << "\n";
            ++failures;
        }
    }
    std::cout << "brakvel-fuzz: " << fuzz::HostileCases().size() << " hostile cases run"
              << std::endl;

    std::vector<Sample> samples;
    for (const auto& e : fs::directory_iterator(o.examples)) {
        const std::string f = e.path().filename().string();
        const std::string suffix = "_planning.json";
        if (f.size() <= suffix.size() ||
            f.compare(f.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string name = f.substr(0, f.size() - suffix.size());
        const fs::path cat = e.path().parent_path() / (name + "_catalog.sql");
        samples.push_back({name, ReadAll(e.path()), fs::exists(cat) ? ReadAll(cat) : ""});
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.name < b.name; });
    if (samples.empty()) {
        std::cerr << "brakvel-fuzz: no samples in " << o.examples << "\n";
        return 2;
    }

    // Each sample as it is, and its result run again.
    for (const Sample& s : samples) {
        const fs::path dir = work / "sample";
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteAll(dir / "planning.json", s.planning);
        WriteAll(dir / "catalog.sql", s.catalog);
        const std::string catalog = (dir / "catalog.sql").string();
        const fuzz::HostRun r =
            fuzz::RunHost(o.host,
                          {"--plugin", o.plugin, "--catalog", catalog, "--json",
                           (dir / "r.json").string(), (dir / "planning.json").string()},
                          kHangSeconds);
        std::string why;
        if (!Check(r, "sample " + s.name, why) || r.exitCode != 0 ||
            !RunsAgain(o, dir, catalog, why)) {
            std::cerr << "FAIL sample " << s.name << ": exit " << r.exitCode << " " << why << "\n";
            ++failures;
        }
    }
    std::cout << "brakvel-fuzz: " << samples.size() << " samples run, and their results again"
              << std::endl;

    Mutator m(o.seed);
    const auto start = std::chrono::steady_clock::now();
    long runs = 0;
    long byExit[3] = {0, 0, 0};
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               o.seconds &&
           (o.runs <= 0 || runs < o.runs)) {
        const Sample& s = samples[m.Below(samples.size())];
        std::string planning = s.planning, catalog = s.catalog;
        switch (m.Below(8)) {
        case 0:
            planning = m.Bytes(planning);
            break;
        case 1:
            planning = m.Planning(planning);
            break;
        case 2:
            catalog = m.Sql(catalog);
            break;
        case 3:
            planning = m.Planning(planning);
            catalog = m.Sql(catalog);
            break;
        case 4:
            planning = m.References(planning);
            break;
        case 5:
            planning = m.GuidsAtRange(planning);
            break;
        default:
            // Objects leave the scene during the run, as planned; now and then with a hostile
            // value on top.
            planning = m.Removals(planning);
            if (m.Below(4) == 0)
                planning = m.Planning(planning);
        }
        const fs::path dir = work / "run";
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteAll(dir / "planning.json", planning);
        WriteAll(dir / "catalog.sql", catalog);
        const fuzz::HostRun r =
            fuzz::RunHost(o.host,
                          {"--plugin", o.plugin, "--catalog", (dir / "catalog.sql").string(),
                           "--json", (dir / "r.json").string(), (dir / "planning.json").string()},
                          kHangSeconds);
        ++runs;
        std::string why;
        const std::string what = "run " + std::to_string(runs) + " (sample " + s.name + ")";
        // A run that ended well wrote a result whose objects each hold a GUID of their own, and
        // which runs again to the same scene.
        if (!Check(r, what, why) || !CheckResult(r, dir / "r.json", what, why) ||
            (r.exitCode == 0 && !RunsAgain(o, dir, (dir / "catalog.sql").string(), why))) {
            ++failures;
            const fs::path keep = fs::path(o.keep) / ("run-" + std::to_string(runs));
            fs::create_directories(keep);
            WriteAll(keep / "planning.json", planning);
            WriteAll(keep / "catalog.sql", catalog);
            WriteAll(keep / "why.txt", why + "\n" + r.err);
            std::cerr << "kept in " << keep << "\n";
        } else {
            ++byExit[r.exitCode];
        }
    }
    fs::remove_all(work);
    std::cout << "brakvel-fuzz: " << runs
              << " mutated runs, each result of exit 0 run again (exit 0: " << byExit[0]
              << ", exit 1: " << byExit[1] << ", exit 2: " << byExit[2] << "), " << failures
              << " failures, seed " << o.seed << std::endl;
    return failures == 0 ? 0 : 1;
}
