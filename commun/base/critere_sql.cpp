#include "critere_sql.h"

#include "connexion_sqlite.h"
#include "index_plie.h"
#include "motif_comme.h"

namespace {
// Null or zero bytes long. A blob's type and length are read from the record's
// header: its content (a picture, often on overflow pages) is never loaded, nor
// are the fields stored after it walked to. Text is measured in bytes.
QString sans_valeur_sql(const QString &champ)
{
    return QStringLiteral("CASE typeof(%1) WHEN 'null' THEN 1 WHEN 'blob' THEN length(%1)=0 "
                          "ELSE length(CAST(%1 AS BLOB))=0 END")
        .arg(champ);
}
}

bool traduire_critere(const Critere &critere, const ColonnesCritere &colonnes, QString &sql, QVariantList &valeurs,
                      QString *erreur)
{
    using Op = Critere::Operateur;
    if (critere.operateur == Op::et || critere.operateur == Op::ou) {
        if (critere.parties.empty()) {
            sql = critere.operateur == Op::et ? QStringLiteral("1") : QStringLiteral("0");
            return true;
        }
        QStringList morceaux;
        for (const Critere &partie : critere.parties) {
            QString morceau;
            if (!traduire_critere(partie, colonnes, morceau, valeurs, erreur))
                return false;
            morceaux << u'(' + morceau + u')';
        }
        sql = morceaux.join(critere.operateur == Op::et ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
        return true;
    }
    const std::optional<ColonneCritere> colonne = colonnes(critere.champ);
    if (!colonne)
        return false;
    const QString &champ = colonne->sql;
    switch (critere.operateur) {
    case Op::egal: {
        const QVariant &v = critere.valeur;
        const bool texte = v.typeId() == QMetaType::QString;
        if (!v.isValid() || v.isNull() || (texte && v.toString().isEmpty())) {
            sql = sans_valeur_sql(champ);
        } else if (texte && colonne->pliee && index_plie_suffit(v.toString())) {
            // The index narrows the search; the full fold decides.
            sql = QStringLiteral("%1=? AND %2(%3)=%2(?)")
                      .arg(expression_pliee(champ), QLatin1String(fonction_plier), champ);
            valeurs << plier_pour_index(v.toString()) << v;
        } else if (texte) {
            sql = QStringLiteral("%1(%2)=%1(?)").arg(QLatin1String(fonction_plier), champ);
            valeurs << v;
        } else {
            sql = champ + QStringLiteral("=?");
            valeurs << v;
        }
        return true;
    }
    case Op::identique: {
        const QString texte = critere.valeur.toString();
        if (colonne->pliee && index_plie_suffit(texte)) {
            // Equal texts fold alike: the index narrows, the exact comparison
            // decides. Beside a bare column equality the engine's planner walks
            // the whole table; the unary plus (same value, same collation)
            // keeps it on the index.
            sql = QStringLiteral("%1=? AND +%2=?").arg(expression_pliee(champ), champ);
            valeurs << plier_pour_index(texte) << texte;
        } else {
            sql = champ + QStringLiteral("=?");
            valeurs << texte;
        }
        return true;
    }
    case Op::comme: {
        QString message;
        if (!MotifComme::compiler(critere.valeur.toString(), &message)) {
            if (erreur)
                *erreur = message;
            return false;
        }
        sql = QStringLiteral("%1(?,%2)").arg(QLatin1String(fonction_comme), champ);
        valeurs << critere.valeur.toString();
        return true;
    }
    case Op::sans_valeur:
        sql = sans_valeur_sql(champ);
        return true;
    case Op::non_vide:
        sql = QStringLiteral("NOT (%1)").arg(sans_valeur_sql(champ));
        return true;
    case Op::non_nul:
        sql = champ + QStringLiteral(" IS NOT NULL");
        return true;
    case Op::au_moins:
        sql = champ + QStringLiteral(">=?");
        valeurs << critere.valeur;
        return true;
    case Op::et:
    case Op::ou:
        break;
    }
    return false;
}
