// Finish numbers more than one family (or the shared base) reads: a catalogue property addressed
// by number; the variable that holds the chosen finish comes from
// ClTools::GetAusfKey_Von_VI_Mit_DaModellNr. A family's own finish numbers live in its folder.
#pragma once

// ---- Carcass, fronts, frame and cornice.
constexpr long VI_KORPUS = 500;
constexpr long VI_KORPUS_INNEN = 501;
constexpr long VI_AUSF_503 = 503;
constexpr long VI_AUSF_504 = 504;
constexpr long VI_AUSF_508 = 508;
constexpr long VI_AUSF_509 = 509;
constexpr long VI_AUSF_511 = 511;
constexpr long VI_FRONT = 513;
constexpr long VI_PP_KRANZ_TYP = 514;
constexpr long VI_AUSF_515 = 515;
constexpr long VI_AUSF_521 = 521;
constexpr long VI_PP_KRANZ_AUSF = 525;
constexpr long VI_AUSF_527 = 527;
constexpr long VI_FRONT_STS = 528;
constexpr long VI_FRONT_2 = 530;
constexpr long VI_AUSF_533 = 533;
constexpr long VI_AUSF_535 = 535;
constexpr long VI_AUSF_537 = 537;
constexpr long VI_GRIFF = 538;
constexpr long VI_FRONT_3 = 545;
constexpr long VI_KRANZ_TYP = 546;
constexpr long VI_AUSF_550 = 550;
constexpr long VI_AUSF_551 = 551;
constexpr long VI_PP_TYP_STS = 552;

// ---- Read by the base recompute alone.
constexpr long VI_AUSF_502 = 502;
constexpr long VI_AUSF_529 = 529;
constexpr long VI_AUSF_536 = 536;
constexpr long VI_AUSF_541 = 541; // material; "MDF" unless the programme names a default
