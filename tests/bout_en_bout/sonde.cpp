/*
 * Reads the JSON snapshot that a program under test writes of its own windows and controls, and
 * picks parts out of it. lire_sonde turns the file into an object, which is empty when the file
 * cannot be opened or is not a JSON object. The finders walk its "fenetres" array and each
 * window's "controles" array, matching on "nom" or "classe", and return an empty object when
 * nothing matches. The waiting functions poll a fresh snapshot from appli.sonde through attendre
 * until a condition holds.
 */
#include "sonde.h"

#include "pilote_x.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonArray fenetres(const QJsonObject &sonde)
{
    return sonde.value(QStringLiteral("fenetres")).toArray();
}

// Returns the first control whose "nom" equals `nom`; empty when none matches or `f` has no
// "controles".
QJsonObject controle_dans(const QJsonObject &f, const QString &nom)
{
    for (const QJsonValue &c : f.value(QStringLiteral("controles")).toArray())
        if (c.toObject().value(QStringLiteral("nom")).toString() == nom)
            return c.toObject();
    return {};
}

} // namespace

QJsonObject lire_sonde(const QString &fichier)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Written whole by the program (QSaveFile); anything else reads as nothing.
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool attendre_sonde(const appli_lancee &appli, const std::function<bool(const QJsonObject &)> &condition, int ms,
                    const QProcess *processus)
{
    QJsonObject derniere;
    // `derniere` is assigned inside the lambda so the last snapshot looked at survives after
    // attendre gives up.
    if (attendre([&] { return condition(derniere = appli.sonde(processus)); }, ms))
        return true;
    // What the program showed instead, for whoever reads the failure.
    qWarning("sonde: %s", QJsonDocument(derniere).toJson(QJsonDocument::Compact).constData());
    return false;
}

QJsonObject fenetre(const QJsonObject &sonde, const QString &nom)
{
    QJsonObject trouvee;
    for (const QJsonValue &v : fenetres(sonde)) {
        const QJsonObject f = v.toObject();
        if (f.value(QStringLiteral("classe")).toString() != nom && f.value(QStringLiteral("nom")).toString() != nom)
            continue;
        // The first matching window is kept unless a later one is active. For matching windows A
        // (inactive), B (active), C (inactive), the result is B; with two active matches, the
        // later one wins.
        if (trouvee.isEmpty() || f.value(QStringLiteral("active")).toBool())
            trouvee = f;
    }
    return trouvee;
}

QJsonObject fenetre_active(const QJsonObject &sonde)
{
    for (const QJsonValue &f : fenetres(sonde))
        if (f.toObject().value(QStringLiteral("active")).toBool())
            return f.toObject();
    return {};
}

bool attendre_active(const appli_lancee &appli, const QString &nom, int ms, const QProcess *processus)
{
    return attendre_sonde(
        appli,
        [&](const QJsonObject &s) {
            const QJsonObject f = fenetre_active(s);
            return f.value(QStringLiteral("classe")).toString() == nom
                || f.value(QStringLiteral("nom")).toString() == nom;
        },
        ms, processus);
}

bool attendre_clavier(pilote_x &x, const appli_lancee &appli, const QString &nom, const QString &champ, int ms,
                      const QProcess *processus)
{
    return attendre_sonde(
        appli,
        [&](const QJsonObject &s) {
            // A window just mapped: given the focus here, since no one else may.
            x.attendre_focus(1000);
            return fenetre(s, nom).value(QStringLiteral("active")).toBool() && focus(s) == champ;
        },
        ms, processus);
}

QJsonObject controle(const QJsonObject &sonde_ou_fenetre, const QString &nom)
{
    // A single window has no "fenetres" key, so it is searched directly. A whole snapshot is
    // searched in its active window first, then in each window in order until one yields a match.
    if (!sonde_ou_fenetre.contains(QStringLiteral("fenetres")))
        return controle_dans(sonde_ou_fenetre, nom);
    QJsonObject c = controle_dans(fenetre_active(sonde_ou_fenetre), nom);
    for (const QJsonValue &f : fenetres(sonde_ou_fenetre))
        if (c.isEmpty())
            c = controle_dans(f.toObject(), nom);
    return c;
}

QList<QJsonObject> controles_de_classe(const QJsonObject &fenetre, const QString &classe)
{
    QList<QJsonObject> controles;
    for (const QJsonValue &c : fenetre.value(QStringLiteral("controles")).toArray())
        if (classe.isEmpty() || c.toObject().value(QStringLiteral("classe")).toString() == classe)
            controles.append(c.toObject());
    return controles;
}

QJsonObject controle_en(const QJsonObject &fenetre, QPoint p, const QString &classe)
{
    // Listed parent first, each above its elder siblings.
    QJsonObject dessus;
    // Later entries lie above earlier ones, so the last control containing `p` is the topmost. An
    // empty `classe` takes every control.
    for (const QJsonObject &c : controles_de_classe(fenetre, classe))
        if (geometrie(c).contains(p))
            dessus = c;
    return dessus;
}

QString texte(const QJsonObject &controle)
{
    return controle.value(QStringLiteral("texte")).toString();
}

QRect geometrie(const QJsonObject &controle_ou_fenetre)
{
    const QJsonArray g = controle_ou_fenetre.value(QStringLiteral("geometrie")).toArray();
    // The array is x, y, width, height: [10,20,30,40] gives QRect(10,20,30,40). Any other length
    // gives a null QRect.
    return g.size() == 4 ? QRect(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt()) : QRect();
}

QString message_montre(const QJsonObject &sonde)
{
    // Empty when no window of class or name "QMessageBox" is listed, since every lookup on an
    // empty object falls through to an empty string.
    return texte(controle(fenetre(sonde, QStringLiteral("QMessageBox")), QStringLiteral("qt_msgbox_label")));
}

QString focus(const QJsonObject &sonde)
{
    const QJsonObject f = sonde.value(QStringLiteral("focus")).toObject();
    const QString nom = f.value(QStringLiteral("nom")).toString();
    // Falls back to the focused control's class when it has no name.
    return nom.isEmpty() ? f.value(QStringLiteral("classe")).toString() : nom;
}
