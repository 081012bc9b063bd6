#include "model/Hodiny.h"
#include "model/NahodnyZdroj.h"
#include "shell/PracovniData.h"
#include "shell/ui/Form1.h"
#include "shell/ui/PrekladQt.h"
#include "shell/ui/QtDialogy.h"
#include "shell/ui/ZretelnyFokus.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trasomat"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
    nacistCeskyPrekladQt(aplikace);
    nastavitZretelnyFokus(aplikace);

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    SystemoveHodiny hodiny;
    QtDialogy dialogy;
    Form1 okno(data, dialogy, hodiny, QApplication::applicationDirPath());
    dialogy.nastavVlastnika(&okno);
    okno.show();
    return QApplication::exec();
}
