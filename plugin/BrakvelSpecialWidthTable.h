// The special-width table SONDERBREITE_INFO: row 0 the wardrobe, then per module a module row
// followed by its leaf rows; rows are found again by the element's GUID. Its columns, row kinds
// and the states the dialog leaves in the state column.
#pragma once

#include "BrakvelKeys.h"

BRAKVEL_KEY_NAME(SONDERBREITE_INFO);

// ---- Columns.
constexpr long SONDERBREITE_SPALTE_ART = 0; // row kind
constexpr long SONDERBREITE_SPALTE_GUID = 1;
constexpr long SONDERBREITE_SPALTE_BREITE = 2; // width in force
constexpr long SONDERBREITE_SPALTE_UNTEN = 3;  // lowest width the element allows now
constexpr long SONDERBREITE_SPALTE_OBEN = 4;   // highest width the element allows now
constexpr long SONDERBREITE_SPALTE_MIN = 5;
constexpr long SONDERBREITE_SPALTE_MAX = 6;
constexpr long SONDERBREITE_SPALTE_FIX = 7; // 1: the element may not change
constexpr long SONDERBREITE_SPALTE_STATUS = 8;
constexpr long SONDERBREITE_SPALTE_ANTEIL = 9; // module: its side share; leaf: its gap
constexpr long SONDERBREITE_SPALTE_SEITE = 10; // leaf: hinge side
// Wardrobe row: the article the table was built for (the same column as a leaf's hinge side).
constexpr long SONDERBREITE_SPALTE_ARTIKEL = 10;
constexpr long SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN = 11;

// ---- Row kinds.
inline constexpr char SONDERBREITE_ZEILE_PO[] = "PO";
inline constexpr char SONDERBREITE_ZEILE_MODUL[] = "MODUL";
inline constexpr char SONDERBREITE_ZEILE_TUER[] = "TUER";

// ---- States the dialog leaves in the state column: a module whose leaves go back to state 0, a
// module whose leaves share its width evenly, a leaf that keeps its width in force.
constexpr long SONDERBREITE_STATUS_MODUL_ZURUECKSETZEN = -1;
constexpr long SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN = 2;
constexpr long SONDERBREITE_STATUS_TUER_BEHALTEN = 1;
