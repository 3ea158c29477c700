#include "PluginLibrary.h"

#include "InputError.h"
#include "ZrSceneLib/CZrMcHost.h"

#include <dlfcn.h>

#include <filesystem>

namespace host {

namespace {

void* Resolve(void* handle, const char* name, const std::string& path) {
    dlerror();
    void* sym = dlsym(handle, name);
    if (!sym)
        throw InputError(path, "", std::string("the plug-in has no entry point '") + name + "'");
    return sym;
}

} // namespace

PluginLibrary::PluginLibrary(const std::string& path) : m_path(path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        throw InputError(path, "", "cannot load the plug-in: no such file");
    // A path without a slash would make dlopen search the library path; the option names a file.
    std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* err = dlerror();
        throw InputError(path, "",
                         std::string("cannot load the plug-in: ") + (err ? err : "unknown error"));
    }
    try {
        // The entry points are plain C functions; their addresses come back as object pointers.
        m_setZrMc = reinterpret_cast<SetZrMcPointerFn>(Resolve(m_handle, "SetZrMcPointer", path));
        m_create = reinterpret_cast<platform::CreateInstanceFn>(
            Resolve(m_handle, "CreateInstanceLO", path));
        m_delete = reinterpret_cast<platform::DeleteInstanceFn>(
            Resolve(m_handle, "DeleteInstanceLO", path));
    } catch (...) {
        dlclose(m_handle);
        m_handle = nullptr;
        throw;
    }
}

PluginLibrary::~PluginLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

void PluginLibrary::Install(CZrMcHost& mc) const {
    m_setZrMc(&mc);
    mc.SetCreateInstanceHook(m_create, m_delete);
}

} // namespace host
