#pragma once

#include <QString>

// Why a file could not be read or written, in Czech, for the messages of the
// window and the command line. The system's own texts are English and a full
// disk often reaches the program as no error number at all, so the reason is
// taken first from what the file system shows about the path and only then
// from the error number.

enum class PraceSeSouborem { Cteni, Zapis };

// What the file system shows about a path that could not be used.
struct StavCesty {
    bool slozkaExistuje = true; // the folder that holds the file
    bool slozkaZapisovatelna = true;
    bool existuje = false; // anything at the path itself
    bool jeSlozka = false;
    bool jeObycejnySoubor = false;
    bool jenProCteni = false; // no write permission bit at all
    bool citelny = true;
    long long volneMisto = -1; // bytes free in the folder's file system; -1 unknown
};

StavCesty zjistitStavCesty(const QString& cesta);

// The reason as one Czech sentence. `potrebneMisto` is the size of what was
// being written; `cisloChyby` the system's error number (0 when unknown).
QString duvodChybySouboru(const StavCesty& stav, PraceSeSouborem prace, int cisloChyby,
                          long long potrebneMisto = 0);

// The reason that a system error number alone gives.
QString duvodPodleCislaChyby(int cisloChyby);

// Creates a folder and its parents when it is missing. Empty when the folder
// is there afterwards, else the reason in Czech.
QString vytvoritSlozku(const QString& slozka);
