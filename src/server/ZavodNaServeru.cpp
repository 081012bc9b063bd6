/*
 * Reads, creates and writes races kept in the server's trasomat schema through a Qt SQL
 * connection. Each public function works inside one Transakce, which rolls back unless potvrdit
 * succeeds and keeps the first failure as the reason, so later steps stop by themselves. Writes
 * lock the race row, read the rows as they stand, let rozhodnout compare each row as the desk read
 * it, has it now and as the server holds it, and then write rows, log lines in trasomat.zmeny, the
 * race's new version and an announcement in one commit. The caller's PrectenyZavod is left
 * untouched whenever a function returns an error or conflicts.
 */
#include "server/ZavodNaServeru.h"

#include "model/SouborZavodu.h"
#include "model/Zavod.h"
#include "server/DuvodChybyServeru.h"
#include "server/PrenosZmen.h"
#include "server/PripojeniKServeru.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <optional>

namespace {

// A transaction that is rolled back unless committed, and the queries of it
// with their error kept as the reason in Czech.
class Transakce {
public:
    // A closed connection or a failed BEGIN leaves m_chyba set, so every later spustit and
    // pripravit returns false at once and callers need only test the step they care about.
    explicit Transakce(PripojeniKServeru& pripojeni) : m_db(pripojeni.databaze()) {
        if (!m_db.isOpen())
            m_chyba = QStringLiteral("Program není připojen k serveru.");
        else if (!m_db.transaction())
            m_chyba = duvodChybyServeru(m_db.lastError());
        else
            m_otevrena = true;
    }
    // Rolls back whatever was not committed. potvrdit clears m_otevrena before committing, so a
    // transaction that was committed is never rolled back here.
    ~Transakce() {
        if (m_otevrena)
            m_db.rollback();
    }
    Q_DISABLE_COPY_MOVE(Transakce)

    // Runs a statement with its values bound; false (the reason kept) on
    // failure. Each statement is prepared once per transaction; `dotaz` points
    // to its result, which lives until the statement runs again.
    bool spustit(QSqlQuery*& dotaz, const QString& sql, const QVariantList& hodnoty = {}) {
        // Cleared first, so a caller that ignores a false return is left with nullptr rather than
        // an earlier statement's result.
        dotaz = nullptr;
        // With values the statement is prepared and run with exec(); without values it is only
        // created, and exec(sql) runs the text as it is.
        QSqlQuery* pripraveny = pripravit(sql, !hodnoty.isEmpty());
        if (!pripraveny)
            return false;
        QSqlQuery& q = *pripraveny;
        // Positional binding: index i fills the i-th "?" in the text, so the order of `hodnoty`
        // must follow the placeholders exactly.
        for (qsizetype i = 0; i < hodnoty.size(); ++i)
            q.bindValue(static_cast<int>(i), hodnoty[i]);
        if (!(hodnoty.isEmpty() ? q.exec(sql) : q.exec())) {
            m_chyba = duvodChybyServeru(q.lastError());
            return false;
        }
        // The query is owned by m_pripravene for the whole transaction. Running the same SQL text
        // again reuses this object and discards its rows, so callers read every row before that.
        dotaz = &q;
        return true;
    }

    // Prepares a statement with values ahead of running it: each preparation is
    // a round trip of its own, better made before the race is locked.
    QSqlQuery* pripravit(const QString& sql, bool sHodnotami = true) {
        // Once a failure is kept, no further statement runs, and the first reason is the one
        // reported.
        if (!m_chyba.isEmpty())
            return nullptr;
        auto pripraveny = m_pripravene.find(sql);
        if (pripraveny == m_pripravene.end()) {
            auto novy = std::make_shared<QSqlQuery>(m_db);
            novy->setForwardOnly(true);
            // Statements without values run as they are: some (SET) cannot be prepared.
            if (sHodnotami && !novy->prepare(sql)) {
                m_chyba = duvodChybyServeru(novy->lastError());
                return nullptr;
            }
            // Keyed by the SQL text, so texts built for different row counts are cached apart; a
            // 100-row chunk and a 37-row tail make two entries.
            pripraveny = m_pripravene.insert(sql, novy);
        }
        return pripraveny->get();
    }

