/*
 * Makes picture buttons and untitled windows usable by screen readers: a factory gives each
 * bouton_image an accessible interface that names it and clicks it on the press action, and an
 * application-wide filter names each window after its title. installer_accessibilite sets both up
 * once, and only once the application object exists; a call before then returns without marking
 * itself done.
 */
#include "accessibilite.h"

#include "bouton_image.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>

namespace {

class accessible_bouton_image : public QAccessibleWidget
{
public:
    explicit accessible_bouton_image(bouton_image *bouton) : QAccessibleWidget(bouton, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return bouton()->nom_accessible();
        return QAccessibleWidget::text(t);  // the description: its tooltip
    }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // Only a visible, enabled button is clicked; any other action goes to the base interface.
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (bouton()->isEnabled() && bouton()->isVisible())
            bouton()->cliquer();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList(QStringLiteral("Space")) : QStringList();
    }

private:
    bouton_image *bouton() const { return static_cast<bouton_image *>(widget()); }
};

QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    // The cast checks the object as well as the class name; returning null leaves the object to
    // Qt's other interfaces.
    if (classe == QLatin1String("bouton_image"))
        if (auto *b = qobject_cast<bouton_image *>(objet))
            return new accessible_bouton_image(b);
    return nullptr;
}

// A window without a title (the workshops' screens have none) would reach the
// bus without a name.
class noms_fenetres : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::WindowTitleChange) && objet->isWidgetType()) {
            auto *w = static_cast<QWidget *>(objet);
            // The property marks names this filter gave, so a later title change renames the
            // window again, while a name set elsewhere is left alone.
            if (w->isWindow() && (w->accessibleName().isEmpty() || w->property(donne).toBool())) {
                QString titre = w->windowTitle();
                // "[*]" is Qt's placeholder for the modified mark in window titles.
                titre.remove(QLatin1String("[*]"));
                w->setAccessibleName(titre.isEmpty() ? QApplication::applicationName() : titre);
                w->setProperty(donne, true);
            }
        }
        return false;
    }

private:
    static constexpr const char *donne = "nom_accessible_donne";
};

} // namespace

void installer_accessibilite()
{
    static bool fait = false;
    if (fait || !qApp)
        return;
    fait = true;
    QAccessible::installFactory(fabrique);
    qApp->installEventFilter(new noms_fenetres(qApp));
}
