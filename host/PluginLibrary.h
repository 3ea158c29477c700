// The plug-in as a loaded shared library: opened with dlopen, its three C entry points resolved
// with dlsym. The library stays loaded for the object's lifetime; every object the plug-in made
// must be gone before it is destroyed.
#pragma once

#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/CZrMcHost.h"

#include <string>

namespace host {

class PluginLibrary {
public:
    using SetZrMcPointerFn = void (*)(CZrMc*);

    // Opens the library and resolves SetZrMcPointer, CreateInstanceLO and DeleteInstanceLO.
    // A missing or unloadable library or a missing entry point throws InputError naming the path.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Hands the controller to the plug-in and installs its factory as the controller's hook.
    void Install(CZrMcHost& mc) const;

    const std::string& Path() const { return m_path; }
    SetZrMcPointerFn SetZrMcPointer() const { return m_setZrMc; }
    platform::CreateInstanceFn CreateInstance() const { return m_create; }
    platform::DeleteInstanceFn DeleteInstance() const { return m_delete; }

private:
    std::string m_path;
    void* m_handle = nullptr;
    SetZrMcPointerFn m_setZrMc = nullptr;
    platform::CreateInstanceFn m_create = nullptr;
    platform::DeleteInstanceFn m_delete = nullptr;
};

} // namespace host
