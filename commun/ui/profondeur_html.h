#pragma once

#include <QStringView>

// How deep the elements of an HTML document nest, as its tags say. The help
// window's layout costs grow with the nesting (a table in a table in a table…
// costs a multiple of the one it holds): a document nested deeper than a
// guide ever is, is not shown.
struct ProfondeurHtml
{
    int elements = 0;  // the deepest nesting of elements
    int tableaux = 0;  // of tables
};

// Void elements and those a sibling closes (p, li, td…) do not nest;
// comments and declarations are passed over; an end tag closes one element.
ProfondeurHtml profondeur_html(QStringView html);

// Deep enough for any guide, shallow enough to lay out at once.
inline constexpr int profondeur_elements_max = 200;
inline constexpr int profondeur_tableaux_max = 3;
bool profondeur_acceptable(const ProfondeurHtml &p);
