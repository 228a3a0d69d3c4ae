#include "messages.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace {

QString titre_boite()
{
    const QString nom = QCoreApplication::applicationName();
    return nom.isEmpty() ? QStringLiteral("Quobrel") : nom;
}

QMessageBox::Icon icone_qt(icone_message icone)
{
    switch (icone) {
    case icone_message::information: return QMessageBox::Information;
    case icone_message::avertissement: return QMessageBox::Warning;
    case icone_message::question: return QMessageBox::Question;
    case icone_message::critique: return QMessageBox::Critical;
    case icone_message::aucune: break;
    }
    return QMessageBox::NoIcon;
}

// Fixed size, with no minimise or maximise button under a window manager.
void fixer(QDialog &boite)
{
    boite.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (boite.layout())
        boite.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace

void message_ok(QWidget *parent, const QString &texte, icone_message icone, const QString &titre)
{
    QMessageBox boite(icone_qt(icone), titre.isEmpty() ? titre_boite() : titre, texte, QMessageBox::Ok, parent);
    fixer(boite);
    boite.exec();
}

bool message_oui_non(QWidget *parent, const QString &texte, icone_message icone, reponse_defaut defaut)
{
    QMessageBox boite(icone_qt(icone), titre_boite(), texte, QMessageBox::Yes | QMessageBox::No, parent);
    boite.setDefaultButton(defaut == reponse_defaut::non ? QMessageBox::No : QMessageBox::Yes);
    boite.setEscapeButton(QMessageBox::No);
    fixer(boite);
    return boite.exec() == QMessageBox::Yes;
}

QString boite_saisie(QWidget *parent, const QString &invite, const QString &defaut, bool *ok)
{
    QInputDialog boite(parent);
    boite.setWindowTitle(titre_boite());
    boite.setLabelText(invite);
    boite.setTextValue(defaut);
    fixer(boite);
    const bool accepte = boite.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepte;
    return accepte ? boite.textValue() : QString();
}

bool charger_traductions_qt()
{
    static QTranslator *traducteur = nullptr;
    if (traducteur)
        return true;
    auto *t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    return true;
}
