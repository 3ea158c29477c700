/*
 * Checks that loading a plug-in library fails with a one-line InputError naming the path, and that
 * a loaded plug-in's Install hands the controller and an object factory to the scene; LoadError
 * returns the error text, or an empty string when loading succeeds.
 */
#include "PluginLibrary.h"
#include "InputError.h"

#include "fixture.h"
#include "host_fake_plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string LoadError(const std::string& path) {
    try {
        host::PluginLibrary lib(path);
    } catch (const host::InputError& e) {
        return e.what();
    }
    return "";
}

TEST(PluginLibrary, AMissingOrUnloadableLibraryIsNamedInOneLine) {
    EXPECT_EQ(LoadError("/nonexistent/libplugin.so"),
              "/nonexistent/libplugin.so: cannot load the plug-in: no such file");
    const std::string text =
        (std::filesystem::temp_directory_path() / "brakvel-host-not-a-library.so").string();
    // A text file with a library name makes the loader fail on its content rather than on a
    // missing file.
    std::ofstream(text) << "not a library";
    const std::string err = LoadError(text);
    std::filesystem::remove(text);
    // Only the prefix is checked, since the loader's own reason text follows it.
    EXPECT_EQ(err.rfind(text + ": cannot load the plug-in: ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos);
}

TEST(PluginLibrary, ALibraryWithoutTheEntryPointsIsRefused) {
    EXPECT_EQ(LoadError(BRAKVEL_PLATFORM_LIB),
              std::string(BRAKVEL_PLATFORM_LIB) +
                  ": the plug-in has no entry point 'SetZrMcPointer'");
}

TEST(PluginLibrary, InstallHandsOverTheControllerAndTheFactory) {
    host::PluginLibrary lib(BRAKVEL_FAKE_PLUGIN);
    {
        fixture::Scene scene;
        // Clearing the pointer first makes the next check prove that Install set it.
        _SetZrMc(nullptr);
        lib.Install(scene.mc());
        EXPECT_EQ(GetZrMc(), &scene.mc());
        CPO_ZR* obj = scene.mc().CreateLibraryObject(hostfake::START);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetTypeText(), "C_FAKE_START_PO");
        // A class number the factory does not know yields null.
        EXPECT_EQ(scene.mc().CreateLibraryObject(8300150), nullptr);
        scene.mc().AddTopLevel(obj); // destroyed through the plug-in with the scene
    }
}

} // namespace
