// Modular hinged-door wardrobe: the side probes for side posts and frame, the cornice
// generated lines, the passe-partout frame or cornice strip with its article and LED count,
// spot lighting, the end-cabinet cornice and the side posts.
#include "C_BRAKVEL_MSCHRANK_PO.h"

void C_BRAKVEL_MSCHRANK_PO::ProbeSidePosts(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::BuildCorniceAndFrame(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::BuildEndCorniceAndSidePosts(Recompute&) {}