    // Refuses after any kept failure and leaves the rollback to the destructor.
    bool potvrdit() {
        if (!m_chyba.isEmpty())
            return false;
        m_otevrena = false;
        if (!m_db.commit()) {
            m_chyba = duvodChybyServeru(m_db.lastError());
            // After a failed commit the rollback ends the transaction on the connection, so later
            // use of it starts clean.
            m_db.rollback();
            return false;
        }
        return true;
    }
    const QString& chyba() const { return m_chyba; }
    // Records a reason that does not come from SQL, such as a missing race; it also blocks every
    // later statement of the transaction.
    void nastavitChybu(const QString& chyba) { m_chyba = chyba; }

private:
    QSqlDatabase m_db;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_pripravene;
    QString m_chyba;
    bool m_otevrena = false;
};

// A null array becomes a typed null, so the column gets SQL NULL (no value before an added row or
// after a deleted one). An empty but non-null array stays a value.
QVariant bajty(const QByteArray& data) {
    return data.isNull() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(data);
}

// Each id becomes four bytes, little-endian: [3, 7] gives 03 00 00 00 07 00 00 00, eight bytes in
// all.
QByteArray poradiNaBajty(const QList<qint32>& poradi) {
    QByteArray b(poradi.size() * 4, Qt::Uninitialized);
    for (qsizetype i = 0; i < poradi.size(); ++i)
        qToLittleEndian(poradi[i], b.data() + i * 4);
    return b;
}

// The race row locked for this transaction: every write to a race passes here,
// so two writes to one race follow one another and each sees the other's rows.
struct ZamcenyZavod {
    // The race's version as locked, to which one is added for the write, and the server's now(),
    // which stands as the change time in the desk's copy.
    qint64 verze = 0;
    QDateTime ted;
};

// FOR UPDATE holds the race row until the transaction ends; a race deleted meanwhile gives no row
// and a kept reason instead of a version.
std::optional<ZamcenyZavod> zamknoutZavod(Transakce& t, int idZavodu) {
    QSqlQuery* q = nullptr;
    if (!t.spustit(
            q, QStringLiteral("SELECT verze, now() FROM trasomat.zavody WHERE id = ? FOR UPDATE"),
            {idZavodu}))
        return std::nullopt;
    if (!q->next()) {
        t.nastavitChybu(QStringLiteral("Závod mezitím někdo ze serveru odstranil."));
        return std::nullopt;
    }
    return ZamcenyZavod{q->value(0).toLongLong(), q->value(1).toDateTime()};
}

// Four columns read in a row from `prvni`: data, version, desk and time of change, the order both
// SELECTs in this file give them.
ZaznamNaServeru zaznam(const QSqlQuery& q, int prvni) {
    return {q.value(prvni).toByteArray(), q.value(prvni + 1).toLongLong(),
            q.value(prvni + 2).toString(), q.value(prvni + 3).toDateTime()};
}

// Reads every row of a race (within the caller's transaction, when there is one).
bool precistRadky(Transakce& t, int idZavodu, PrectenyZavod& precteny) {
    // Callers pass a fresh PrectenyZavod, so a failure halfway leaves no kept copy half-filled.
    QSqlQuery* q = nullptr;
    if (!t.spustit(q,
                   QStringLiteral("SELECT data, verze, pracoviste, zmeneno FROM trasomat.nastaveni "
                                  "WHERE zavod = ?"),
                   {idZavodu}))
        return false;
    // A race without its settings row is refused as a whole; every race made by zalozitZavod has
    // one.
    if (!q->next()) {
        t.nastavitChybu(QStringLiteral("Závod na serveru nemá nastavení."));
        return false;
    }
    precteny.nastaveni = zaznam(*q, 0);
    if (!t.spustit(
            q,
            QStringLiteral("SELECT id, data, verze, pracoviste, zmeneno FROM trasomat.hlidky "
                           "WHERE zavod = ? ORDER BY poradi"),
            {idZavodu}))
        return false;
    // Cleared before filling, so ids from an earlier read cannot remain.
    precteny.poradi.clear();
    precteny.hlidky.clear();
    // Rows arrive ordered by position, so `poradi` is the start-list order and `hlidky` holds the
    // same ids.
    while (q->next()) {
        const qint32 id = q->value(0).toInt();
        precteny.poradi.append(id);
        precteny.hlidky.insert(id, zaznam(*q, 1));
    }
    return true;
}

// Returns nothing: a failure stays in the transaction and stops the next statement, or the caller
// checks t.chyba().
void zapsatDoLogu(Transakce& t, int idZavodu, qint64 verze, const QString& druh,
                  std::optional<qint32> hlidka, const QString& pracoviste, const QByteArray& pred,
                  const QByteArray& po) {
    QSqlQuery* q = nullptr;
    // Without a patrol the column gets a typed NULL, as for settings and order log lines.
    t.spustit(q,
              QStringLiteral("INSERT INTO trasomat.zmeny (zavod, verze, druh, hlidka, pracoviste, "
                             "pred, po) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {idZavodu, verze, druh,
               hlidka ? QVariant(*hlidka) : QVariant(QMetaType(QMetaType::Int)), pracoviste,
               bajty(pred), bajty(po)});
}

// The last change of a row by the log, for a conflict with a row that is gone.
void posledniZmena(Transakce& t, int idZavodu, qint32 hlidka, Konflikt& k) {
    // The newest log line of the patrol (highest id). With no such line, or a failed query, `k`
    // keeps who and when empty.
    QSqlQuery* q = nullptr;
    if (t.spustit(q,
                  QStringLiteral("SELECT pracoviste, cas FROM trasomat.zmeny WHERE zavod = ? AND "
                                 "druh = 'hlidka' AND hlidka = ? ORDER BY id DESC LIMIT 1"),
                  {idZavodu, hlidka}) &&
        q->next()) {
        k.pracoviste = q->value(0).toString();
        k.cas = q->value(1).toDateTime();
    }
}

enum class Rozhodnuti { Nic, Zapsat, Konflikt };

// `precteny` is the row as the desk read it, `novy` as the desk has it now,
// `naServeru` as it stands; nullptr where the row is not.
Rozhodnuti rozhodnout(const ZaznamNaServeru* precteny, const QByteArray* novy,
                      const ZaznamNaServeru* naServeru) {
    // Two absent rows count as equal; an absent row and a present one never do.
    const auto stejne = [](const QByteArray* a, const QByteArray* b) {
        return a ? (b && *a == *b) : !b;
    };
    const QByteArray* cteno = precteny ? &precteny->data : nullptr;
    const QByteArray* server = naServeru ? &naServeru->data : nullptr;
    // Nothing is written when the desk has not changed the row since reading it, or when the
    // server already holds the desk's value. Read A, now A, server B: the server's B stays and no
    // conflict arises.
    if (stejne(cteno, novy) || stejne(server, novy))
        return Rozhodnuti::Nic;
    // Otherwise the desk may write only over the row it read: the same version on the server, or
    // still no row when it read none. Read at version 4, server at 4: write; server at 5:
    // conflict.
    const bool serverBezZmeny =
        precteny ? (naServeru && naServeru->verze == precteny->verze) : !naServeru;
    return serverBezZmeny ? Rozhodnuti::Zapsat : Rozhodnuti::Konflikt;
}

// The end of a statement that changes the race: its new version, and the
// announcement (sent by the server at commit).
const QString ZmenaZavodu = QStringLiteral(
    "z AS (UPDATE trasomat.zavody SET verze = ?, zmenen = now(), zmenilo = ? WHERE id = ?) "
    "SELECT pg_notify(?, ?)");

// Values in the placeholder order of ZmenaZavodu: version, desk, race id, channel and payload.
// Race 12 at version 8 announces "12:8" on trasomat_zavod_12.
QVariantList hodnotyZmenyZavodu(int idZavodu, qint64 verze, const QString& pracoviste) {
    return {verze, pracoviste, idZavodu, kanalZavodu(idZavodu),
            QStringLiteral("%1:%2").arg(idZavodu).arg(verze)};
}

// Ends a write that changed the race: the new version, the announcement and
// the commit.
bool dokoncitZmenu(Transakce& t, int idZavodu, qint64 verze, const QString& pracoviste) {
    // The commit runs only when the statement succeeded.
    QSqlQuery* q = nullptr;
    return t.spustit(q, QStringLiteral("WITH ") + ZmenaZavodu,
                     hodnotyZmenyZavodu(idZavodu, verze, pracoviste)) &&
           t.potvrdit();
}

// One entry's write, read and written in two statements under the race's lock:
// the race row locked with the patrol's row read, then the patrol, its log
// line, the race's version and the announcement at once.
const QString SqlCteniHlidky = QStringLiteral(
    "SELECT z.verze, now(), h.data, h.verze, h.pracoviste, h.zmeneno FROM trasomat.zavody z "
    "LEFT JOIN trasomat.hlidky h ON h.zavod = z.id AND h.id = ? WHERE z.id = ? FOR UPDATE OF z");
// Sixteen placeholders: five for the patrol's update, six for its log line and five from
// ZmenaZavodu, which zapsatHlidku fills in that order.
const QString SqlZapisuHlidky =
    QStringLiteral("WITH h AS (UPDATE trasomat.hlidky SET data = ?, verze = ?, pracoviste = ?, "
                   "zmeneno = now() WHERE zavod = ? AND id = ?), "
                   "l AS (INSERT INTO trasomat.zmeny (zavod, verze, druh, hlidka, pracoviste, "
                   "pred, po) VALUES (?, ?, 'hlidka', ?, ?, ?, ?)), ") +
    ZmenaZavodu;

// Checks the kept reason at the end, because zapsatDoLogu does not report its own failure.
bool zapsatNastaveni(Transakce& t, int idZavodu, qint64 verze, const QString& pracoviste,
                     const QByteArray& pred, const QByteArray& po) {
    QSqlQuery* q = nullptr;
    if (!t.spustit(q,
                   QStringLiteral("UPDATE trasomat.nastaveni SET data = ?, verze = ?, "
                                  "pracoviste = ?, zmeneno = now() WHERE zavod = ?"),
                   {po, verze, pracoviste, idZavodu}))
        return false;
    zapsatDoLogu(t, idZavodu, verze, QStringLiteral("nastaveni"), std::nullopt, pracoviste, pred,
                 po);
    return t.chyba().isEmpty();
}

// One patrol row to write: added (no `pred`), changed, or deleted (no `po`).
struct ZapisHlidky {
    // The id of the patrol row; `pred` and `po` point to data the caller owns, which must outlive
    // the write.
    qint32 id = 0;
    const QByteArray* pred = nullptr;
    const QByteArray* po = nullptr;
    int poradi = 0; // the position of an added row
};

// Rows per statement. The values of a statement travel in its text (a patrol
// row and its log line some 2 KB), so a whole race goes in a few statements of
// some 200 KB each instead of a round trip per row.
constexpr qsizetype RadkuNaPrikaz = 100;

// "(?, ?), (?, ?)" for `pocet` rows of the tuple `radek`.
QString radkyHodnot(qsizetype pocet, const QString& radek) {
    // Three rows of "(?, ?)" give "(?, ?), (?, ?), (?, ?)". Zero rows give an empty string, so
    // callers skip a statement for zero rows.
    QStringList radky;
    radky.fill(radek, pocet);
    return radky.join(QStringLiteral(", "));
}

// Writes patrol rows, each with the race's version `verze` and a line in the
// change log, in the order given (deleted rows first, so that added ones find
// their positions free).
bool zapsatRadkyHlidek(Transakce& t, int idZavodu, qint64 verze, const QString& pracoviste,
                       const QList<ZapisHlidky>& radky) {
    QSqlQuery* q = nullptr;
    // Chunks of RadkuNaPrikaz rows: 250 rows go as 100, 100 and 50, each chunk up to four
    // statements.
    for (qsizetype od = 0; od < radky.size(); od += RadkuNaPrikaz) {
        // Each list begins with the values that come before the rows in its statement's text: the
        // race id for DELETE, the version and desk for UPDATE.
        QVariantList smazane{idZavodu};
        QVariantList pridane;
        QVariantList zmenene{verze, pracoviste};
        QVariantList log;
        qsizetype smazanych = 0;
        qsizetype pridanych = 0;
        qsizetype zmenenych = 0;
        const qsizetype radku = std::min(RadkuNaPrikaz, radky.size() - od);
        for (qsizetype i = od; i < od + radku; ++i) {
            const ZapisHlidky& z = radky[i];
            // A row without `po` is deleted, one without `pred` added, any other changed; each
            // also gets one log line with NULL where a side is absent.
            if (!z.po) {
                smazane << z.id;
                ++smazanych;
            } else if (!z.pred) {
                pridane << idZavodu << z.id << z.poradi << *z.po << verze << pracoviste;
                ++pridanych;
            } else {
                zmenene << z.id << *z.po;
                ++zmenenych;
            }
            log << idZavodu << verze << QStringLiteral("hlidka") << z.id << pracoviste
                << bajty(z.pred ? *z.pred : QByteArray()) << bajty(z.po ? *z.po : QByteArray());
        }
        // The race id comes last in the UPDATE's values, after the VALUES rows, for its WHERE.
        zmenene << idZavodu;
        // Deletes run before inserts within a chunk, and chunks follow the list, so deletions
        // listed first go out before any insert.
        if (smazanych > 0 &&
            !t.spustit(q,
                       QStringLiteral("DELETE FROM trasomat.hlidky WHERE zavod = ? AND id IN (%1)")
                           .arg(radkyHodnot(smazanych, QStringLiteral("?"))),
                       smazane))
            return false;
        if (pridanych > 0 &&
            !t.spustit(
                q,
                QStringLiteral("INSERT INTO trasomat.hlidky (zavod, id, poradi, data, verze, "
                               "pracoviste, zmeneno) VALUES %1")
                    .arg(radkyHodnot(pridanych, QStringLiteral("(?, ?, ?, ?, ?, ?, now())"))),
                pridane))
            return false;
        // The casts fix the types of the VALUES columns, which hold only bound parameters.
        if (zmenenych > 0 &&
            !t.spustit(q,
                       QStringLiteral("UPDATE trasomat.hlidky h SET data = v.data, verze = ?, "
                                      "pracoviste = ?, zmeneno = now() FROM (VALUES %1) AS v (id, "
                                      "data) WHERE h.zavod = ? AND h.id = v.id")
                           .arg(radkyHodnot(zmenenych, QStringLiteral("(?::integer, ?::bytea)"))),
                       zmenene))
            return false;
        // One log line for every row of the chunk, whatever its kind, so `radku` tuples match the
        // `log` list.
        if (!t.spustit(q,
                       QStringLiteral("INSERT INTO trasomat.zmeny (zavod, verze, druh, hlidka, "
                                      "pracoviste, pred, po) VALUES %1")
                           .arg(radkyHodnot(radku, QStringLiteral("(?, ?, ?, ?, ?, ?, ?)"))),
                       log))
            return false;
    }
    return true;
}

// With the server's row, the conflict carries who changed it, when and its data; a row deleted on
// the server leaves only the log to tell who and when.
Konflikt konfliktRadku(Transakce& t, int idZavodu, bool nastaveni, qint32 id,
                       const ZaznamNaServeru* naServeru) {
    Konflikt k;
    k.nastaveni = nastaveni;
    k.id = id;
    if (naServeru) {
        k.pracoviste = naServeru->pracoviste;
        k.cas = naServeru->zmeneno;
        k.naServeru = naServeru->data;
    } else {
        posledniZmena(t, idZavodu, id, k);
    }
    return k;
}

QString prilisMnohoHlidek() {
    return QStringLiteral("Na serveru by závod měl víc než %1 hlídek.").arg(MaxHlidek);
}

// Brings the positions of the rows to `poradi` (the uniqueness of positions is
// checked at commit, so rows may pass one another on the way).
bool zapsatPoradi(Transakce& t, int idZavodu, const QList<qint32>& pred,
                  const QList<qint32>& poradi, const QSet<qint32>& pridane) {
    // The position each id had before, counting from 1; ids not there give 0 through value().
    QHash<qint32, int> puvodni;
    for (qsizetype i = 0; i < pred.size(); ++i)
        puvodni.insert(pred[i], static_cast<int>(i + 1));
    QList<std::pair<qint32, int>> presunute;
    // Only rows that already existed and changed position are updated; added rows took their
    // position at insert. From [5, 7, 9] to [7, 5, 9] updates 7 to 1 and 5 to 2 and leaves 9.
    for (qsizetype i = 0; i < poradi.size(); ++i) {
        const qint32 id = poradi[i];
        const int pozice = static_cast<int>(i + 1);
        if (!pridane.contains(id) && puvodni.value(id) != pozice)
            presunute.append({id, pozice});
    }
    QSqlQuery* q = nullptr;
    for (qsizetype od = 0; od < presunute.size(); od += RadkuNaPrikaz) {
        const qsizetype radku = std::min(RadkuNaPrikaz, presunute.size() - od);
        QVariantList hodnoty;
        for (qsizetype i = od; i < od + radku; ++i)
            hodnoty << presunute[i].first << presunute[i].second;
        hodnoty << idZavodu;
        if (!t.spustit(q,
                       QStringLiteral("UPDATE trasomat.hlidky h SET poradi = v.poradi FROM "
                                      "(VALUES %1) AS v (id, poradi) WHERE h.zavod = ? AND "
                                      "h.id = v.id")
                           .arg(radkyHodnot(radku, QStringLiteral("(?::integer, ?::integer)"))),
                       hodnoty))
            return false;
    }
    return true;
}

} // namespace

