// The fake plug-in's exported C entry points (a shared library the host's tests load).
#include "host_fake_plugin.h"

extern "C" {

__attribute__((visibility("default"))) void SetZrMcPointer(CZrMc* mc) { hostfake::SetZrMc(mc); }

__attribute__((visibility("default"))) long CreateInstanceLO(CPO_ZR** out, long second,
                                                             long classId) {
    return hostfake::CreateInstance(out, second, classId);
}

__attribute__((visibility("default"))) void DeleteInstanceLO(CPO_ZR* obj) {
    hostfake::DeleteInstance(obj);
}
}
