#pragma once

class QWidget;

// A small window is made at least as wide as its title needs in the title bar,
// with room for the window's icon and its frame buttons, so that the window
// manager does not cut the title. Call once the title is set.
void sirkaPodleTitulku(QWidget& okno);