// The channel of one race's announcements: race 12 gives "trasomat_zavod_12".
QString kanalZavodu(int idZavodu) {
    return QStringLiteral("trasomat_zavod_%1").arg(idZavodu);
}

// A LEFT JOIN counts 0 patrols for an empty race; sorted by name. Nothing is committed, so the
// transaction is rolled back when it ends.
QString seznamZavodu(PripojeniKServeru& pripojeni, QList<ZavodVSeznamu>& zavody) {
    Transakce t(pripojeni);
    QSqlQuery* q = nullptr;
    if (!t.spustit(q, QStringLiteral("SELECT z.nazev, count(h.id), z.zmenen, z.zmenilo "
                                     "FROM trasomat.zavody z LEFT JOIN trasomat.hlidky h "
                                     "ON h.zavod = z.id GROUP BY z.id ORDER BY z.nazev")))
        return t.chyba();
    zavody.clear();
    while (q->next())
        zavody.append({q->value(0).toString(), q->value(1).toInt(), q->value(2).toDateTime(),
                       q->value(3).toString()});
    return {};
}

QString precistZavod(PripojeniKServeru& pripojeni, const QString& nazev, PrectenyZavod& precteny) {
    // One transaction at REPEATABLE READ: the rows of one moment of the race.
    Transakce t(pripojeni);
    QSqlQuery* q = nullptr;
    // SET comes first, before any query of the transaction, and runs unprepared because it has no
    // values.
    if (!t.spustit(q, QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ")) ||
        !t.spustit(q, QStringLiteral("SELECT id, verze FROM trasomat.zavody WHERE nazev = ?"),
                   {nazev}))
        return t.chyba();
    if (!q->next())
        return QStringLiteral("Závod „%1“ na serveru není.").arg(nazev);
    // Filled apart and moved into `precteny` only when every row was read.
    PrectenyZavod p;
    p.id = q->value(0).toInt();
    p.nazev = nazev;
    p.verze = q->value(1).toLongLong();
    if (!precistRadky(t, p.id, p))
        return t.chyba();
    precteny = std::move(p);
    return {};
}

QString zalozitZavod(PripojeniKServeru& pripojeni, const QString& nazev, const Zavod& zavod,
                     PrectenyZavod& precteny) {
    // A name of only spaces is refused, as is an empty one.
    if (nazev.trimmed().isEmpty())
        return QStringLiteral("Závod na serveru musí mít název.");
    RozlozenyZavod r;
    // The race is split into the bytes of its settings and of each patrol before the server is
    // used; a failure there returns with no transaction.
    if (const QString chyba = rozlozitZavod(zavod, r); !chyba.isEmpty())
        return chyba;
    const QString& pracoviste = pripojeni.pracoviste();
    Transakce t(pripojeni);
    QSqlQuery* q = nullptr;
    if (!t.spustit(q, QStringLiteral("SELECT 1 FROM trasomat.zavody WHERE nazev = ?"), {nazev}))
        return t.chyba();
    if (q->next())
        return QStringLiteral("Závod „%1“ na serveru už je.").arg(nazev);
    // A new race starts at version 1 for the race, its order, its settings and every patrol.
    constexpr qint64 verze = 1;
    if (!t.spustit(q,
                   QStringLiteral("INSERT INTO trasomat.zavody (nazev, verze, verze_poradi, "
                                  "zmenilo) VALUES (?, ?, ?, ?) RETURNING id, now()"),
                   {nazev, verze, verze, pracoviste}) ||
        !q->next()) {
        // Two desks storing one name at once: the second meets the unique name.
        return t.chyba().isEmpty() ? QStringLiteral("Závod „%1“ na serveru už je.").arg(nazev)
                                   : t.chyba();
    }
    PrectenyZavod p;
    p.id = q->value(0).toInt();
    p.nazev = nazev;
    p.verze = verze;
    // The server's time of the insert, kept as the change time of every row in the desk's copy.
    const QDateTime ted = q->value(1).toDateTime();
    if (!t.spustit(q,
                   QStringLiteral("INSERT INTO trasomat.nastaveni (zavod, data, verze, pracoviste, "
                                  "zmeneno) VALUES (?, ?, ?, ?, now())"),
                   {p.id, r.nastaveni, verze, pracoviste}))
        return t.chyba();
    zapsatDoLogu(t, p.id, verze, QStringLiteral("nastaveni"), std::nullopt, pracoviste, {},
                 r.nastaveni);
    p.nastaveni = {r.nastaveni, verze, pracoviste, ted};
    QList<ZapisHlidky> radky;
    for (qsizetype i = 0; i < r.poradi.size(); ++i) {
        const qint32 id = r.poradi[i];
        // A reference into `r`, which lives until the function returns, so the ZapisHlidky built
        // from it stays valid through the write.
        const QByteArray& data = r.hlidky[id];
        radky.append({id, nullptr, &data, static_cast<int>(i + 1)});
        p.hlidky.insert(id, {data, verze, pracoviste, ted});
    }
    if (!zapsatRadkyHlidek(t, p.id, verze, pracoviste, radky))
        return t.chyba();
    p.poradi = r.poradi;
    // Sets the version again to 1, announces the new race and commits; before this nothing is
    // visible to other desks.
    if (!dokoncitZmenu(t, p.id, verze, pracoviste))
        return t.chyba();
    precteny = std::move(p);
    return {};
}

VysledekZapisu zapsatZavod(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                           const Zavod& zavod, const Prepsat& prepsat) {
    VysledekZapisu v;
    RozlozenyZavod novy;
    v.chyba = rozlozitZavod(zavod, novy);
    if (!v.chyba.isEmpty())
        return v;
    const QString& pracoviste = pripojeni.pracoviste();
    const int idZavodu = precteny.id;
    Transakce t(pripojeni);
    // Locks first, then reads under the lock, so no other write to this race can come between the
    // decision and the write.
    const auto zamceny = zamknoutZavod(t, idZavodu);
    PrectenyZavod server;
    server.id = idZavodu;
    server.nazev = precteny.nazev;
    if (!zamceny || !precistRadky(t, idZavodu, server)) {
        v.chyba = t.chyba();
        return v;
    }
    const qint64 verze = zamceny->verze + 1;

    // What is to be written, decided row by row before anything is.
    const Rozhodnuti nastaveni =
        rozhodnout(&precteny.nastaveni, &novy.nastaveni, &server.nastaveni);
    // A settings conflict is reported unless the caller asked to overwrite all or the settings; id
    // 0 marks it as settings.
    if (nastaveni == Rozhodnuti::Konflikt && !prepsat.vse && !prepsat.nastaveni)
        v.konflikty.append(konfliktRadku(t, idZavodu, true, 0, &server.nastaveni));
    // In the desk's order, then what it dropped: conflicts and the log read
    // in start-list order.
    QList<qint32> idcka = novy.poradi;
    // Patrols the desk read but no longer has are decided too, as deletions.
    for (qint32 id : precteny.poradi)
        if (!novy.hlidky.contains(id))
            idcka.append(id);
    QList<qint32> kZapsani;
    for (qint32 id : idcka) {
        // contains() guards operator[], which would otherwise insert an empty row.
        const auto* cteno = precteny.hlidky.contains(id) ? &precteny.hlidky[id] : nullptr;
        const auto* data = novy.hlidky.contains(id) ? &novy.hlidky[id] : nullptr;
        const auto* naServeru = server.hlidky.contains(id) ? &server.hlidky[id] : nullptr;
        switch (rozhodnout(cteno, data, naServeru)) {
        case Rozhodnuti::Nic:
            break;
        case Rozhodnuti::Konflikt:
            if (!prepsat.vse && !prepsat.hlidky.contains(id)) {
                v.konflikty.append(konfliktRadku(t, idZavodu, false, id, naServeru));
                break;
            }
            [[fallthrough]];
        case Rozhodnuti::Zapsat:
            kZapsani.append(id);
        }
    }
    // Any conflict stops the write before anything is written; the transaction is rolled back and
    // the conflicts go to the caller.
    if (!v.konflikty.isEmpty() || !t.chyba().isEmpty()) {
        v.chyba = t.chyba();
        return v;
    }

    // The ids the race will have: the server's, less those deleted, plus those added.
    QSet<qint32> vysledne(server.poradi.begin(), server.poradi.end());
    QSet<qint32> pridane;
    for (qint32 id : kZapsani) {
        if (!novy.hlidky.contains(id)) {
            vysledne.remove(id);
        } else if (!server.hlidky.contains(id)) {
            vysledne.insert(id);
            pridane.insert(id);
        }
    }
    // The resulting order comes from poradiPoPrenosu, given the desk's order as read and as it is
    // now, the server's order and the resulting ids.
    const QList<qint32> poradi =
        poradiPoPrenosu(precteny.poradi, novy.poradi, server.poradi, vysledne);
    // Checked before any write, so a race too large leaves the server as it was.
    if (poradi.size() > MaxHlidek) {
        v.chyba = prilisMnohoHlidek();
        return v;
    }
    QList<qint32> zbyle; // the server's order without the deleted rows
    for (qint32 id : server.poradi)
        if (vysledne.contains(id))
            zbyle.append(id);
    QList<qint32> poradiBezPridanych;
    for (qint32 id : poradi)
        if (!pridane.contains(id))
            poradiBezPridanych.append(id);
    // The order differs only when rows that stay are moved. Server [1, 2, 3], desk deletes 2 and
    // adds 4: zbyle is [1, 3], and a result of [1, 3, 4] less 4 is also [1, 3], so no order is
    // written.
    const bool jinePoradi = poradiBezPridanych != zbyle;

    // Nothing to write: the commit ends the lock, the desk takes the server's rows, and zmeneno
    // stays false.
    if (nastaveni == Rozhodnuti::Nic && kZapsani.isEmpty() && !jinePoradi) {
        t.potvrdit();
        precteny = std::move(server);
        // `server` was read without the race's version, so the locked one is set here.
        precteny.verze = zamceny->verze;
        return v;
    }

    if (nastaveni != Rozhodnuti::Nic) {
        if (!zapsatNastaveni(t, idZavodu, verze, pracoviste, server.nastaveni.data,
                             novy.nastaveni)) {
            v.chyba = t.chyba();
            return v;
        }
        // Keeps `server` in step with what is written, as it becomes the desk's copy.
        server.nastaveni = {novy.nastaveni, verze, pracoviste, zamceny->ted};
    }
    QHash<qint32, int> pozice;
    for (qsizetype i = 0; i < poradi.size(); ++i)
        pozice.insert(poradi[i], static_cast<int>(i + 1));
    // Deleted rows first, so that added ones find their positions free.
    std::stable_sort(kZapsani.begin(), kZapsani.end(), [&](qint32 a, qint32 b) {
        // Deletions sort before the rest; the stable sort keeps start-list order inside each
        // group.
        return !novy.hlidky.contains(a) && novy.hlidky.contains(b);
    });
    QList<ZapisHlidky> radky;
    for (qint32 id : kZapsani) {
        // `pred` is the server's data, not the desk's read, so the log shows what the row really
        // held before.
        const auto* pred = server.hlidky.contains(id) ? &server.hlidky[id].data : nullptr;
        const auto* po = novy.hlidky.contains(id) ? &novy.hlidky[id] : nullptr;
        radky.append({id, pred, po, pozice.value(id)});
    }
    if (!zapsatRadkyHlidek(t, idZavodu, verze, pracoviste, radky)) {
        v.chyba = t.chyba();
        return v;
    }
    // Only now: the rows above point into `server`.
    for (qint32 id : kZapsani) {
        if (const auto po = novy.hlidky.constFind(id); po != novy.hlidky.cend())
            server.hlidky.insert(id, {*po, verze, pracoviste, zamceny->ted});
        else
            server.hlidky.remove(id);
    }
    // Gets the server's order from before this write, deleted ids included, and moves the kept
    // rows to their new positions.
    if (!zapsatPoradi(t, idZavodu, server.poradi, poradi, pridane)) {
        v.chyba = t.chyba();
        return v;
    }
    if (jinePoradi) {
        QSqlQuery* q = nullptr;
        // A failure stays kept and stops dokoncitZmenu. The log line holds the old and new orders
        // as 4-byte ids.
        t.spustit(q, QStringLiteral("UPDATE trasomat.zavody SET verze_poradi = ? WHERE id = ?"),
                  {verze, idZavodu});
        zapsatDoLogu(t, idZavodu, verze, QStringLiteral("poradi"), std::nullopt, pracoviste,
                     poradiNaBajty(server.poradi), poradiNaBajty(poradi));
    }
    if (!dokoncitZmenu(t, idZavodu, verze, pracoviste)) {
        v.chyba = t.chyba();
        return v;
    }
    // After the commit, `server` becomes the desk's copy with the new order and version.
    server.poradi = poradi;
    server.verze = verze;
    precteny = std::move(server);
    v.zmeneno = true;
    return v;
}

VysledekZapisu zapsatHlidku(PripojeniKServeru& pripojeni, PrectenyZavod& precteny,
                            const Hlidka& hlidka, bool prepsat) {
    VysledekZapisu v;
    const QByteArray data = hlidkaNaBajty(hlidka);
    const qint32 id = hlidka.ID;
    const QString& pracoviste = pripojeni.pracoviste();
    const int idZavodu = precteny.id;
    Transakce t(pripojeni);
    QSqlQuery* q = nullptr;
    // SqlZapisuHlidky is prepared before the lock is taken. One round trip then locks the race row
    // and reads the patrol; a NULL patrol data means the server has no such patrol.
    if (!t.pripravit(SqlZapisuHlidky) || !t.spustit(q, SqlCteniHlidky, {id, idZavodu})) {
        v.chyba = t.chyba();
        return v;
    }
    // No row at all means the race itself is gone.
    if (!q->next()) {
        v.chyba = QStringLiteral("Závod mezitím někdo ze serveru odstranil.");
        return v;
    }
    const ZamcenyZavod zamceny{q->value(0).toLongLong(), q->value(1).toDateTime()};
    std::optional<ZaznamNaServeru> naServeru;
    if (!q->value(2).isNull())
        naServeru = zaznam(*q, 2);
    const auto* cteno = precteny.hlidky.contains(id) ? &precteny.hlidky[id] : nullptr;
    switch (rozhodnout(cteno, &data, naServeru ? &*naServeru : nullptr)) {
    // Nothing to write: the desk takes the server's row, when there is one, and the unused
    // transaction is rolled back.
    case Rozhodnuti::Nic:
        if (naServeru)
            precteny.hlidky.insert(id, *naServeru);
        return v;
    case Rozhodnuti::Konflikt:
        // t.chyba() carries any failure of the log lookup made for a deleted patrol.
        if (!prepsat) {
            v.konflikty.append(
                konfliktRadku(t, idZavodu, false, id, naServeru ? &*naServeru : nullptr));
            v.chyba = t.chyba();
            return v;
        }
        break;
    case Rozhodnuti::Zapsat:
        break;
    }
    int poradi = 0;
    // A new patrol goes after the last position, counted under the lock: positions up to 17 give
    // 18. The count is checked against MaxHlidek first.
    if (!naServeru) {
        if (!t.spustit(q,
                       QStringLiteral("SELECT count(*), coalesce(max(poradi), 0) FROM "
                                      "trasomat.hlidky WHERE zavod = ?"),
                       {idZavodu}) ||
            !q->next()) {
            v.chyba = t.chyba();
            return v;
        }
        if (q->value(0).toInt() >= MaxHlidek) {
            v.chyba = prilisMnohoHlidek();
            return v;
        }
        poradi = q->value(1).toInt() + 1;
    }
    const qint64 verze = zamceny.verze + 1;
    // An existing patrol is written, logged, versioned and announced in one statement; a new one
    // is inserted with its log line, then dokoncitZmenu versions, announces and commits.
    const bool zapsano =
        naServeru
            ? t.spustit(q, SqlZapisuHlidky,
                        QVariantList{data, verze, pracoviste, idZavodu, id, idZavodu, verze, id,
                                     pracoviste, naServeru->data, data} +
                            hodnotyZmenyZavodu(idZavodu, verze, pracoviste)) &&
                  t.potvrdit()
            : zapsatRadkyHlidek(t, idZavodu, verze, pracoviste, {{id, nullptr, &data, poradi}}) &&
                  dokoncitZmenu(t, idZavodu, verze, pracoviste);
    if (!zapsano) {
        v.chyba = t.chyba();
        return v;
    }
    // A patrol new to the desk joins the end of its order, as it did on the server.
    if (!precteny.hlidky.contains(id))
        precteny.poradi.append(id);
    precteny.hlidky.insert(id, {data, verze, pracoviste, zamceny.ted});
    // The desk has seen every change only when none came in between.
    if (precteny.verze == zamceny.verze)
        precteny.verze = verze;
    v.zmeneno = true;
    return v;
}
