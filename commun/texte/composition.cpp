#include "composition.h"

QString texte_compose(const QString &texte)
{
    // Qt checks first whether anything is to be done: a composed text costs a scan.
    return texte.normalized(QString::NormalizationForm_C);
}
