#pragma once
// Checks of the questionnaire, explanation and document files of a generated
// program folder, with the program's own loaders.

#include <QString>
#include <QStringList>

// Every broken rule as "file:line: rule" (line 0 = the whole file); empty when
// all hold. Changes the working folder while it runs and restores it after.
QStringList ValidarCuestionarios(const QString &carpetaPrograma);
