#pragma once

#include <QString>

#include <optional>

class QWidget;

// Message and input boxes of every screen: French, the program's name as title,
// centred on the window they belong to (`parent`'s), or on the screen while that
// window is not shown yet (a screen warns from its constructor).

enum class icone_message { aucune, information, avertissement, question, critique };

// One OK button; the program's name as title unless another (even empty) is given.
void message_ok(QWidget *parent, const QString &texte, icone_message icone = icone_message::aucune,
                const std::optional<QString> &titre = std::nullopt);

// Which button Enter presses: a question whose "Oui" destroys something
// defaults to "Non".
enum class reponse_defaut { oui, non };

// "Oui" and "Non"; true for "Oui". Escape or closing the box answers "Non".
// Enter answers "Oui" unless `defaut` is "Non" (questions before a loss).
bool message_oui_non(QWidget *parent, const QString &texte, icone_message icone = icone_message::question,
                     reponse_defaut defaut = reponse_defaut::oui, const std::optional<QString> &titre = std::nullopt);

// After a write refused because another program changed or deleted what the
// user was editing: `situation` says what happened, `si_garde` and
// `si_abandonne` what each answer does (each a sentence that ends with a
// full stop). "Garder" (Enter) or "Abandonner": true to keep. Escape and the
// close box answer nothing, so that nothing typed goes by a slip.
bool garder_la_saisie(QWidget *parent, const QString &situation, const QString &si_garde,
                      const QString &si_abandonne);

// A way out taken while text typed is not saved yet (a page being added or
// modified, a list being edited): `situation` says what would be lost.
// "Garder" (Enter) stays where the text is; "Abandonner" drops it and leaves.
// Escape and the close box answer nothing. True to keep.
bool garder_avant_de_sortir(QWidget *parent, const QString &situation);

// A line to type, with "OK" and "Annuler". Cancelling gives an empty string
// and *ok false.
QString boite_saisie(QWidget *parent, const QString &invite, const QString &defaut = {}, bool *ok = nullptr);

// Loads Qt's own French translations, so that standard buttons read "Oui", "Non",
// "Annuler". Returns false when they are not installed (the buttons stay English).
bool charger_traductions_qt();
