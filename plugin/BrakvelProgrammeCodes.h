// Programme codes that rules of more than one family, or of more than one source file, compare
// with. A programme a single family alone names lives with that family's catalogue values; each
// code is defined once, and lists of programmes name these constants rather than retyping them.
// Rules compare them as the rule says: upper-cased where it upper-cases the programme, as stored
// otherwise.
#pragma once

namespace brakvel_da {

inline constexpr char PROG_BOY2[] = "BOY2";
inline constexpr char PROG_BOYX[] = "BOYX";
inline constexpr char PROG_CUVB[] = "CUVB";
inline constexpr char PROG_EBUF[] = "EBUF";
inline constexpr char PROG_EW10[] = "EW10";
inline constexpr char PROG_EW20[] = "EW20";
inline constexpr char PROG_EW30[] = "EW30";
inline constexpr char PROG_FUGN[] = "FUGN";
inline constexpr char PROG_GARV[] = "GARV";
inline constexpr char PROG_GY34[] = "GY34";
inline constexpr char PROG_HAPX[] = "HAPX";
inline constexpr char PROG_HB10[] = "HB10";
inline constexpr char PROG_HB20[] = "HB20";
inline constexpr char PROG_HB30[] = "HB30";
inline constexpr char PROG_HUYT[] = "HUYT";
inline constexpr char PROG_JIPO[] = "JIPO";
inline constexpr char PROG_KZ10[] = "KZ10";
inline constexpr char PROG_KZ20[] = "KZ20";
inline constexpr char PROG_KZ30[] = "KZ30";
inline constexpr char PROG_MAFU[] = "MAFU";
inline constexpr char PROG_MEVR[] = "MEVR";
inline constexpr char PROG_PIWE[] = "PIWE";
inline constexpr char PROG_QERN[] = "QERN";
inline constexpr char PROG_RX10[] = "RX10";
inline constexpr char PROG_RX20[] = "RX20";
inline constexpr char PROG_RX30[] = "RX30";
inline constexpr char PROG_TJ10[] = "TJ10";
inline constexpr char PROG_TJ20[] = "TJ20";
inline constexpr char PROG_TJ30[] = "TJ30";
inline constexpr char PROG_TONQ[] = "TONQ";
inline constexpr char PROG_TROQ[] = "TROQ";
inline constexpr char PROG_VIMT[] = "VIMT";
inline constexpr char PROG_VQ10[] = "VQ10";
inline constexpr char PROG_VQ20[] = "VQ20";
inline constexpr char PROG_VQ30[] = "VQ30";
inline constexpr char PROG_VQ50[] = "VQ50";
inline constexpr char PROG_WUSN[] = "WUSN";
inline constexpr char PROG_XELP[] = "XELP";

} // namespace brakvel_da
