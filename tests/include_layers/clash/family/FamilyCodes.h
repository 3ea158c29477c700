// Planted: the same name as FamilyLayoutCodes.h gives, so the two cannot be included together.
#pragma once

inline constexpr char CT_PLANTED[] = "ct_planted";
