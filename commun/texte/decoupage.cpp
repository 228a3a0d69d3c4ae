#include "decoupage.h"

#include <array>

namespace {

// Every French letter in both cases; the typographic apostrophe acts as the
// straight one, since texts typed in other programs carry it.
#define QUOBREL_CARACTERES_MOT                                                                                        \
    u"0123456789AZERTYUIOPMLKJHGFDSQWXCVBNazertyuiopmlkjhgfdsqwxcvbnéèêôâîÄËÏÖÜäöïëüßûàçù'-"                        \
    u"ÀÂÇÈÉÊÎÔÙÛŸÆŒæœÿ\u2019"

// Word characters below 256 take one table lookup; the four above it (Œ œ Ÿ ’) a comparison.
constexpr std::array<bool, 256> table_caracteres_mot()
{
    std::array<bool, 256> table{};
    for (const char16_t *p = QUOBREL_CARACTERES_MOT; *p; ++p)
        if (*p < 256)
            table[*p] = true;
    return table;
}
constexpr std::array<bool, 256> table_mot = table_caracteres_mot();

inline bool est_mot(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 256)
        return table_mot[u];
    return u == u'\u0152' || u == u'\u0153' || u == u'\u0178' || u == u'\u2019';
}

// Used as one string: the pronoun rule is a substring test against it.
const QString pronoms_detaches = QStringLiteral("-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce");

inline QChar minuscule_ascii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(u + 32) : c;
}

// "quelqu'" and "aujourd'" go on past their apostrophe, in any letter case.
bool elision_qui_continue(QStringView mot)
{
    static const QString formes[] = {QStringLiteral("quelqu'"), QStringLiteral("aujourd'")};
    for (const QString &forme : formes) {
        if (mot.size() != forme.size())
            continue;
        qsizetype i = 0;
        while (i < mot.size()
               && (minuscule_ascii(mot[i]) == forme[i] || (est_apostrophe(mot[i]) && est_apostrophe(forme[i]))))
            ++i;
        if (i == mot.size())
            return true;
    }
    return false;
}

inline bool est_d_elide(const QString &item)
{
    return item.size() == 2 && (item[0] == u'D' || item[0] == u'd') && est_apostrophe(item[1]);
}

// Finishes a word token (truncation already done) and appends it.
void finir_mot(QStringList &liste, QStringView attente)
{
    QString fusion;
    // Elided "D'" before "abord": the two items before it (D' and its separator) merge into one word.
    if (attente == u"abord" && liste.size() >= 2 && est_d_elide(liste.at(liste.size() - 2))) {
        fusion = liste.at(liste.size() - 2);
        fusion.append(attente);
        liste.resize(liste.size() - 2);
        attente = fusion;
    }

    // Hyphenated pronoun: only the first hyphen is looked at.
    const qsizetype tiret = attente.indexOf(u'-');
    if (tiret >= 0 && pronom_detache(attente.mid(tiret))) {
        liste.append(attente.left(tiret).toString());
        liste.append(QStringLiteral("-"));
        attente = attente.mid(tiret + 1);
    }

    // Euphonic "-t-" (most words hold no hyphen at all: skip the search).
    const qsizetype t_euphonique = tiret < 0 ? -1 : position_t_euphonique(attente);
    if (t_euphonique >= 0) {
        liste.append(attente.left(t_euphonique).toString());
        liste.append(QStringLiteral("-"));
        liste.append(QStringLiteral("t"));
        liste.append(QStringLiteral("-"));
        attente = attente.mid(t_euphonique + 3);
    }

    // A dash glued to a word goes to the separator before it. Where there is
    // none (start of the text, or a word just before once a line end was
    // dropped) it becomes a token of its own: a word never gets the dash.
    if (attente.size() > 2 && attente.front() == u'-') {
        attente = attente.mid(1);
        if (!liste.isEmpty() && !liste.last().isEmpty() && !est_mot(liste.last().front()))
            liste.last().append(u'-');
        else
            liste.append(QStringLiteral("-"));
    }

    liste.append(attente.toString());
}

inline void ajouter_reecrit(QString &sortie, QChar c, ModeFinDeLigne mode)
{
    switch (c.unicode()) {
    case u'\r':
        if (mode == ModeFinDeLigne::lecture)
            sortie.append(u'#');
        break;
    case u'\n':
        if (mode == ModeFinDeLigne::edition)
            sortie.append(u'\n');
        break;
    case u'\t':
        sortie.append(QLatin1String("    "));
        break;
    default:
        sortie.append(c);
    }
}

} // namespace

const QString caracteres_mot = QString::fromUtf16(QUOBREL_CARACTERES_MOT);

bool est_caractere_mot(QChar c)
{
    return est_mot(c);
}

bool pronom_detache(QStringView depuis_tiret)
{
    return pronoms_detaches.contains(depuis_tiret);
}

qsizetype fin_mot(QStringView texte, qsizetype debut, bool *apostrophe_finale)
{
    const QChar *t = texte.data();
    const qsizetype n = texte.size();
    qsizetype pos = debut;
    bool finale = false;
    for (;;) {
        if (est_apostrophe(t[pos]) && !elision_qui_continue(QStringView(t + debut, pos + 1 - debut))) {
            ++pos;
            finale = true;
            break;
        }
        ++pos;
        if (pos >= n) {
            finale = est_apostrophe(t[pos - 1]);
            break;
        }
        if (!est_mot(t[pos]))
            break;
    }
    if (apostrophe_finale)
        *apostrophe_finale = finale;
    return pos;
}

QStringList decouper_texte(const QString &texte, ModeFinDeLigne mode)
{
    QStringList liste;
    const QChar *t = texte.constData();
    const qsizetype n = texte.size();
    liste.reserve(n / 3 + 1);

    qsizetype pos = 0;
    while (pos < n) {
        // Word run; an apostrophe ends it (and stays in it) unless it is part of
        // "quelqu'" or "aujourd'".
        bool apostrophe_finale = false;
        if (est_mot(t[pos])) {
            const qsizetype debut = pos;
            pos = fin_mot(texte, debut, &apostrophe_finale);
            // The tail beyond 25 characters is dropped, not carried on.
            finir_mot(liste, QStringView(t + debut, qMin(pos - debut, longueur_max_mot)));
        }

        // Separator run. After an elision the apostrophe's place counts as a space,
        // so an elided word is always followed by a separator starting with one.
        const qsizetype debut = pos;
        bool a_reecrire = false;
        while (pos < n && !est_mot(t[pos])) {
            const char16_t u = t[pos].unicode();
            if (u == u'\r' || u == u'\n' || u == u'\t')
                a_reecrire = true;
            ++pos;
        }
        if (!apostrophe_finale && !a_reecrire) {
            if (pos > debut)
                liste.append(QString(t + debut, pos - debut));
            continue;
        }
        QString separateur;
        separateur.reserve(pos - debut + 4);
        if (apostrophe_finale)
            separateur.append(u' ');
        for (qsizetype i = debut; i < pos; ++i)
            ajouter_reecrit(separateur, t[i], mode);
        if (!separateur.isEmpty())
            liste.append(separateur);
    }
    return liste;
}
