#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class Livre;

// Counts the distinct words of a book, page after page, and gives the three
// sorted views the teacher reads: alphabetical, by frequency, by length.
// Words are compared exactly ("Le" and "le" differ). The cutting keeps the
// reading tokenizer's word alphabet, elisions, pronouns and "-t-", but counts
// words only, merges "d'abord" through the page's new words, and counts a
// dash glued to a word apart, as "-".
class AnalyseLexicale
{
public:
    void compter_mots(const QString &page);

    int nombre_mots() const { return int(index_.size()); }
    // Count of one word, 0 when absent.
    int compte(const QString &mot) const;

    // "   " word padded to 20, " ", count.
    QStringList vue_alphabetique() const;
    // Count right-aligned in 4, "-", word.
    QStringList vue_frequence() const;
    // Length right-aligned in 4, "- ", word.
    QStringList vue_longueur() const;

    struct Vues {
        QStringList alphabetique, frequence, longueur;
    };
    // The three at once, each sorted on a thread of its own.
    Vues vues() const;

private:
    struct Mot {
        QString texte;
        int compte = 0;
        bool retire = false;
    };

    void traiter(QString jeton);
    void compter(const QString &morceau);
    void verifier(const QString &mot);
    template<typename Format> QStringList vue(Format format) const;

    std::vector<Mot> mots_;
    QHash<QString, int> index_;       // word -> its place in mots_
    std::vector<int> nouveaux_page_;  // words added on the current page, in order
};

// Counts every page of the open book, from the first on; the page shown stays.
AnalyseLexicale analyser_livre(Livre &livre);
