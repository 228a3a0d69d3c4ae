#include "code_maitre.h"

#include "texte/fichier_ini.h"
#include "texte/fichier_texte.h"
#include "texte/lecture_bornee.h"

#include <limits>

namespace {

const QString nom_fichier_code = QStringLiteral("pw.dat");
const QString nom_fichier_installation = QStringLiteral("installation.ini");

// pw.dat is one short line: what lies beyond this cannot be part of its value.
constexpr qint64 taille_lue_max = 4096;

} // namespace

qint64 calculer_code(const QString &texte)
{
    const QByteArray octets = en_windows1252(texte);
    constexpr qint64 plafond = std::numeric_limits<qint64>::max();
    unsigned __int128 somme = 0;
    for (qsizetype i = 0; i < octets.size(); ++i) {
        somme += static_cast<unsigned __int128>(i + 1) * static_cast<unsigned char>(octets[i]);
        if (somme * 7 > plafond)
            return plafond;
    }
    return static_cast<qint64>(somme * 7);
}

std::optional<qint32> lire_code_defaut(const QString &dossier_appli)
{
    const std::optional<ReglagesIni> reglages = lire_fichier_ini(dossier_appli + nom_fichier_installation);
    if (!reglages)
        return std::nullopt;
    bool ok = false;
    const qint64 code =
        reglages->value(QStringLiteral("motdepasse")).value(QStringLiteral("code_defaut")).toLongLong(&ok);
    if (!ok || code <= 0 || code > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(code);
}

std::optional<qint32> lire_valeur_code(const QString &contenu)
{
    // First value of the first line.
    qsizetype fin = contenu.size();
    for (const QChar borne : {QChar(u'\r'), QChar(u'\n'), QChar(u',')}) {
        const qsizetype i = contenu.indexOf(borne);
        if (i >= 0 && i < fin)
            fin = i;
    }
    QStringView valeur = QStringView(contenu).left(fin);
    while (!valeur.isEmpty() && (valeur.front() == u' ' || valeur.front() == u'\t'))
        valeur = valeur.mid(1);

    bool negatif = false;
    if (!valeur.isEmpty() && (valeur.front() == u'-' || valeur.front() == u'+')) {
        negatif = valeur.front() == u'-';
        valeur = valeur.mid(1);
    }
    // Digits that begin the value; whatever follows them is ignored.
    qint64 nombre = 0;
    qsizetype chiffres = 0;
    for (; chiffres < valeur.size(); ++chiffres) {
        const char16_t u = valeur.at(chiffres).unicode();
        if (u < u'0' || u > u'9')
            break;
        nombre = nombre * 10 + (u - u'0');
        if (nombre > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    if (chiffres == 0)
        return std::nullopt;
    if (negatif)
        nombre = -nombre;
    if (nombre > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(nombre);
}

qint32 lire_code_maitre(const QString &dossier_appli)
{
    const auto defaut = [&] { return lire_code_defaut(dossier_appli).value_or(code_aucun_mot_de_passe); };
    const std::optional<DebutFichier> lu = lire_debut_fichier(dossier_appli + nom_fichier_code, taille_lue_max);
    if (!lu)
        return defaut();
    const QByteArray &debut = lu->octets;
    // A first value longer than what is read would be read cut short, as
    // another number: the file is unreadable.
    const bool valeur_entiere = debut.contains('\r') || debut.contains('\n') || debut.contains(',');
    if (!valeur_entiere && !lu->entier)
        return defaut();
    const auto code = lire_valeur_code(decoder_fichier_texte(debut));
    // No password worth the name gives the empty password's code: such a file
    // was not written by the programs, and must not open the teacher's screens.
    if (!code || *code == calculer_code(QString()))
        return defaut();
    return *code;
}

bool ecrire_code_maitre(const QString &dossier_appli, qint32 code, QString *erreur)
{
    const qint64 valeur = code;
    const QString ligne = (valeur < 0 ? QStringLiteral("-") : QStringLiteral(" "))
        + QString::number(qAbs(valeur)) + QStringLiteral(" \r\n");
    return ecrire_fichier_texte(dossier_appli + nom_fichier_code, ligne, erreur);
}
