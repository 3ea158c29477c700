// A small scene for the tests of the shared wardrobe parts (light, passe-partout frame, handle,
// carcass parts): a planning object standing for the wardrobe whose own recompute does nothing,
// the parts made through the plug-in's factory below it, and readers of their children.
#pragma once

#include "wardrobe_scene.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelClassIds.h"

#include <string>

namespace wardrobetest {

class PartsScene : public WardrobeScene {
protected:
    // A generic planning object of class classId (a hinged-door wardrobe unless said otherwise)
    // at the origin, of the manufacturer and programme prog, whose carcass finish 500 is "weiss".
    CPO_ZR* Owner(const std::string& prog, double dx = 1000, double dy = 600, double dz = 2200,
                  long classId = CLASSID_BRAKVEL_GA_SCHRA_PO);
    // A child of a library class at (main, index) below parent, made through the factory, with
    // the parent's sizes.
    CPO_ZR* Part(CPO_ZR* parent, long classId, long main = 1, long index = 0);
    // A part of class classId of those sizes outside every planning object: below an assembly
    // call standing alone in the scene, as a loose part of a planning file.
    CPO_ZR* Loose(long classId, double dx, double dy, double dz);
    // A platform child (an assembly call unless said otherwise) at (main, index) below parent.
    CPO_ZR* Platform(CPO_ZR* parent, long main, long index, long classId = CLASSID_ZR_BG_AUFRUF);

    static const platform::ContactBox* ContactBox(CPO_ZR* o, long key) {
        for (const auto& b : o->GetContactBoxes())
            if (b.key == key)
                return &b;
        return nullptr;
    }
    // The tables a range lookup was asked for, in order.
    static std::vector<std::string> RangeTablesAsked(const std::string& op);
};

} // namespace wardrobetest
