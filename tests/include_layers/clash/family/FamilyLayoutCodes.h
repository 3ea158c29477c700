// Planted: the same name as FamilyCodes.h gives, so the two cannot be included together.
#pragma once

inline constexpr char CT_PLANTED[] = "ct_planted";
