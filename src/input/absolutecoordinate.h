#pragma once

// A screen coordinate in the normalised form of absolute mouse events:
// value * 65536 / extent, truncating toward zero. The factor is 65536, so
// 960 on a 1920-pixel screen becomes 32768 and the last pixel stays below
// 65536. The product is formed in 64 bits and the result limited to the int
// range: coordinates below 32768 give exactly what 32-bit arithmetic gives,
// larger ones no longer wrap around to the opposite edge.
int toAbsoluteCoordinate(int value, int extent);
