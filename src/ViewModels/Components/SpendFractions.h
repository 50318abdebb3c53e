// How much of a limit is spent, in the three forms progress displays need: the filled share of a
// bar, the whole percent a reader hears, and the fill of one segment of a segmented bar. None of
// them fails: a value that cannot be a share (NaN, negative) counts as nothing spent.
#pragma once

// `spent` over `limit` within 0...1. A NaN limit or NaN ratio gives 0; a limit of 0 or below
// gives 1 when anything at all was spent (5 against -3 is 1) and 0 otherwise.
double spendFraction(double spent, double limit);

// The fraction capped at 1 as a whole percent, a half rounded away from zero (0.125 is 13). NaN
// and negative fractions give 0, so the result is always within 0...100.
int spendPercent(double fraction);

// The fill within 0...1 of segment `index` (from 0) of `count` equal segments showing `fraction`:
// segments before count × fraction are full, the one that value falls in is partly full, the rest
// are empty. The fraction is capped at 1; NaN and negative fractions fill nothing.
double segmentFill(int index, int count, double fraction);
