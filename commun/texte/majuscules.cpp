#include "majuscules.h"

#include <array>
#include <atomic>

namespace {

constexpr char16_t pas_encore_vue = 0;
// A character whose upper case is not one UTF-16 unit: the text goes through toUpper().
constexpr char16_t a_part = 0xFFFF;

// The upper case of each UTF-16 unit, looked up at its first use (any thread).
std::array<std::atomic<char16_t>, 0x10000> table_majuscules{};

char16_t majuscule(char16_t c)
{
    std::atomic<char16_t> &case_table = table_majuscules[c];
    char16_t m = case_table.load(std::memory_order_relaxed);
    if (m == pas_encore_vue) {
        const QString u = QString(QChar(c)).toUpper();
        m = u.size() == 1 && !u.front().isSurrogate() && u.front().unicode() != pas_encore_vue ? u.front().unicode()
                                                                                                : a_part;
        case_table.store(m, std::memory_order_relaxed);
    }
    return m;
}

} // namespace

QString majuscules(const QString &texte)
{
    QString resultat(texte.size(), Qt::Uninitialized);
    QChar *sortie = resultat.data();
    for (const QChar c : texte) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            *sortie++ = u >= u'a' && u <= u'z' ? QChar(u - (u'a' - u'A')) : c;
            continue;
        }
        // Pairs and the few characters whose upper case grows are rare in the
        // texts read: the library's mapping takes the whole text then.
        if (c.isSurrogate() || (u = majuscule(u)) == a_part)
            return texte.toUpper();
        *sortie++ = QChar(u);
    }
    return resultat;
}
