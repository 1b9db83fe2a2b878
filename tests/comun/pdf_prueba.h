#pragma once
// Reads back what a test printed to a PDF file: the text as pdftotext -layout
// lays it out, each page ending in a form feed.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

namespace pdf_prueba {

// Empty where poppler's tools are not installed.
inline QString Pdftotext() { return QStandardPaths::findExecutable(QStringLiteral("pdftotext")); }

inline bool Leer(const QString &pdf, QString &texto, QString &error)
{
    QProcess p;
    p.start(Pdftotext(), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) {
        error = QStringLiteral("pdftotext %1: %2").arg(pdf, p.errorString());
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QStringLiteral("pdftotext %1: %2").arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    texto = QString::fromUtf8(p.readAllStandardOutput());
    return true;
}

} // namespace pdf_prueba

// Declares `texto` with the text of the PDF at `ruta`, skipping the test
// where pdftotext is missing. A macro: QSKIP and QVERIFY return from the test
// function.
#define LEER_PDF(texto, ruta)                                                                                          \
    QString texto;                                                                                                     \
    do {                                                                                                               \
        if (pdf_prueba::Pdftotext().isEmpty())                                                                         \
            QSKIP("pdftotext is not installed");                                                                       \
        QString error_pdf_;                                                                                            \
        QVERIFY2(pdf_prueba::Leer((ruta), texto, error_pdf_), qPrintable(error_pdf_));                                 \
    } while (false)
