/*
 * Reads the Caps Lock and Num Lock lamps through XKB named indicators on Qt's X11 connection. A
 * build without X11, a missing display, or a lamp that cannot be read all give nullopt.
 */
#include "shell/ui/StavZamku.h"

#include <QGuiApplication>

#ifdef TRASOMAT_X11
#include <X11/XKBlib.h>
#endif

std::optional<StavZamku> precistStavZamku() {
#ifdef TRASOMAT_X11
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* displej = x11 ? x11->display() : nullptr;
    if (!displej)
        return std::nullopt;
    const auto zapnuto = [displej](const char* nazev, bool& stav) {
        Bool sviti = False;
        // With only_if_exists set, an atom the server does not know gives None instead of being
        // created, and the read fails.
        const Atom atom = XInternAtom(displej, nazev, True);
        if (atom == None || !XkbGetNamedIndicator(displej, atom, nullptr, &sviti, nullptr, nullptr))
            return false;
        stav = sviti != False;
        return true;
    };
    StavZamku stav;
    // Both lamps must be read; if either fails, the other is discarded too.
    if (!zapnuto("Caps Lock", stav.caps) || !zapnuto("Num Lock", stav.num))
        return std::nullopt;
    return stav;
#else
    return std::nullopt;
#endif
}
