// Shortening places: objects keyed KEY_BRAKVEL_KUERZUNGSSTELLE below a carcass module, each a
// place where the module may be made narrower by the shortening per place the wardrobe keeps.
// Every wardrobe that lays out modules counts and assigns them the same way.
#pragma once

class CPO_ZR;
class CSearchLOList;

namespace brakvel_da {

// The shortening places below start (null entries of the search are not places), left in places.
long CountShorteningPlaces(CPO_ZR* start, CSearchLOList& places);

// The module's shortening places: one near its start shortens the left side, one farther away
// the right side (perPlace each). Returns how many there are.
long WriteShorteningSides(CPO_ZR* module, double perPlace);

} // namespace brakvel_da
