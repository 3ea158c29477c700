// Ids and names the host program and the plug-in both use: the block of the plug-in's own class
// ids, the owner tables the host writes on objects built from merged cornice lines, and the scene
// variable the special-width dialog reports through. The name platform children are asked under
// is the platform's own (NAME_ZR_GLOBAL in ZrSceneLib/ZrNumbers.h).
#pragma once

// Class ids in this block belong to the plug-in.
inline constexpr long CLASSID_BRAKVEL_FIRST = 8300000;
inline constexpr long CLASSID_BRAKVEL_LAST = 8300999;

// Owner tables written on the objects built from merged generated lines.
inline constexpr char ZR_GENLINEOWNER[] = "ZR_GENLINEOWNER";
inline constexpr char ZR_GENLINE_PART_OWNER[] = "ZR_GENLINE_PART_OWNER";

// On the scene object: the GUID of the wardrobe whose special-width dialog is open.
inline constexpr long VAR_BRAKVEL_SONDERBREITE_PO_GUID_S = 8300781;
