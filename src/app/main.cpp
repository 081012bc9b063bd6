#include "model/NahodnyZdroj.h"
#include "shell/PracovniData.h"
#include "shell/ui/Form1.h"
#include "shell/ui/QtDialogy.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trasomat"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));

    SystemovyNahodnyZdroj nahoda;
    PracovniData data(nahoda);
    QtDialogy dialogy;
    Form1 okno(data, dialogy, QApplication::applicationDirPath());
    dialogy.nastavVlastnika(&okno);
    okno.show();
    return QApplication::exec();
}
