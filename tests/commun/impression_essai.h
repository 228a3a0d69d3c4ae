#pragma once

// Printing in tests: a PDF file stands for the teacher's printer, and its text
// is read back with pdftotext.

#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// A printer that writes `chemin` as a PDF file.
inline std::unique_ptr<QPrinter> imprimante_pdf(const QString &chemin)
{
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(chemin);
    return p;
}

// The text of a PDF file; `mise_en_page` keeps its lines' layout (columns,
// indents), otherwise words come in reading order.
inline QString texte_pdf(const QString &chemin, bool mise_en_page = true)
{
    QStringList arguments{chemin, QStringLiteral("-")};
    if (mise_en_page)
        arguments.prepend(QStringLiteral("-layout"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), arguments);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
