#pragma once

class QRect;
class QWidget;

// Every window of the program opens inside the free area of the screen it
// opens on (the screen less its panels and docks), its frame included, and
// keeps every button within reach. A window larger than that area is made
// smaller; where its content cannot shrink so far, the content scrolls and
// the window's confirm row stays below it, in view. A window that fits is
// left where it is.
//
// Each window calls this once, in its constructor; the rule is applied every
// time the window is shown.
void drzetNaObrazovce(QWidget& okno);

// The rule itself for the free area `plocha`, in screen coordinates.
void umistitDoPlochy(QWidget& okno, const QRect& plocha);
