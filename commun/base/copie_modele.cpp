#include "copie_modele.h"

#include "connexion_sqlite.h"
#include "deplacer_sans_ecraser.h"
#include "resoudre_nom.h"
#include "texte/nom_fichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace {

QString tr_copie(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

bool modele_valide(sqlite3 *base)
{
    sqlite3_stmt *r = nullptr;
    if (sqlite3_prepare_v2(base, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='textes'", -1, &r,
                           nullptr) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_step(r) == SQLITE_ROW;
    sqlite3_finalize(r);
    return ok;
}

} // namespace

ResultatCopie copier_modele(const QString &dossier, const QString &nom, QString *erreur)
{
    auto echouer = [&](ResultatCopie r, const QString &message) {
        if (erreur)
            *erreur = message;
        return r;
    };
    if (!nom_sur_pour_fichier(nom))
        return echouer(ResultatCopie::nom_refuse, message_nom_interdit);
    if (!resoudre_nom(dossier, nom).isEmpty())
        return echouer(ResultatCopie::existe_deja, tr_copie("Existe déjà!"));
    const QString modele = resoudre_nom(dossier, nom_modele_livre);
    if (modele.isEmpty())
        return echouer(ResultatCopie::echec, tr_copie("Le modèle « %1 » est introuvable.").arg(nom_modele_livre));

    QString message;
    sqlite3 *base = ouvrir_connexion(modele, false, &message);
    if (!base)
        return echouer(ResultatCopie::echec, message);
    if (!modele_valide(base)) {
        fermer_connexion(base);
        return echouer(ResultatCopie::echec,
                       tr_copie("Le modèle « %1 » n'est pas un livre.").arg(nom_modele_livre));
    }

    // Written whole under a hidden temporary name, then given its name.
    // The temporary name is short and unique: any name the file system allows
    // for the book fits, and two programs creating books at once never meet.
    const QDir d(dossier);
    QTemporaryFile reserve(d.filePath(QStringLiteral(".nouveau-livre-XXXXXX.tmp")));
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        fermer_connexion(base);
        return echouer(ResultatCopie::echec,
                       tr_copie("Le livre « %1 » n'a pas pu être créé : %2").arg(nom, reserve.errorString()));
    }
    const QString temporaire = reserve.fileName();
    reserve.close();
    sqlite3_stmt *r = nullptr;
    int code = sqlite3_prepare_v2(base, "VACUUM INTO ?", -1, &r, nullptr);
    if (code == SQLITE_OK) {
        const QByteArray chemin = temporaire.toUtf8();
        sqlite3_bind_text(r, 1, chemin.constData(), int(chemin.size()), SQLITE_TRANSIENT);
        code = sqlite3_step(r);
        if (code == SQLITE_DONE)
            code = SQLITE_OK;
    }
    if (code != SQLITE_OK)
        message = message_erreur_base(base, code, modele);
    sqlite3_finalize(r);
    fermer_connexion(base);
    if (code != SQLITE_OK) {
        QFile::remove(temporaire);
        return echouer(ResultatCopie::echec, message);
    }

    const QString cible = d.filePath(nom);
    const int resultat = deplacer_sans_ecraser(temporaire, cible);
    if (resultat == EEXIST)
        return echouer(ResultatCopie::existe_deja, tr_copie("Existe déjà!"));
    if (resultat != 0)
        return echouer(ResultatCopie::echec,
                       tr_copie("Le livre « %1 » n'a pas pu être créé : %2").arg(nom, QString::fromLocal8Bit(strerror(resultat))));
    return ResultatCopie::cree;
}
