#pragma once

// The strip along every edge of an A4 sheet that a common office printer cannot
// reach, in millimetres. Pages that go to no printer (the PDF written when there
// is none, and a print preview unless the user sets other margins) keep it
// empty: the page's units then cover the same printable area as on a printer,
// and the file prints whole when it is printed later.
inline constexpr double BeznyOkrajTiskarnyMm = 5.0;
