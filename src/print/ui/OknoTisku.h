#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class Tiskarna;
class TiskoveZarizeni;

// What the print windows share: a fixed dialog with one frame of choices and
// the buttons "Tisk", "Náhled" and "Storno" below it, and one print command at
// a time. "Náhled" runs the window's print with its checks and messages, but
// its pages go to the printer's preview and the window stays open.
class OknoTisku : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OknoTisku)

public:
    // A print command went to the printer, not only to the preview.
    bool vytisknuto() const { return m_vytisknuto; }

protected:
    OknoTisku(Tiskarna& tiskarna, const QString& nazev, const QString& titulek,
              const QString& nazevRamecku, QWidget* rodic);

    // The frame's layout, for the window's controls.
    QVBoxLayout* obsah() const { return m_obsah; }
    QPushButton* cmdTisk() const { return m_cmdTisk; }
    QPushButton* cmdNahled() const { return m_cmdNahled; }

    // Builds the window's final size once its controls are in place.
    void dokoncitRozvrzeni();

    QRadioButton* moznost(const QString& nazev, const QString& titulek);
    QComboBox* seznam(const QString& nazev, const QStringList& polozky);
    QCheckBox* zaskrtavatko(const QString& nazev, const QString& titulek);

    // One print command named `nazev`: the device for `kreslit`, then the pages go out.
    void tisknout(const QString& nazev, const std::function<void(TiskoveZarizeni&)>& kreslit);

    // While "Náhled" runs the window's print.
    bool jeNahled() const { return m_cil != &m_tiskarna; }

    // A list choice names something: the list has items, and one is chosen or
    // `vsechny` asks for all of them.
    static bool vybranoZeSeznamu(const QComboBox* seznam, const QCheckBox* vsechny);

    // The name of a print of a list's item: `druh` with the item chosen in
    // `seznam`, or `nazevVsech` when `vsechny` asks for every item.
    static QString nazevVyberu(const QString& druh, const QComboBox* seznam,
                               const QCheckBox* vsechny, const QString& nazevVsech);

    // The print button's work.
    virtual void tisk() = 0;

    // A print shown in the preview leaves the window open.
    void done(int vysledek) override;

private:
    void nahled();

    Tiskarna& m_tiskarna;
    // Where tisknout() sends its pages: the printer, or its preview while
    // "Náhled" runs.
    Tiskarna* m_cil = nullptr;
    QGroupBox* m_ramecek = nullptr;
    QVBoxLayout* m_obsah = nullptr;
    QPushButton* m_cmdTisk = nullptr;
    QPushButton* m_cmdNahled = nullptr;
    QPushButton* m_cmdStorno = nullptr;
    bool m_vytisknuto = false;
};
